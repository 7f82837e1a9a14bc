/*
 * Converts a volume percentage into a gain in decibels and tells whether it is silent; both clamp
 * first, so -5 is silent just like 0.
 */
#include "platform/sound/ChimeVolume.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

int ClampVolumePercent(int percent) { return std::clamp(percent, 0, 100); }

double VolumeDecibels(int percent) {
    const int clamped = ClampVolumePercent(percent);
    // The logarithm has no finite value at zero.
    if (clamped == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    return 60.0 * std::log10(clamped / 100.0);
}

bool VolumeSilent(int percent) { return ClampVolumePercent(percent) == 0; }

}  // namespace velmora
