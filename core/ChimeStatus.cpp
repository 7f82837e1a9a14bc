#include "core/ChimeStatus.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "core/Utf8Cut.h"
#include "res/TranslatableText.h"

namespace velmora {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;

constexpr const char* kContext = "ChimeStatus";

const char* StatusWord(ChimeMoment nextChime) {
    switch (nextChime) {
        case STATUS_DISABLED: return VELMORA_TR_NOOP("ChimeStatus", "DISABLED");
        case STATUS_INVALID_PERIOD: return VELMORA_TR_NOOP("ChimeStatus", "INVALID PERIOD");
        case STATUS_WAITING_FOR_PERIOD: return VELMORA_TR_NOOP("ChimeStatus", "Waiting For Period...");
        case STATUS_INVALID_INTERVAL: return VELMORA_TR_NOOP("ChimeStatus", "INVALID INTERVAL");
        default: return VELMORA_TR_NOOP("ChimeStatus", "ERROR");
    }
}

// At most kStatusBufferSize - 1 bytes of text; a UTF-8 character that would
// not fit whole is left out whole.
std::string Cut(std::string text) {
    text.resize(Utf8CutLength(text, kStatusBufferSize - 1));
    return text;
}

// snprintf into a fixed buffer; a result that does not fit is cut, never overflows.
template <typename... Args>
std::string Bounded(const char* format, Args... args) {
    std::array<char, kStatusBufferSize> buffer{};
    std::snprintf(buffer.data(), buffer.size(), format, args...);
    return std::string(buffer.data());
}
}  // namespace

std::string StatusText(ChimeMoment nextChime, std::int64_t now, const IShownWords& words) {
    if (nextChime <= 0) {
        return words.Say(kContext, StatusWord(nextChime));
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

std::string TooltipText(const std::string& statusText, const IShownWords& words) {
    return Cut(Filled(words.Say(kContext, VELMORA_TR_NOOP("ChimeStatus", "Next Chime in %1. Right-Click For Options")),
                      {statusText}));
}

std::string PausedTooltipText(const std::string& pausedText, const IShownWords& words) {
    return Cut(
        Filled(words.Say(kContext, VELMORA_TR_NOOP("ChimeStatus", "%1. Right-Click For Options")), {pausedText}));
}

}  // namespace velmora
