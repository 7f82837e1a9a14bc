#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ShownWords.h"

namespace velmora {

// The next-chime value: a positive value is the chime moment in seconds since
// 1970-01-01 00:00 UTC, 64 bits wide so that moments after 2038-01-19 and
// 2106-02-07 are moments like any other; zero and the values below say why
// nothing is pending.
using ChimeMoment = std::int64_t;
inline constexpr ChimeMoment STATUS_DISABLED = 0;
inline constexpr ChimeMoment STATUS_INVALID_PERIOD = -1;
inline constexpr ChimeMoment STATUS_WAITING_FOR_PERIOD = -2;
inline constexpr ChimeMoment STATUS_INVALID_INTERVAL = -3;

// Status and tooltip texts are built in buffers of this many bytes, the
// terminating zero included.
inline constexpr std::size_t kStatusBufferSize = 256;

// The texts below are said through words (context "ChimeStatus").

// "1:02:03:04" or "02:03:04" for a pending moment (never below 00:00:00 when the
// moment has passed), else the status word of the value.
std::string StatusText(ChimeMoment nextChime, std::int64_t now, const IShownWords& words = EnglishWords());

// "Next Chime in <status>. Right-Click For Options", cut to 255 bytes, never
// inside a UTF-8 character.
std::string TooltipText(const std::string& statusText, const IShownWords& words = EnglishWords());

// "<paused text>. Right-Click For Options", cut like TooltipText.
std::string PausedTooltipText(const std::string& pausedText, const IShownWords& words = EnglishWords());

}  // namespace velmora
