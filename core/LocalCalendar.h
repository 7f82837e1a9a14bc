#pragma once
#include <cstdint>

#include "core/ChimePorts.h"

namespace velmora {

// The local time of a moment given as seconds since 1970-01-01 00:00 on the
// local clock (the moment plus its UTC offset), for clocks with a known offset.
LocalClockTime LocalClockTimeAt(std::int64_t localSeconds, int utcOffsetSeconds);

// Days from 1970-01-01 to the local date of `local` (negative before it): two
// moments fall on the same local day when their day numbers are equal.
std::int64_t LocalDayNumber(const LocalClockTime& local);

// The weekday (0 Sunday .. 6 Saturday) of a day number as LocalDayNumber counts it.
int WeekdayOfDay(std::int64_t dayNumber);

}  // namespace velmora
