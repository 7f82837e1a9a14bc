/*
 * Pairs each desktop state with its option; a locked screen whose option is off is passed over, so
 * do-not-disturb can still give the reason.
 */
#include "core/QuietRules.h"

namespace velmora {

QuietReason QuietNow(const ChimeOptions& options, const DesktopQuiet& desktop) {
    if (options.quietWhenLocked && desktop.screenLocked) {
        return QuietReason::ScreenLocked;
    }
    if (options.quietInDoNotDisturb && desktop.doNotDisturb) {
        return QuietReason::DoNotDisturb;
    }
    if (options.quietInFullScreen && desktop.fullScreen) {
        return QuietReason::FullScreen;
    }
    return QuietReason::None;
}

}  // namespace velmora
