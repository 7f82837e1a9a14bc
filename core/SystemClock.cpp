/*
 * Reads the current time in whole seconds from std::time.
 */
#include "core/SystemClock.h"

#include <ctime>

namespace velmora {

std::int64_t SystemClock::Time() const {
    return static_cast<std::int64_t>(std::time(nullptr));
}

}  // namespace velmora
