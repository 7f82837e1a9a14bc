#pragma once
#include "core/ChimePorts.h"

namespace velmora {

// Local time under the process's time zone (TZ, else /etc/localtime), read anew
// on every call so that a change of zone or of daylight-saving time is seen.
class SystemLocalTime final : public ILocalTime {
public:
    LocalClockTime Breakdown(std::int64_t time) const override;
};

}  // namespace velmora
