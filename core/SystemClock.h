#pragma once
#include "core/ChimePorts.h"

namespace velmora {

// The real wall clock.
class SystemClock final : public IClock {
public:
    std::int64_t Time() const override;
};

}  // namespace velmora
