/*
 * Converts between day numbers counted from 1970-01-01 and calendar dates by integer arithmetic
 * alone. LocalClockTimeAt splits its seconds into a day number and a time of day, then takes date
 * and weekday from the day number; LocalDayNumber goes the other way. Both directions count years
 * from 1 March, so that a leap day comes last in its year.
 */
#include "core/LocalCalendar.h"

namespace velmora {

namespace {

// The proleptic Gregorian calendar's date of a day number and back, counted in
// eras of 400 years, which repeat exactly.
struct CivilDate {
    std::int64_t year;
    int month;
    int day;
};

CivilDate DateOfDay(std::int64_t dayNumber) {
    // Day 0 becomes 719468, counted from 0000-03-01: era 4 and day 135080 in it, which is year 369
    // of the era and day 306 of that year.
    const std::int64_t shifted = dayNumber + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Five months from March have 153 days together; day 306 gives month 10, which is January.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::int64_t DayOfDate(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Rounds down where / would truncate: second -1 belongs to day -1 at 23:59:59, not to day 0.
std::int64_t FloorDiv(std::int64_t value, std::int64_t by) {
    return value / by - ((value % by != 0 && (value < 0) != (by < 0)) ? 1 : 0);
}

}  // namespace

LocalClockTime LocalClockTimeAt(std::int64_t localSeconds, int utcOffsetSeconds) {
    const std::int64_t dayNumber = FloorDiv(localSeconds, 86400);
    const std::int64_t ofDay = localSeconds - dayNumber * 86400;
    const CivilDate date = DateOfDay(dayNumber);
    LocalClockTime local;
    local.hour = static_cast<int>(ofDay / 3600);
    local.minute = static_cast<int>(ofDay / 60 % 60);
    local.second = static_cast<int>(ofDay % 60);
    local.year = static_cast<int>(date.year);
    local.month = date.month;
    local.day = date.day;
    local.weekday = WeekdayOfDay(dayNumber);
    local.utcOffsetSeconds = utcOffsetSeconds;
    return local;
}

// Adding 7 keeps the remainder of earlier days from going negative: day -1 gives 10 % 7 = 3,
// Wednesday.
int WeekdayOfDay(std::int64_t dayNumber) {
    // 1970-01-01 was a Thursday.
    return static_cast<int>((dayNumber % 7 + 7 + 4) % 7);
}

std::int64_t LocalDayNumber(const LocalClockTime& local) { return DayOfDate(local.year, local.month, local.day); }

}  // namespace velmora
