#include "core/ChimeDays.h"

#include "core/DailyWindow.h"
#include "core/LocalCalendar.h"

namespace velmora {

namespace {

// The period's start as minutes after local midnight; nothing when invalid.
std::optional<int> StartMinute(const ChimeSettings& settings) {
    const std::optional<WindowMinutes> window = DailyWindowMinutes(settings);
    if (!window) {
        return std::nullopt;
    }
    return window->start;
}

std::int64_t LocalSeconds(const LocalClockTime& local) {
    return LocalDayNumber(local) * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
}

// The period day of `local`: its own date once the start has passed, else the day before.
std::int64_t PeriodDay(int startMinute, const LocalClockTime& local) {
    const int minuteOfDay = local.hour * 60 + local.minute;
    return LocalDayNumber(local) - (minuteOfDay >= startMinute ? 0 : 1);
}

// The first moment whose local time is `target` (seconds since 1970 on the
// local clock) or, when the clock skips it, the first after it.
std::int64_t MomentOfLocalTime(std::int64_t target, std::int64_t near, const ILocalTime& localTime) {
    std::int64_t moment = near + (target - LocalSeconds(localTime.Breakdown(near)));
    // Each round moves by the change of UTC offset between the guess and the
    // target; two changes in a row are already rare.
    for (int round = 0; round < 3; ++round) {
        const std::int64_t off = target - LocalSeconds(localTime.Breakdown(moment));
        if (off == 0) {
            break;
        }
        moment += off;
    }
    // In a skipped hour no moment has the target's local time: the first moment
    // after the gap, found by halving (the local clock only moves forward there).
    if (LocalSeconds(localTime.Breakdown(moment)) != target) {
        std::int64_t low = moment - 3 * 3600;
        std::int64_t high = moment + 3 * 3600;
        while (low < high) {
            const std::int64_t middle = low + (high - low) / 2;
            if (LocalSeconds(localTime.Breakdown(middle)) >= target) {
                high = middle;
            } else {
                low = middle + 1;
            }
        }
        moment = low;
    }
    return moment;
}

}  // namespace

std::optional<int> PeriodWeekday(const ChimeSettings& settings, const LocalClockTime& local) {
    const std::optional<int> start = StartMinute(settings);
    if (!start) {
        return std::nullopt;
    }
    return WeekdayOfDay(PeriodDay(*start, local));
}

std::optional<std::int64_t> NextDaysPeriodStart(const ChimeSettings& settings, WeekDays days, std::int64_t now,
                                                const ILocalTime& localTime) {
    const std::optional<int> start = StartMinute(settings);
    if (!start) {
        return std::nullopt;
    }
    const std::int64_t today = PeriodDay(*start, localTime.Breakdown(now));
    const WeekDays chosen = (days & kEveryDay) != 0 ? days : kEveryDay;
    for (std::int64_t day = today + 1; day <= today + 7; ++day) {
        if (ChimesOn(chosen, WeekdayOfDay(day))) {
            return MomentOfLocalTime(day * 86400 + std::int64_t{*start} * 60, now, localTime);
        }
    }
    return std::nullopt;
}

}  // namespace velmora
