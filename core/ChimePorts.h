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

// A moment on the local clock and calendar.
struct LocalClockTime {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..60
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int weekday = 4;  // 0 Sunday .. 6 Saturday
    int utcOffsetSeconds = 0;  // local time minus UTC
};

// localtime(): a moment's clock time and date under the user's time zone and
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
