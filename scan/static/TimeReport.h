#pragma once
// The time and locale report: the zone and its bias, the time now in UTC and in local time,
// and the user's fourteen regional items, in 43 lines.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/TimeZone.h"
#include "scan/static/LocaleItems.h"

namespace os {
class Clock;
class Locale;
}  // namespace os

// What one run of the report reads, each once.
struct TimeFacts {
    os::ZoneInfo zone;
    std::int64_t now = 0;      // seconds since 1970-01-01 00:00:00 UTC
    os::BrokenDownTime local;  // `now` in the zone
    LocaleItems items;
};

// The C library's UTC text of `seconds`: "Mon Jan 05 07:25:10 2004" and a line feed, the day
// zero-padded, the year in at least four places.
std::string UtcText(std::int64_t seconds);

// `time` written by strftime's `format` in the C locale, whatever the program's locale is.
std::string CStrftime(std::string_view format, const os::BrokenDownTime& time);

// The report's 43 lines; line 7 ends in the UTC text's line feed.
std::vector<std::string> TimeReportLines(const TimeFacts& facts);

// Reads the clock once, then the zone, the local time and the locale for that instant, and
// writes the lines through `add`. Throws what the zone throws for an instant it cannot convert,
// before any line is written.
void WriteTimeReport(const os::Clock& clock, os::TimeZone& zone, os::Locale& locale,
                     const std::function<void(const std::string&)>& add);
