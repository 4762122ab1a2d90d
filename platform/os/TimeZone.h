#pragma once
// The time zone in force for this program and the local time it gives.

#include <cstdint>
#include <string>

namespace os {

// A calendar time split into its fields, as the C library's broken-down time holds them.
struct BrokenDownTime {
    int year = 1970;        // full year, e.g. 2004
    int month = 1;          // 1 to 12
    int day = 1;            // day of the month, 1 to 31
    int hour = 0;           // 0 to 23
    int minute = 0;         // 0 to 59
    int second = 0;         // 0 to 60 (a leap second)
    int weekday = 4;        // days since Sunday, 0 to 6
    int yearDay = 0;        // days since 1 January, 0 to 365
    bool daylight = false;  // daylight-saving time in force
};

struct ZoneInfo {
    // The zone's standard-time name (also while daylight-saving time is in force), UTF-8, in the
    // user's language; never empty when the system knows any name for the zone.
    std::string standardName;
    // Minutes to add to local standard time to reach UTC, daylight part excluded: -480 for a
    // zone eight hours east of UTC.
    int biasMinutes = 0;
};

class TimeZone {
  public:
    virtual ~TimeZone() = default;
    // The zone in force now (the TZ variable, else the machine's zone), described as at the
    // instant `atSeconds` (seconds since 1970-01-01 00:00:00 UTC).
    virtual ZoneInfo Zone(std::int64_t atSeconds) = 0;
    // The local time of that zone at `seconds`, as `localtime` gives it. Throws
    // std::runtime_error when the instant lies outside what the system can convert.
    virtual BrokenDownTime LocalTime(std::int64_t seconds) = 0;
};

}  // namespace os
