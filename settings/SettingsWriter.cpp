#include "settings/SettingsWriter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "settings/SettingsFile.h"

namespace velmora {

// What the caller and the writer's thread share. The thread keeps its own
// reference: when Finish gives up on a write that waits for a lock, the thread
// is let go and ends by itself once the lock comes (or with the process).
struct SettingsWriter::Shared {
    Shared(std::string path, Report onWritten) : report(std::move(onWritten)) { store.SetFileName(std::move(path)); }

    CIniStore store;
    Report report;
    std::mutex mutex;
    std::condition_variable changed;
    struct Values {
        ChimeSettings settings;
        std::optional<ChimeOptions> options;
    };
    std::optional<Values> pending;  // handed over, not yet taken
    bool writing = false;                  // a set of values is being written
    bool waitingForLock = false;           // ... and its write waits for the lock
    bool stopping = false;                 // no more values are taken after the pending ones
    bool abandoned = false;                // nothing more is written or reported
    bool done = false;                     // the thread has ended its loop
};

SettingsWriter::SettingsWriter(std::string path, Report report)
    : m_shared(std::make_shared<Shared>(std::move(path), std::move(report))) {
    std::thread(&SettingsWriter::Run, m_shared).detach();
}

SettingsWriter::~SettingsWriter() {
    if (!m_finished) {
        Finish(std::chrono::milliseconds(0));
    }
}

void SettingsWriter::Save(const ChimeSettings& values, const ChimeOptions* options) {
    {
        const std::lock_guard lock(m_shared->mutex);
        if (m_shared->stopping) {
            return;
        }
        m_shared->pending = Shared::Values{values, options != nullptr ? std::optional(*options) : std::nullopt};
    }
    m_shared->changed.notify_all();
}

bool SettingsWriter::WaitUntilWritten(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, patience, [this] {
        return m_shared->done || (!m_shared->pending && !m_shared->writing);
    });
}

SettingsWriter::Finished SettingsWriter::Finish(std::chrono::milliseconds patience) {
    m_finished = true;
    std::unique_lock lock(m_shared->mutex);
    m_shared->stopping = true;
    m_shared->changed.notify_all();
    m_shared->changed.wait_for(lock, patience, [this] { return m_shared->done; });
    if (m_shared->done) {
        return Finished::AllWritten;
    }
    // The write under way (or still to come) is given up: the thread skips it
    // once the lock or the disk lets it go, and reports nothing more.
    m_shared->abandoned = true;
    m_shared->pending.reset();
    return m_shared->waitingForLock ? Finished::GaveUpOnTheLock : Finished::GaveUpWriting;
}

void SettingsWriter::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return shared->pending || shared->stopping; });
        if (!shared->pending || shared->abandoned) {
            break;
        }
        const Shared::Values values = std::move(*shared->pending);
        shared->pending.reset();
        shared->writing = true;
        shared->waitingForLock = true;
        lock.unlock();
        // Sleeps until the lock is free; a write given up meanwhile is called
        // off as soon as the lock is taken, before it changes anything.
        const SaveOutcome outcome = SaveSettings(
            shared->store, values.settings, LockWait::UntilFree,
            [&shared] {
                const std::lock_guard held(shared->mutex);
                shared->waitingForLock = false;
                return !shared->abandoned;
            },
            values.options ? &*values.options : nullptr);
        lock.lock();
        shared->writing = false;
        shared->waitingForLock = false;
        if (shared->abandoned) {
            break;
        }
        if (shared->report) {
            shared->report(outcome);
        }
        shared->changed.notify_all();
    }
    shared->done = true;
    shared->changed.notify_all();
}

}  // namespace velmora
