#include "settings/ChimeSoundImport.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "settings/UniqueFd.h"

namespace velmora {
namespace {

// Reads what is there, retried after a signal; -1 on an error.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) noexcept {
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

bool WriteAll(int fd, const char* bytes, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The temporary file of an import; removed when it goes unless it was renamed.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder) : m_path(folder + "/." + kChimeSoundFileName + ".XXXXXX") {
        m_fd = UniqueFd(::mkostemp(m_path.data(), O_CLOEXEC));
        if (!m_fd) {
            m_path.clear();
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        m_fd.Reset();
        if (!m_path.empty()) {
            ::unlink(m_path.c_str());
        }
    }

    int Fd() const { return m_fd.Get(); }
    explicit operator bool() const { return static_cast<bool>(m_fd); }

    // Flushes the bytes to the disk, closes the file and renames it to target.
    bool CommitAs(const std::string& target) {
        if (::fsync(m_fd.Get()) != 0 || !m_fd.Reset() || ::rename(m_path.c_str(), target.c_str()) != 0) {
            return false;
        }
        m_path.clear();
        return true;
    }

private:
    std::string m_path;
    UniqueFd m_fd;
};

// The folder's entry for the new name reaches the disk as well.
void SyncFolder(const std::string& folder) {
    const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd) {
        ::fsync(fd.Get());
    }
}

}  // namespace

ChimeSoundImport ImportChimeSound(const std::string& sourceFile, const std::string& settingsFolder) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer, for ever.
    const UniqueFd source(::open(sourceFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!source) {
        return ChimeSoundImport::Unreadable;
    }
    struct stat info {};
    if (::fstat(source.Get(), &info) != 0) {
        return ChimeSoundImport::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        return ChimeSoundImport::NotRegularFile;
    }
    if (info.st_size <= 0) {
        return ChimeSoundImport::Empty;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxChimeSoundSize) {
        return ChimeSoundImport::TooLarge;
    }
    const int flags = ::fcntl(source.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(source.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return ChimeSoundImport::Unreadable;
    }

    TemporaryFile copy(settingsFolder);
    if (!copy || ::fchmod(copy.Fd(), 0644) != 0) {
        return ChimeSoundImport::NotWritten;
    }
    // Read to the end, not to the size fstat saw: the file may change meanwhile.
    std::array<char, 64 * 1024> buffer{};
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = ReadSome(source.Get(), buffer.data(), buffer.size());
        if (got < 0) {
            return ChimeSoundImport::Unreadable;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::size_t>(got);
        if (total > kMaxChimeSoundSize) {
            return ChimeSoundImport::TooLarge;
        }
        if (!WriteAll(copy.Fd(), buffer.data(), static_cast<std::size_t>(got))) {
            return ChimeSoundImport::NotWritten;
        }
    }
    if (total == 0) {
        return ChimeSoundImport::Empty;
    }
    if (!copy.CommitAs(settingsFolder + "/" + kChimeSoundFileName)) {
        return ChimeSoundImport::NotWritten;
    }
    SyncFolder(settingsFolder);
    return ChimeSoundImport::Imported;
}

}  // namespace velmora
