#include "core/ChimeStatus.h"

#include <array>
#include <cstdio>

#include "core/DecimalValue.h"

namespace velmora {

namespace {
constexpr std::int32_t kSecondsPerDay = 86400;

const char* StatusWord(std::int32_t nextChime) {
    switch (nextChime) {
        case STATUS_DISABLED: return "DISABLED";
        case STATUS_INVALID_PERIOD: return "INVALID PERIOD";
        case STATUS_WAITING_FOR_PERIOD: return "Waiting For Period...";
        case STATUS_INVALID_INTERVAL: return "INVALID INTERVAL";
        default: return "ERROR";
    }
}

// snprintf into a fixed buffer; a result that does not fit is cut, never overflows.
template <typename... Args>
std::string Bounded(const char* format, Args... args) {
    std::array<char, kStatusBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::string(buffer.data());
}
}  // namespace

std::string StatusText(std::int32_t nextChime, std::int64_t now) {
    if (nextChime <= 0) {
        return StatusWord(nextChime);
    }
    std::int32_t remaining = WrapSub(nextChime, Wrap32(now));
    if (remaining < 0) {
        remaining = 0;  // the moment has passed: it fires at the next tick
    }
    const std::int32_t days = remaining / kSecondsPerDay;
    const std::int32_t rest = remaining - days * kSecondsPerDay;
    const int hours = rest / 3600;
    const int minutes = rest / 60 % 60;
    const int seconds = rest % 60;
    if (days > 0) {
        return Bounded("%d:%02d:%02d:%02d", days, hours, minutes, seconds);
    }
    return Bounded("%02d:%02d:%02d", hours, minutes, seconds);
}

std::string TooltipText(const std::string& statusText) {
    return Bounded("Next Chime in %s. Right-Click For Options", statusText.c_str());
}

}  // namespace velmora
