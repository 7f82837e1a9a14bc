/*
 * Steps the state once per call; unsigned wraparound supplies the modulus.
 */
#include "core/ClassicRandom.h"

namespace velmora {

int ClassicRandom::Rand() {
    m_state = m_state * 214013u + 2531011u;
    return static_cast<int>((m_state >> 16) & 0x7fffu);
}

}  // namespace velmora
