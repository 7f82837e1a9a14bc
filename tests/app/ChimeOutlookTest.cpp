// The tray menu's line on what comes next, in the user's clock format.
#include "app/ChimeOutlook.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "core/LocalCalendar.h"

namespace velmora {
namespace {

// Local time is UTC shifted by two hours.
class ShiftedLocalTime final : public ILocalTime {
public:
    LocalClockTime Breakdown(std::int64_t time) const override { return LocalClockTimeAt(time + 7200, 7200); }
};

constexpr std::int64_t kNoonLocal = 1781481600 + 10 * 3600;  // Monday 2026-06-15 12:00 local

TEST(ChimeOutlook, SaysWhatComesNextInTheLocalesClockFormat) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const ShiftedLocalTime local;
    const struct {
        ChimeOutlook outlook;
        const char* text;
    } cases[]{
        {{kNoonLocal + 2 * 3600 + 47 * 60, 0, QuietReason::None}, "Next chime at 2:47\u202fPM"},
        {{kNoonLocal + 20 * 3600 + 30 * 60, 0, QuietReason::None}, "Next chime on Tue at 8:30\u202fAM"},
        {{kNoonLocal + 600, kNoonLocal + 3 * 3600 + 30 * 60, QuietReason::DoNotDisturb}, "Paused until 3:30\u202fPM"},
        {{kNoonLocal + 600, 0, QuietReason::DoNotDisturb}, "Quiet: do not disturb"},
        {{kNoonLocal + 600, 0, QuietReason::ScreenLocked}, "Quiet: screen locked"},
        {{kNoonLocal + 600, 0, QuietReason::FullScreen}, "Quiet: full screen"},
        {{STATUS_WAITING_FOR_PERIOD, 0, QuietReason::None}, "Waiting For Period..."},
        {{STATUS_INVALID_INTERVAL, 0, QuietReason::None}, "INVALID INTERVAL"},
        {{STATUS_INVALID_PERIOD, 0, QuietReason::None}, "INVALID PERIOD"},
    };
    for (const auto& c : cases) {
        // Qt's English clock puts a narrow space before AM and PM where the locale data has one.
        QString text = OutlookText(c.outlook, kNoonLocal, local);
        QString expected = QString::fromUtf8(c.text);
        if (!text.contains(QChar(0x202F))) {
            expected.replace(QChar(0x202F), QLatin1Char(' '));
        }
        EXPECT_EQ(text.toStdString(), expected.toStdString());
    }
    QLocale::setDefault(before);
}

// Beside the icon only the clock time, or a word for why there is none to wait for.
TEST(ChimeOutlook, TheIconsLabelIsTheNextChimesClockTime) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const ShiftedLocalTime local;
    const struct {
        ChimeOutlook outlook;
        const char* label;
    } cases[]{
        {{kNoonLocal + 2 * 3600 + 47 * 60, 0, QuietReason::None}, "14:47"},
        {{kNoonLocal + 20 * 3600 + 30 * 60, 0, QuietReason::None}, "08:30"},
        {{kNoonLocal + 600, kNoonLocal + 3600, QuietReason::None}, "Paused"},
        {{kNoonLocal + 600, 0, QuietReason::ScreenLocked}, "Quiet"},
        {{STATUS_WAITING_FOR_PERIOD, 0, QuietReason::None}, ""},
        {{STATUS_INVALID_INTERVAL, 0, QuietReason::None}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconLabelText(c.outlook, local).toStdString(), c.label);
    }
    // The C locale's short format has seconds; a clock time here never does.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(IconLabelText(cases[0].outlook, local).toStdString(), "14:47");
    QLocale::setDefault(before);
}

}  // namespace
}  // namespace velmora
