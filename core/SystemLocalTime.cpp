/*
 * Breaks a moment down with localtime_r and shifts its fields to LocalClockTime's counting.
 */
#include "core/SystemLocalTime.h"

#include <ctime>

namespace velmora {

LocalClockTime SystemLocalTime::Breakdown(std::int64_t time) const {
    const auto t = static_cast<std::time_t>(time);
    std::tm parts{};
    // localtime_r need not reread the zone itself, so this has to come first.
    tzset();
    if (localtime_r(&t, &parts) == nullptr) {
        return {};
    }
    LocalClockTime local;
    local.hour = parts.tm_hour;
    local.minute = parts.tm_min;
    local.second = parts.tm_sec;
    // tm_year counts from 1900, tm_mon from 0.
    local.year = parts.tm_year + 1900;
    local.month = parts.tm_mon + 1;
    local.day = parts.tm_mday;
    local.weekday = parts.tm_wday;
    local.utcOffsetSeconds = static_cast<int>(parts.tm_gmtoff);
    return local;
}

}  // namespace velmora
