/*
 * Decides whether the local time lies in the daily window of the settings. CheckDailyWindow has
 * DailyWindowMinutes convert and range-check the texts, with Hour24 resolving the 12-hour values,
 * and reads the clock only when they are valid.
 */
#include "core/DailyWindow.h"

#include "core/DecimalValue.h"

namespace velmora {

std::int32_t Hour24(std::string_view hourText, int pmFlag) noexcept {
    std::int32_t hour = DecimalValue(hourText);
    if (pmFlag == 1) {
        hour = WrapAdd(hour, 12);
    }
    // 12 AM becomes 0; 12 PM, raised to 24 above, becomes 12.
    if (hour == 12 || hour == 24) {
        hour -= 12;
    }
    return hour;
}

std::optional<WindowMinutes> DailyWindowMinutes(const ChimeSettings& settings) noexcept {
    const std::int32_t startHour = Hour24(settings.m_strStartHour, settings.m_bStartPM);
    const std::int32_t endHour = Hour24(settings.m_strEndHour, settings.m_bEndPM);
    const std::int32_t startMinute = DecimalValue(settings.m_strStartMinute);
    const std::int32_t endMinute = DecimalValue(settings.m_strEndMinute);
    const auto validHour = [](std::int32_t h) { return h >= 0 && h <= 23; };
    const auto validMinute = [](std::int32_t m) { return m >= 0 && m <= 59; };
    if (!validHour(startHour) || !validHour(endHour) || !validMinute(startMinute) || !validMinute(endMinute)) {
        return std::nullopt;
    }
    return WindowMinutes{startHour * 60 + startMinute, endHour * 60 + endMinute};
}

int CheckDailyWindow(const ChimeSettings& settings, const IClock& clock, const ILocalTime& localTime) {
    const std::optional<WindowMinutes> window = DailyWindowMinutes(settings);
    if (!window) {
        return kWindowInvalid;
    }

    const LocalClockTime local = localTime.Breakdown(clock.Time());
    // Seconds are left out, so the whole end minute is inside: with an end of 18:00, 18:00:59
    // still counts.
    const std::int32_t now = (local.hour * 60 + local.minute) * 60;
    const std::int32_t start = window->start * 60;
    const std::int32_t end = window->end * 60;
    // Otherwise the window runs over midnight: 22:00 to 6:00 is open at 23:00. Equal times are
    // open all day.
    const bool inside = start < end ? (start <= now && now <= end) : (now >= start || now <= end);
    return inside ? kWindowOpen : kWindowClosed;
}

}  // namespace velmora
