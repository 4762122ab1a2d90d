#pragma once
// The time zone in force for this program and the local time it gives.

#include <cstdint>
#include <ctime>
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

// The C library's broken-down time and ours, field for field.
inline BrokenDownTime FromTm(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,     tm.tm_min,
            tm.tm_sec,         tm.tm_wday,    tm.tm_yday, tm.tm_isdst > 0};
}
inline std::tm ToTm(const BrokenDownTime& time) {
    std::tm tm{};
    tm.tm_year = time.year - 1900;
    tm.tm_mon = time.month - 1;
    tm.tm_mday = time.day;
    tm.tm_hour = time.hour;
    tm.tm_min = time.minute;
    tm.tm_sec = time.second;
    tm.tm_wday = time.weekday;
    tm.tm_yday = time.yearDay;
    tm.tm_isdst = time.daylight ? 1 : 0;
    return tm;
}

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
    // The zone in force now (the TZ variable, else the machine's zone), as it stands at the
    // instant `atSeconds` (seconds since 1970-01-01 00:00:00 UTC).
    virtual ZoneInfo Zone(std::int64_t atSeconds) = 0;
    // The local time of that zone at `seconds`, as `localtime` gives it. Throws
    // std::runtime_error when the instant lies outside what the system can convert.
    virtual BrokenDownTime LocalTime(std::int64_t seconds) = 0;
};

}  // namespace os
