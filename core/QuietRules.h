#pragma once
#include "core/ChimeEvent.h"
#include "core/ChimeOptions.h"

namespace velmora {

// What the desktop says now, as far as it tells.
struct DesktopQuiet {
    bool screenLocked = false;
    bool doNotDisturb = false;
    bool fullScreen = false;
    friend bool operator==(const DesktopQuiet&, const DesktopQuiet&) = default;
};

// Why a chime falling due now would pass silently under the options' quiet
// rules; QuietReason::None when it may chime. A locked screen outweighs
// do-not-disturb, which outweighs a full-screen window.
QuietReason QuietNow(const ChimeOptions& options, const DesktopQuiet& desktop);

}  // namespace velmora
