#pragma once
#include <cstdint>

#include "core/ChimePorts.h"

namespace velmora {

// The classic 32-bit linear congruential generator (multiplier 214013, increment
// 2531011), returning bits 16 to 30 of each new state. It starts from state 1
// and is never seeded, so every run draws the same sequence on every platform.
class ClassicRandom final : public IRandom {
public:
    int Rand() override;

private:
    std::uint32_t m_state = 1;
};

}  // namespace velmora
