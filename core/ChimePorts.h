#pragma once
#include <cstdint>
#include <string>

// What the chime core needs from the outside world. Production code passes the
// real clock, time zone, generator, sound and tray; tests pass their own.
namespace velmora {

// time(): whole seconds since 1970-01-01 00:00 UTC.
class IClock {
public:
    virtual ~IClock() = default;
    virtual std::int64_t Time() const = 0;
};

struct LocalClockTime {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// localtime(): the hour and minute of a moment under the user's time zone and
// daylight-saving rules.
class ILocalTime {
public:
    virtual ~ILocalTime() = default;
    virtual LocalClockTime Breakdown(std::int64_t time) const = 0;
};

// rand(): 0 to 32767 inclusive, one number per call.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual int Rand() = 0;
};

}  // namespace velmora
