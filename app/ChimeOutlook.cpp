/*
 * Puts a ChimeOutlook into words: a sentence for the tray menu and a shorter text for beside the
 * icon. Both functions test for a pause first, then for quiet, then for whether a moment is drawn,
 * so the two texts agree on the state. Nothing is kept between calls, and clock times come from
 * the ILocalTime passed in.
 */
#include "app/ChimeOutlook.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include "app/ShownWords.h"

namespace velmora {

namespace {

// The locale's short clock format, down to the minute: the C locale's has seconds too.
QString ClockTime(const LocalClockTime& local) {
    // Takes the seconds out together with the separator before them: "HH:mm:ss" becomes "HH:mm"
    // and "h:mm:ss AP" becomes "h:mm AP".
    static const QRegularExpression seconds(QStringLiteral("[^A-Za-z]?s{1,2}"));
    const QLocale locale;
    const QString format = locale.timeFormat(QLocale::ShortFormat).remove(seconds);
    return locale.toString(QTime(local.hour, local.minute), format);
}

}  // namespace

QString PausedUntilText(std::int64_t until, const ILocalTime& localTime) {
    return QCoreApplication::translate("ChimeOutlook", "Paused until %1").arg(ClockTime(localTime.Breakdown(until)));
}

QString IconLabelText(const ChimeOutlook& outlook, const ILocalTime& localTime) {
    // A value other than 0 counts as a pause even when that moment has passed, since no current
    // time is compared here.
    if (outlook.pausedUntil != 0) {
        return QCoreApplication::translate("ChimeOutlook", "Paused");
    }
    if (outlook.quiet != QuietReason::None) {
        return QCoreApplication::translate("ChimeOutlook", "Quiet");
    }
    if (outlook.nextChime <= 0) {
        return {};
    }
    return ClockTime(localTime.Breakdown(outlook.nextChime));
}

QString OutlookText(const ChimeOutlook& outlook, std::int64_t now, const ILocalTime& localTime) {
    if (outlook.pausedUntil != 0) {
        return PausedUntilText(outlook.pausedUntil, localTime);
    }
    switch (outlook.quiet) {
        case QuietReason::ScreenLocked:
            return QCoreApplication::translate("ChimeOutlook", "Quiet: screen locked");
        case QuietReason::DoNotDisturb:
            return QCoreApplication::translate("ChimeOutlook", "Quiet: do not disturb");
        case QuietReason::FullScreen:
            return QCoreApplication::translate("ChimeOutlook", "Quiet: full screen");
        case QuietReason::None:
            break;
    }
    // Values of 0 and below are states, not times, so they must not reach Breakdown.
    if (outlook.nextChime <= 0) {
        return QString::fromStdString(StatusText(outlook.nextChime, now, TranslatedWords()));
    }
    const LocalClockTime at = localTime.Breakdown(outlook.nextChime);
    const LocalClockTime today = localTime.Breakdown(now);
    // The whole date is compared: at 23:50 a chime at 00:10 is only twenty minutes off but still
    // gets its day's name.
    if (at.year == today.year && at.month == today.month && at.day == today.day) {
        return QCoreApplication::translate("ChimeOutlook", "Next chime at %1").arg(ClockTime(at));
    }
    const QString day = QLocale().dayName(QDate(at.year, at.month, at.day).dayOfWeek(), QLocale::ShortFormat);
    return QCoreApplication::translate("ChimeOutlook", "Next chime on %1 at %2").arg(day, ClockTime(at));
}

}  // namespace velmora
