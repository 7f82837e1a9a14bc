#pragma once
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace velmora::testdesktop {

// The largest absolute sample of 16-bit mono audio.
inline int Peak(const QByteArray& raw) {
    int peak = 0;
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2) {
        std::int16_t sample = 0;
        std::memcpy(&sample, raw.constData() + i, sizeof sample);
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

}  // namespace velmora::testdesktop
