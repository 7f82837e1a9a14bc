#include "core/ChimeStatus.h"

#include <array>
#include <cstdint>
#include <cstdio>


namespace velmora {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

const char* StatusWord(ChimeMoment nextChime) {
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

std::string StatusText(ChimeMoment nextChime, std::int64_t now) {
    if (nextChime <= 0) {
        return StatusWord(nextChime);
    }
    // Both are real moments of a 64-bit clock; a clock so far off that the
    // difference would overflow shows the largest countdown rather than wrap.
    std::int64_t remaining = 0;
    if (__builtin_sub_overflow(nextChime, now, &remaining)) {
        remaining = now < 0 ? INT64_MAX : 0;
    }
    if (remaining < 0) {
        remaining = 0;  // the moment has passed: it fires at the next tick
    }
    const long long days = remaining / kSecondsPerDay;
    const auto rest = static_cast<int>(remaining - days * kSecondsPerDay);
    const int hours = rest / 3600;
    const int minutes = rest / 60 % 60;
    const int seconds = rest % 60;
    if (days > 0) {
        return Bounded("%lld:%02d:%02d:%02d", days, hours, minutes, seconds);
    }
    return Bounded("%02d:%02d:%02d", hours, minutes, seconds);
}

std::string TooltipText(const std::string& statusText) {
    return Bounded("Next Chime in %s. Right-Click For Options", statusText.c_str());
}

std::string PausedTooltipText(const std::string& pausedText) {
    return Bounded("%s. Right-Click For Options", pausedText.c_str());
}

}  // namespace velmora
