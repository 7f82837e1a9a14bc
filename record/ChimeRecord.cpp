#include "record/ChimeRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "record/ChimeRecordLine.h"
#include "settings/UniqueFd.h"

namespace velmora {

namespace {

UniqueFd OpenForAppending(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
}

// Writes all of `bytes` at the file's end; 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Appends `line` to the record at `path`, after the header when the file is
// new and in a new file when the line would take it past `limit`. Anything but
// a regular file (a device, say) only ever gets the header and the line.
// 0 on success; else the errno of the step that failed, with the file as it was.
int AppendLine(const std::string& path, std::uintmax_t limit, const std::string& line) {
    UniqueFd fd = OpenForAppending(path);
    if (!fd) {
        return errno;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return errno;
    }
    const bool regular = S_ISREG(info.st_mode);
    off_t size = regular ? info.st_size : 0;
    std::string bytes;
    if (size > 0) {
        // A file last saved without its final line end (by an editor, say)
        // gets one, so that the new line stands on its own.
        char last = '\n';
        if (::pread(fd.Get(), &last, 1, size - 1) != 1) {
            return errno != 0 ? errno : EIO;
        }
        if (last != '\n') {
            bytes = "\n";
        }
        if (static_cast<std::uintmax_t>(size) + bytes.size() + line.size() > limit) {
            const std::string previous = path + ".1";
            if (::rename(path.c_str(), previous.c_str()) != 0) {
                return errno;
            }
            fd = OpenForAppending(path);
            if (!fd) {
                return errno;
            }
            size = 0;
        }
    }
    if (size == 0) {
        bytes = kChimeRecordHeader;
    }
    bytes += line;
    if (const int error = WriteAll(fd.Get(), bytes); error != 0) {
        // A line is whole or not there: what a full disk let through is taken back.
        if (regular) {
            [[maybe_unused]] const int ignored = ::ftruncate(fd.Get(), size);
        }
        return error;
    }
    return fd.Reset() ? 0 : errno;
}

}  // namespace

// What the caller and the writer's thread share. The thread keeps its own
// reference, so a record dropped with lines pending is written out by the
// thread on its own.
struct ChimeRecord::Shared {
    Shared(std::string filePath, std::uintmax_t limitBytes) : path(std::move(filePath)), limit(limitBytes) {}

    const std::string path;
    const std::uintmax_t limit;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> pending;  // lines handed over, not yet taken
    bool writing = false;             // lines taken are being written
    bool stopping = false;            // no more lines are taken after the pending ones
    bool done = false;                // the thread has ended its loop
    std::size_t failures = 0;
    int lastError = 0;
};

ChimeRecord::ChimeRecord(std::string path, const ILocalTime& localTime, std::uintmax_t limitBytes)
    : m_localTime(localTime), m_shared(std::make_shared<Shared>(std::move(path), limitBytes)) {
    std::thread(&ChimeRecord::Run, m_shared).detach();
}

ChimeRecord::~ChimeRecord() {
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->changed.notify_all();
}

void ChimeRecord::Append(const ChimeEvent& event) {
    std::string line = ChimeRecordLine(event, m_localTime.Breakdown(event.time));
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->pending.push_back(std::move(line));
    }
    m_shared->changed.notify_all();
}

bool ChimeRecord::WaitUntilWritten(std::chrono::milliseconds patience) {
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, patience, [this] {
        return m_shared->done || (m_shared->pending.empty() && !m_shared->writing);
    });
}

std::size_t ChimeRecord::Failures() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->failures;
}

int ChimeRecord::LastError() const {
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->lastError;
}

void ChimeRecord::Run(const std::shared_ptr<Shared>& shared) {
    std::unique_lock lock(shared->mutex);
    for (;;) {
        shared->changed.wait(lock, [&] { return !shared->pending.empty() || shared->stopping; });
        if (shared->pending.empty()) {
            break;
        }
        std::deque<std::string> lines;
        lines.swap(shared->pending);
        shared->writing = true;
        lock.unlock();
        std::size_t failures = 0;
        int lastError = 0;
        for (const std::string& line : lines) {
            if (const int error = AppendLine(shared->path, shared->limit, line); error != 0) {
                ++failures;
                lastError = error;
            }
        }
        lock.lock();
        shared->writing = false;
        shared->failures += failures;
        if (lastError != 0) {
            shared->lastError = lastError;
        }
        shared->changed.notify_all();
    }
    shared->done = true;
    shared->changed.notify_all();
}

}  // namespace velmora
