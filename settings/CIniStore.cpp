/*
 * Reads and changes values of an INI file by working on its whole text. Reading takes no lock.
 * Both writing calls end in Write, which checks the entries and the target, takes the lock, and
 * only then reads the text, edits it in memory and replaces the file in one step. That order
 * matters: text read before the lock was held could miss another process's change and overwrite
 * it.
 */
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

// Whether a write to `target` can succeed, checked before anything is created
// beside it. A file without any write permission bit counts as read-only even
// for a process whose privileges would let it write.
SaveOutcome WritableTarget(const std::string& target, const std::string& folder) noexcept {
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            return SaveOutcome::NotAFile;
        }
        if ((info.st_mode & 0222) == 0) {
            return SaveOutcome::ReadOnlyFile;
        }
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            return errno == EROFS ? SaveOutcome::ReadOnlyDisk : SaveOutcome::ReadOnlyFile;
        }
    } else if (errno != ENOENT) {
        // A missing file (ENOENT) is no obstacle, since the write can create it; the folder check
        // below then decides.
        return errno == ENOTDIR ? SaveOutcome::FolderNotWritable : SaveOutcomeOfErrno(errno);
    }
    // The folder must be writable even when the file is, because the lock file and the temporary
    // file are created there and the rename changes its entries.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return errno == EROFS ? SaveOutcome::ReadOnlyDisk : SaveOutcome::FolderNotWritable;
    }
    // Here Saved means only that nothing stands in the way; nothing has been written yet.
    return SaveOutcome::Saved;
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
        // The view may point into the file's bytes, so it is copied before they go.
        return std::string(value.substr(0, kMaxValueLength));
    } catch (...) {
        // Copying the default can run out of memory too, and an exception leaving a noexcept
        // function would end the program.
        try {
            return std::string(defaultValue.substr(0, kMaxValueLength));
        } catch (...) {
            return {};
        }
    }
}

int CIniStore::WriteValue(std::string_view value, std::string_view key, std::string_view section) noexcept {
    const IniEntry entry{key, value};
    return WriteValues({&entry, 1}, section, LockWait::Briefly) == SaveOutcome::Saved ? 1 : 0;
}

SaveOutcome CIniStore::WriteValues(std::span<const IniEntry> entries, std::string_view section, LockWait wait,
                                   const std::function<bool()>& stillWanted) const noexcept {
    try {
        return Write(entries, section, wait, stillWanted);
    } catch (...) {
        return SaveOutcome::Failed;  // thrown before the file was replaced: it is as it was
    }
}

SaveOutcome CIniStore::Write(std::span<const IniEntry> entries, std::string_view section, LockWait wait,
                             const std::function<bool()>& stillWanted) const {
    bool leftOut = false;
    for (const IniEntry& entry : entries) {
        leftOut = leftOut || !IsStorableIniEntry(section, entry.key, entry.value);
    }
    // A lone unstorable entry leaves nothing to write, so the disk is not touched; with several
    // entries the loop below skips the bad ones.
    if (leftOut && entries.size() == 1) {
        return SaveOutcome::ValueNotStorable;
    }
    // Renaming over a symbolic link would replace the link itself, so the path is resolved first.
    const std::string target = FinalLinkTarget(m_strFileName);
    const std::string_view name = LastComponentOf(target);
    if (name.empty()) {
        return SaveOutcome::NotAFile;
    }
    const std::string folder = FolderOf(target);
    if (const SaveOutcome writable = WritableTarget(target, folder); writable != SaveOutcome::Saved) {
        return writable;
    }
    // Folder "/a" and name "b.ini" give "/a/b.ini.lock" and "/a/b.ini.tmp".
    const std::string stem = folder + "/" + std::string(name);
    const FileLock lock = wait == LockWait::UntilFree ? FileLock(stem + ".lock", FileLock::UntilFree{})
                                                      : FileLock(stem + ".lock");
    if (!lock.Held()) {
        return lock.OpenError() != 0 ? SaveOutcomeOfErrno(lock.OpenError()) : SaveOutcome::LockUnavailable;
    }
    // Asked only now because the wait may have been long enough for the caller to change its mind.
    if (stillWanted && !stillWanted()) {
        return SaveOutcome::CalledOff;
    }
    const FileRead file = ReadWholeFile(target);
    // Going on without the old text would replace the file with the new entries alone.
    if (file.status == FileReadStatus::Failed) {
        return SaveOutcome::Failed;
    }
    std::string changed;
    std::string_view text = file.Bytes();
    bool modified = false;
    for (const IniEntry& entry : entries) {
        if (!IsStorableIniEntry(section, entry.key, entry.value)) {
            continue;
        }
        // Located afresh for each entry, as an earlier edit moves what follows: "5" changed to
        // "10" shifts it by one byte.
        const IniLocation location = LocateIniKey(text, section, entry.key);
        if (location.keyFound &&
            text.substr(location.valueBegin, location.lineContentEnd - location.valueBegin) == entry.value) {
            continue;  // the key's line holds exactly this value already
        }
        // Built apart first: `text` may be a view of `changed`.
        std::string next = WithIniValueAt(text, location, section, entry.key, entry.value);
        changed = std::move(next);
        text = changed;
        modified = true;
    }
    if (modified) {
        // The fixed temporary name relies on the lock, which is held until this function returns.
        if (const int error = ReplaceWholeFile(target, stem + ".tmp", text); error != 0) {
            return SaveOutcomeOfErrno(error);
        }
    }
    return leftOut ? SaveOutcome::ValueNotStorable : SaveOutcome::Saved;
}

}  // namespace velmora
