// A failed save told in the user's words: each cause is one whole sentence
// under the context "SaveOutcome", with the file's name put in where the
// translation has its %1.
#include <gtest/gtest.h>

#include <string>

#include "settings/SaveOutcome.h"
#include "tests/core/MarkedWords.h"

namespace velmora {
namespace {

using testing::Marked;
using testing::MarkedWords;

constexpr SaveOutcome kEveryOutcome[] = {
    SaveOutcome::Saved,    SaveOutcome::ReadOnlyFile,     SaveOutcome::ReadOnlyDisk,    SaveOutcome::FolderNotWritable,
    SaveOutcome::NotAFile, SaveOutcome::DiskFull,         SaveOutcome::ValueNotStorable, SaveOutcome::LockUnavailable,
    SaveOutcome::Failed,   SaveOutcome::CalledOff,
};

TEST(SaveOutcomeWords, EveryCauseIsOneWholeSentenceThatNamesTheFileThroughItsPlaceholder) {
    const MarkedWords marked;
    // A name with a placeholder of its own must come out as it is.
    const std::string file = "odd %1 name.ini";
    for (const SaveOutcome outcome : kEveryOutcome) {
        SCOPED_TRACE(static_cast<int>(outcome));
        const std::string english = SaveProblemText(outcome, file);
        if (outcome == SaveOutcome::Saved || outcome == SaveOutcome::CalledOff) {
            EXPECT_EQ(english, "");
            EXPECT_EQ(SaveProblemText(outcome, file, marked), "");
            continue;
        }
        EXPECT_EQ(SaveProblemText(outcome, file, marked), Marked("SaveOutcome", english));
        if (outcome != SaveOutcome::DiskFull) {
            EXPECT_NE(english.find(file), std::string::npos) << english;
        }
    }
}

// A translator that puts the file's name first and says every cause alike.
class FileFirst final : public IShownWords {
public:
    std::string Say(const char* /*context*/, const char* /*english*/) const override {
        return "%1: Einstellungen nicht gespeichert.";
    }
};

TEST(SaveOutcomeWords, TheNoticeTellsEachCauseOnceInItsWords) {
    const FileFirst german;
    SaveProblemNotice notice(german);
    EXPECT_EQ(notice.Next(SaveOutcome::DiskFull, "settings.ini"), "settings.ini: Einstellungen nicht gespeichert.");
    EXPECT_EQ(notice.Next(SaveOutcome::DiskFull, "settings.ini"), std::nullopt);
    EXPECT_EQ(notice.Next(SaveOutcome::ReadOnlyFile, "settings.ini"),
              "settings.ini: Einstellungen nicht gespeichert.");
}

}  // namespace
}  // namespace velmora
