#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

enum class FileReadStatus {
    Read,     // the file's bytes are in `bytes`
    Missing,  // there is no file of that name
    Failed,   // it exists but cannot be read (no permission, not a regular file,
              // larger than kMaxWholeFileSize, out of memory, an I/O error)
};

// The largest file ReadWholeFile reads: a settings file is a few hundred bytes,
// and a larger one (a sparse file of terabytes, say) must not cost its size in memory.
inline constexpr std::size_t kMaxWholeFileSize = std::size_t{16} << 20;

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    // Left uninitialised before the read: a large file costs one copy, not two.
    std::unique_ptr<char[]> buffer;
    std::size_t size = 0;

    std::string_view Bytes() const noexcept { return {buffer.get(), size}; }
};

// Reads the whole file, following symbolic links. Only a regular file of at
// most kMaxWholeFileSize bytes is read; anything else at the path (a FIFO, a
// device, a socket) is Failed without waiting for a writer or reading a byte.
FileRead ReadWholeFile(const std::string& path) noexcept;

// Replaces the whole of `target` with `bytes` so that a crash at any instant
// leaves either the old or the new file: the bytes go to `temporary` (same
// folder; a leftover of an earlier crash is removed first), are flushed to the
// disk and the temporary is renamed over the target. A file that exists keeps
// its permission bits (and owner and group, where the process may set them,
// else its group alone, where it may); a new one gets
// 0666 less the umask. The caller must hold the folder's write lock, since the
// temporary's name is fixed. `target` must not be a symbolic link.
// 0 on success; else the errno of the step that failed (ENOSPC when the disk
// is full, EISDIR when a folder stands at the target), with nothing left
// behind and the target as it was.
int ReplaceWholeFile(const std::string& target, const std::string& temporary, std::string_view bytes);

}  // namespace velmora
