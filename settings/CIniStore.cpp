#include "settings/CIniStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "settings/FileLock.h"
#include "settings/FilePaths.h"
#include "settings/IniText.h"
#include "settings/WholeFile.h"

namespace velmora {
namespace {

bool CanWrite(const std::string& path) noexcept {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Whether a write to `target` can succeed, checked before anything is created
// beside it. A file without any write permission bit counts as read-only even
// for a process whose privileges would let it write.
bool IsWritableTarget(const std::string& target, const std::string& folder) noexcept {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || (info.st_mode & 0222) == 0 || !CanWrite(target)) {
            return false;
        }
    } else if (errno != ENOENT) {
        return false;
    }
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

void CIniStore::SetFileName(std::string path) {
    m_strFileName = std::move(path);
}

std::string CIniStore::ReadValue(std::string_view key, std::string_view section,
                                 std::string_view defaultValue) const noexcept {
    try {
        const FileRead file = ReadWholeFile(m_strFileName);
        std::string_view value = defaultValue;
        if (file.status == FileReadStatus::Read) {
            if (const auto found = FindIniValue(file.Bytes(), section, key)) {
                value = *found;
            }
        }
        return std::string(value.substr(0, kMaxValueLength));
    } catch (...) {
        try {
            return std::string(defaultValue.substr(0, kMaxValueLength));
        } catch (...) {
            return {};
        }
    }
}

int CIniStore::WriteValue(std::string_view value, std::string_view key, std::string_view section) noexcept {
    try {
        return Write(value, key, section);
    } catch (...) {
        return 0;  // thrown before the file was replaced: it is as it was
    }
}

int CIniStore::Write(std::string_view value, std::string_view key, std::string_view section) const {
    if (!IsStorableIniEntry(section, key, value)) {
        return 0;
    }
    const std::string target = FinalLinkTarget(m_strFileName);
    const std::string_view name = LastComponentOf(target);
    if (name.empty()) {
        return 0;
    }
    const std::string folder = FolderOf(target);
    if (!IsWritableTarget(target, folder)) {
        return 0;
    }
    const std::string stem = folder + "/" + std::string(name);
    const FileLock lock(stem + ".lock");
    if (!lock.Held()) {
        return 0;
    }
    const FileRead file = ReadWholeFile(target);
    if (file.status == FileReadStatus::Failed) {
        return 0;
    }
    const std::string_view bytes = file.Bytes();
    const IniLocation location = LocateIniKey(bytes, section, key);
    if (location.keyFound &&
        bytes.substr(location.valueBegin, location.lineContentEnd - location.valueBegin) == value) {
        return 1;  // the key's line holds exactly this value already
    }
    return ReplaceWholeFile(target, stem + ".tmp", WithIniValueAt(bytes, location, section, key, value)) ? 1 : 0;
}

}  // namespace velmora
