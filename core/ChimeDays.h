#pragma once
#include <cstdint>
#include <optional>

#include "core/ChimeOptions.h"
#include "core/ChimePorts.h"
#include "core/ChimeSettings.h"

namespace velmora {

// The days of the week the timer chimes on. A period belongs to the day it
// starts on: one that runs over midnight (or all day) and is open after
// midnight is still the day before's.

// The weekday (0 Sunday .. 6 Saturday) of the period open or last opened at
// `local`; nothing when the settings' period is invalid.
std::optional<int> PeriodWeekday(const ChimeSettings& settings, const LocalClockTime& local);

// The first moment after `now` at which the period starts on a chosen day later
// than the day of the period open or last opened at `now` (the next day's
// period; any day's when no day is chosen). Nothing when the period is invalid.
// A start that the clock skips (a change to summer time) counts from the first
// moment after the gap.
std::optional<std::int64_t> NextDaysPeriodStart(const ChimeSettings& settings, WeekDays days, std::int64_t now,
                                                const ILocalTime& localTime);

}  // namespace velmora
