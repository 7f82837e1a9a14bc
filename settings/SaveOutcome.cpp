/*
 * Turns a failed save into something the user can be told. SaveOutcomeOfErrno sorts system errors
 * into outcomes, SaveProblemText words an outcome, and SaveProblemNotice::Next stands in front of
 * it to hold back repeats. The only state is m_told, the set of causes told since the last
 * success, so Next has to see successful saves too, or a cause that returns later stays silent.
 */
#include "settings/SaveOutcome.h"

#include <cerrno>

#include "res/TranslatableText.h"

namespace velmora {

// Pass the errno value taken right after the failing call, before another call can change it.
// ReadOnlyFile, ValueNotStorable, LockUnavailable and CalledOff never come from here, so a caller
// must recognise those cases itself.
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

namespace {

// The sentence for a failed save, %1 the file's name; nullptr when there is nothing to tell.
const char* SaveProblemSentence(SaveOutcome outcome) {
    // There is no default case, so a compiler that checks enum switches can point out a new
    // outcome without a sentence. The return after the switch covers values outside the enum.
    switch (outcome) {
        case SaveOutcome::Saved:
        case SaveOutcome::CalledOff: return nullptr;
        case SaveOutcome::ReadOnlyFile:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: %1 is read-only. Once that is put right, "
                                   "your next change saves them all.");
        case SaveOutcome::ReadOnlyDisk:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: the disk that holds %1 is read-only. Once "
                                   "that is put right, your next change saves them all.");
        case SaveOutcome::FolderNotWritable:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: the folder of %1 cannot be written. Once "
                                   "that is put right, your next change saves them all.");
        case SaveOutcome::NotAFile:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: a folder stands where %1 should be. Once "
                                   "that is put right, your next change saves them all.");
        case SaveOutcome::DiskFull:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: the disk is full. Once that is put right, "
                                   "your next change saves them all.");
        case SaveOutcome::ValueNotStorable:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "A setting holds a line break, which %1 cannot store; your other settings "
                                   "were saved.");
        case SaveOutcome::LockUnavailable:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: another program keeps %1 locked. Once that "
                                   "is put right, your next change saves them all.");
        case SaveOutcome::Failed:
            return VELMORA_TR_NOOP("SaveOutcome",
                                   "Your settings could not be saved: %1 could not be written. Once that is put "
                                   "right, your next change saves them all.");
    }
    return nullptr;
}

}  // namespace

std::string SaveProblemText(SaveOutcome outcome, const std::string& fileName, const IShownWords& words) {
    const char* sentence = SaveProblemSentence(outcome);
    if (sentence == nullptr) {
        return {};
    }
    // The sentence is looked up with %1 still in it and the name filled in afterwards, so one
    // translation serves all file names.
    return Filled(words.Say("SaveOutcome", sentence), {fileName});
}

std::optional<std::string> SaveProblemNotice::Next(SaveOutcome outcome, const std::string& fileName) {
    if (outcome == SaveOutcome::Saved) {
        m_told.clear();
        return std::nullopt;
    }
    // A save that was called off proves nothing about the cause, so m_told stays: DiskFull,
    // CalledOff, DiskFull tells of the full disk once.
    if (outcome == SaveOutcome::CalledOff) {
        return std::nullopt;
    }
    // insert reports false for an outcome already in the set. DiskFull, DiskFull, Saved, DiskFull
    // is therefore told at the first and the last. Only the outcome counts, not the file name, and
    // ValueNotStorable is remembered like any failure, without clearing the others.
    if (!m_told.insert(outcome).second) {
        return std::nullopt;
    }
    return SaveProblemText(outcome, fileName, m_words);
}

}  // namespace velmora
