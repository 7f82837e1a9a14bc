#include "settings/SaveOutcome.h"

#include <cerrno>

namespace velmora {

SaveOutcome SaveOutcomeOfErrno(int error) noexcept {
    switch (error) {
        case 0: return SaveOutcome::Saved;
        case ENOSPC:
        case EDQUOT: return SaveOutcome::DiskFull;
        case EROFS: return SaveOutcome::ReadOnlyDisk;
        case EACCES:
        case EPERM: return SaveOutcome::FolderNotWritable;
        case EISDIR: return SaveOutcome::NotAFile;
        default: return SaveOutcome::Failed;
    }
}

std::string SaveProblemText(SaveOutcome outcome, const std::string& fileName) {
    std::string why;
    switch (outcome) {
        case SaveOutcome::Saved:
        case SaveOutcome::CalledOff: return {};
        case SaveOutcome::ReadOnlyFile: why = fileName + " is read-only"; break;
        case SaveOutcome::ReadOnlyDisk: why = "the disk that holds " + fileName + " is read-only"; break;
        case SaveOutcome::FolderNotWritable: why = "the folder of " + fileName + " cannot be written"; break;
        case SaveOutcome::NotAFile: why = "a folder stands where " + fileName + " should be"; break;
        case SaveOutcome::DiskFull: why = "the disk is full"; break;
        case SaveOutcome::ValueNotStorable:
            return "A setting holds a line break, which " + fileName +
                   " cannot store; your other settings were saved.";
        case SaveOutcome::LockUnavailable: why = "another program keeps " + fileName + " locked"; break;
        case SaveOutcome::Failed: why = fileName + " could not be written"; break;
    }
    return "Your settings could not be saved: " + why +
           ". Once that is put right, your next change saves them all.";
}

std::optional<std::string> SaveProblemNotice::Next(SaveOutcome outcome, const std::string& fileName) {
    if (outcome == SaveOutcome::Saved) {
        m_told.clear();
        return std::nullopt;
    }
    if (outcome == SaveOutcome::CalledOff) {
        return std::nullopt;
    }
    if (!m_told.insert(outcome).second) {
        return std::nullopt;
    }
    return SaveProblemText(outcome, fileName);
}

}  // namespace velmora
