#pragma once
#include <optional>
#include <set>
#include <string>

#include "core/ShownWords.h"

namespace velmora {

// What became of one save of the settings file, in the terms a user can act on.
enum class SaveOutcome {
    Saved,              // every value is in the file
    ReadOnlyFile,       // the file has no write permission
    ReadOnlyDisk,       // the file system is mounted read-only
    FolderNotWritable,  // its folder cannot be written (or entered)
    NotAFile,           // a folder or something else that is no file stands at its path
    DiskFull,           // no space (or no quota) left for the new contents
    ValueNotStorable,   // a value holds a line break or NUL; the other values were saved
    LockUnavailable,    // another program kept the file's lock longer than a save waits
    Failed,             // any other error of the file system
    CalledOff,          // the writer was told to stop while it waited; nothing was changed
};

// The error a system call reported, as a save's outcome.
SaveOutcome SaveOutcomeOfErrno(int error) noexcept;

// One sentence for the user, said through words (context "SaveOutcome") with
// the file's name for %1: what went wrong and that the next change saves
// everything once it is put right. Empty for Saved and CalledOff.
std::string SaveProblemText(SaveOutcome outcome, const std::string& fileName,
                            const IShownWords& words = EnglishWords());

// Tells of each cause once: the first failure of a kind is news, the same kind
// again is not, until a save succeeds (after which every cause is news again).
class SaveProblemNotice {
public:
    // words must outlive the notice.
    explicit SaveProblemNotice(const IShownWords& words = EnglishWords()) : m_words(words) {}

    // The text to show the user for this outcome, or nothing.
    std::optional<std::string> Next(SaveOutcome outcome, const std::string& fileName);

private:
    const IShownWords& m_words;
    std::set<SaveOutcome> m_told;
};

}  // namespace velmora
