#pragma once
#include <QString>
#include <cstdint>

#include "core/ChimeEvent.h"
#include "core/ChimePorts.h"
#include "core/ChimeStatus.h"

namespace velmora {

// What the timer will do next, as far as the user is told without a click:
// the moment drawn (or why there is none), a pause in force and the quiet that
// holds chimes back. It changes only when a moment is drawn or a state changes,
// never with the passing seconds, so whoever shows it updates only then.
struct ChimeOutlook {
    ChimeMoment nextChime = STATUS_DISABLED;
    std::int64_t pausedUntil = 0;  // 0: not paused
    QuietReason quiet = QuietReason::None;
    friend bool operator==(const ChimeOutlook&, const ChimeOutlook&) = default;
};

// One line for the tray menu: "Next chime at 2:47 PM" (with the day's name when
// it is not today's), "Paused until 3:30 PM", "Quiet: do not disturb", or the
// countdown's own word when no moment is drawn ("Waiting For Period...").
// Clock times in the locale's short format, from `localTime`.
QString OutlookText(const ChimeOutlook& outlook, std::int64_t now, const ILocalTime& localTime);

// The few words beside the tray icon, for hosts that show an item's label: the
// next chime's clock time ("2:47 PM"), "Paused", "Quiet", or nothing while no
// moment is drawn (outside the period, switched off, an invalid setting).
QString IconLabelText(const ChimeOutlook& outlook, const ILocalTime& localTime);

// "Paused until 3:30 PM": the pause's end on the local clock, in the locale's short format.
QString PausedUntilText(std::int64_t until, const ILocalTime& localTime);

}  // namespace velmora
