#include "core/SystemLocalTime.h"

#include <ctime>

namespace velmora {

LocalClockTime SystemLocalTime::Breakdown(std::int64_t time) const {
    const auto t = static_cast<std::time_t>(time);
    std::tm parts{};
    tzset();
    if (localtime_r(&t, &parts) == nullptr) {
        return {};
    }
    return {parts.tm_hour, parts.tm_min};
}

}  // namespace velmora
