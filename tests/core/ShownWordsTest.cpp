// The core's texts said through the words it is given: the status words, the
// tooltips and the chime balloon, each whole under its context, with the
// values filled in afterwards and the tooltip cut on a whole character.
#include "core/ShownWords.h"

#include <gtest/gtest.h>

#include <string>

#include "ChimeFakes.h"
#include "MarkedWords.h"
#include "core/ChimeStatus.h"
#include "core/TimerDlgCore.h"

namespace velmora {
namespace {

using testing::Marked;
using testing::MarkedWords;

constexpr std::int64_t kNow = 1781481600;

TEST(Filled, PutsEachValueAtItsNumberWhereverTheTextHasIt) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> values;
        const char* filled;
    };
    const Case cases[] = {
        {"%1 is read-only", {"settings.ini"}, "settings.ini is read-only"},
        {"Usage: %2 <Minuten> %3 <Minuten> (%1)", {"why", "-min_min", "-max_min"},
         "Usage: -min_min <Minuten> -max_min <Minuten> (why)"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value is put in as it is, never searched for placeholders itself.
        {"[%1] [%2]", {"%2", "%1"}, "[%2] [%1]"},
        // A placeholder without a value, and a percent sign that is none, stay.
        {"%1 of %2", {"x"}, "x of %2"},
        {"100% of %1, %0, 50%", {"x"}, "100% of x, %0, 50%"},
        {"no placeholder", {"x"}, "no placeholder"},
        {"", {"x"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Filled(c.text, c.values), c.filled);
    }
}

TEST(ShownWords, EveryStatusWordAndBothTooltipsAreSaidWholeUnderChimeStatus) {
    const MarkedWords marked;
    for (const ChimeMoment value : {STATUS_DISABLED, STATUS_INVALID_PERIOD, STATUS_WAITING_FOR_PERIOD,
                                    STATUS_INVALID_INTERVAL, ChimeMoment{-4}}) {
        SCOPED_TRACE(value);
        const std::string english = StatusText(value, kNow);
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(StatusText(value, kNow, marked), Marked("ChimeStatus", english));
    }
    // A countdown is digits, the same in every language.
    EXPECT_EQ(StatusText(kNow + 845, kNow, marked), "00:14:05");
    EXPECT_EQ(TooltipText("00:14:05", marked),
              Marked("ChimeStatus", "Next Chime in 00:14:05. Right-Click For Options"));
    EXPECT_EQ(PausedTooltipText("Pausiert bis 15:30", marked),
              Marked("ChimeStatus", "Pausiert bis 15:30. Right-Click For Options"));
}

// A words stand-in that says the tooltip in Japanese, with the status first.
class JapaneseTooltip final : public IShownWords {
public:
    std::string Say(const char* /*context*/, const char* english) const override {
        return std::string(english) == "Next Chime in %1. Right-Click For Options"
                   ? "%1 後に次のチャイム。右クリックでオプション"
                   : english;
    }
};

TEST(ShownWords, ATooltipTooLongIsCutBeforeTheCharacterThatDoesNotFitWhole) {
    const JapaneseTooltip japanese;
    const auto repeated = [](const std::string& piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    struct Case {
        const char* what;
        std::string status;
        const IShownWords& words;
        std::size_t bytes;
    };
    const Case cases[] = {
        // "Next Chime in " is 14 bytes: then 120 two-byte letters, the 121st cut.
        {"two-byte letters", repeated("ä", 200), EnglishWords(), 254},
        {"three-byte letters ending at the limit", "x" + repeated("あ", 100), EnglishWords(), 255},
        {"three-byte letters", "xx" + repeated("あ", 100), EnglishWords(), 253},
        {"four-byte letters", repeated("😀", 70), EnglishWords(), 254},
        // The status first: after "x", 84 letters of 3 bytes; the 85th would end past byte 255.
        {"a translation", "x" + repeated("あ", 100), japanese, 253},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string whole = Filled(c.words.Say("ChimeStatus", "Next Chime in %1. Right-Click For Options"),
                                         {c.status});
        const std::string cut = TooltipText(c.status, c.words);
        EXPECT_EQ(cut.size(), c.bytes);
        EXPECT_EQ(whole.substr(0, cut.size()), cut);
        // What is left out starts with a character's first byte.
        ASSERT_LT(cut.size(), whole.size());
        EXPECT_NE(static_cast<unsigned char>(whole[cut.size()]) & 0xC0U, 0x80U);
    }
}

TEST(ShownWords, TheDialogCoreSaysTheCountdownTooltipAndChimeBalloonThroughItsWords) {
    testing::FakeClock clock(kNow + 12 * 3600);  // noon, inside the default period
    testing::FixedOffsetLocalTime localTime;
    testing::ScriptedRandom random;
    const MarkedWords marked;
    testing::RecordingTimerDlg dlg({clock, localTime, random}, marked);
    dlg.controls.m_bChimePopup = 1;

    dlg.controls.m_strMinMinutes = "9";
    dlg.controls.m_strMaxMinutes = "5";
    dlg.OnScheduleChange();
    EXPECT_EQ(dlg.label, Marked("ChimeStatus", "INVALID INTERVAL"));
    EXPECT_EQ(dlg.tips.back(),
              Marked("ChimeStatus", "Next Chime in " + Marked("ChimeStatus", "INVALID INTERVAL") +
                                        ". Right-Click For Options"));

    dlg.controls.m_strMinMinutes = "1";
    dlg.controls.m_strMaxMinutes = "1";
    dlg.OnScheduleChange();
    clock.Advance(60);
    dlg.OnTimer();
    ASSERT_EQ(dlg.balloons, 1);
    EXPECT_EQ(dlg.balloonText, Marked("CTimerDlgCore", "Velmora Chime"));

    dlg.PauseForMinutes(30);
    EXPECT_EQ(dlg.tips.back(), Marked("ChimeStatus", dlg.label + ". Right-Click For Options"));
}

}  // namespace
}  // namespace velmora
