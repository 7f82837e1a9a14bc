#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/ChimeOptions.h"
#include "core/ChimeSettings.h"
#include "settings/SaveOutcome.h"

namespace velmora {

// Saves the settings on a thread of its own, so that the caller never waits for
// the file: not for the disk, and not for another program that keeps the
// file's lock.
//
// - Save hands over the current values and returns at once.
// - While a write waits for the lock (as long as it is held, woken by the
//   kernel the moment it is let go) or runs, newer values replace the ones not
//   yet taken: the latest values win, each write holds all ten values, and
//   writes happen in the order the values were handed over, so an older set
//   never lands after a newer one.
// - After every write, `report` is called with its outcome, on the writer's
//   thread; it must return quickly and must not call back into the writer.
// - Finish lets the last values be written within a bounded wait and stops.
class SettingsWriter {
public:
    using Report = std::function<void(SaveOutcome)>;

    SettingsWriter(std::string path, Report report);
    // Finish(0) if Finish was not called.
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Queues these values for writing; never blocks on the file. With
    // `options`, the option keys go into the same write.
    void Save(const ChimeSettings& values, const ChimeOptions* options = nullptr);

    // Waits up to `patience` until every set handed over so far is written
    // (or has failed); true when it is. Values stay queued either way.
    bool WaitUntilWritten(std::chrono::milliseconds patience);

    enum class Finished {
        AllWritten,       // nothing was left to write
        GaveUpOnTheLock,  // values were pending, waiting for another program's lock
        GaveUpWriting,    // values were pending, the write itself did not end in time
    };
    // Waits up to `patience` for the values handed over to be written, then
    // stops: values still pending are given up (never written later) and
    // `report` is not called any more. Later Saves are ignored.
    Finished Finish(std::chrono::milliseconds patience);

private:
    struct Shared;
    static void Run(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_shared;
    bool m_finished = false;
};

}  // namespace velmora
