#pragma once
// The user's regional settings: how times, dates, numbers and money are written.

#include <array>
#include <optional>
#include <string>

namespace os {

// Every text is UTF-8. An item is empty when the locale leaves it empty, and absent when it
// could not be read. The three formats are written in Qt's date-time format syntax (d, dd,
// ddd, dddd, M to MMMM, yy, yyyy, h, hh, H, HH, m, mm, s, ss, z, zzz, AP, ap, A, a, t; quoted
// text between apostrophes, '' for one apostrophe).
struct RegionalSettings {
    std::optional<std::string> longTimeFormat;  // may hold a time-zone field (t)
    std::optional<std::string> shortDateFormat;
    std::optional<std::string> longDateFormat;
    std::optional<std::string> amDesignator;  // text after a time before noon
    std::optional<std::string> pmDesignator;
    std::optional<std::string> currencySymbol;
    std::optional<std::string> groupSeparator;  // thousands separator of plain numbers
    std::optional<std::string> monetaryGroupSeparator;
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> negativeSign;
    std::optional<std::string> positiveSign;
    // Names for writing dates; months January first, days Sunday first. Empty when unknown.
    std::array<std::string, 12> monthNames, abbreviatedMonthNames;
    std::array<std::string, 7> dayNames, abbreviatedDayNames;
};

class Locale {
  public:
    virtual ~Locale() = default;
    // The settings as they stand for this program now.
    virtual RegionalSettings Read() = 0;
};

}  // namespace os
