#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ChimeSettings.h"
#include "core/ChimePorts.h"

namespace velmora {

// Results of the daily window test.
inline constexpr int kWindowOpen = 0;
inline constexpr int kWindowInvalid = -1;
inline constexpr int kWindowClosed = -2;

// The hour on the 24-hour clock: the text's value, plus 12 when the PM flag is 1;
// 12 and 24 then become 0 and 12. Values outside 0..23 are returned as they are.
std::int32_t Hour24(std::string_view hourText, int pmFlag) noexcept;

// The window's two ends as minutes after local midnight; nothing when an hour
// or minute is out of range.
struct WindowMinutes {
    std::int32_t start;
    std::int32_t end;
};
std::optional<WindowMinutes> DailyWindowMinutes(const ChimeSettings& settings) noexcept;

// Whether the local time now lies inside the settings' daily window. Both ends
// are whole minutes and inclusive; a start at or after the end runs over
// midnight, and start equal to end is open all day. An invalid window is
// reported without reading the clock.
int CheckDailyWindow(const ChimeSettings& settings, const IClock& clock, const ILocalTime& localTime);

}  // namespace velmora
