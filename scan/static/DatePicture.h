#pragma once
// Date and time pictures in the Windows syntax (d, dd, ddd, dddd, M to MMMM, y, yy, yyyy, g,
// h, hh, H, HH, m, mm, s, ss, t, tt; an apostrophe opens literal text up to the next one, and
// '' inside it is one apostrophe, so a bare '' is empty and '''' writes one apostrophe):
// made from Qt's date-time formats, searched for their separators, and used to write a time.

#include <array>
#include <string>
#include <string_view>

#include "platform/os/TimeZone.h"

// The Windows picture of a Qt date-time format. Codes that mean the same are kept; Qt's h and
// hh, a 24-hour clock unless the format shows AM/PM, become H and HH there; AP, ap, A and a
// become tt. Windows has no time-zone or millisecond code, so t, z and zzz are left out with the
// spaces (and a bracket pair) that set them apart. Quoted text stays quoted; bare text that
// holds a Windows code letter gets quoted.
std::string PictureFromQtFormat(std::string_view qtFormat);

// The first character between two fields of `picture` that is neither a letter nor a digit
// (invisible direction marks are passed over), or `fallback` when there is none.
std::string FirstSeparator(std::string_view picture, std::string_view fallback);

// What a picture's names and designators are written with; months January first, days Sunday
// first.
struct PictureNames {
    std::array<std::string, 12> months, abbreviatedMonths;
    std::array<std::string, 7> days, abbreviatedDays;
    std::string am, pm;
};

// `time` written by `picture`. y is the last digit of the year, yy the last two, yyyy and
// longer the whole year; t is the first character of the designator, tt and longer all of it;
// g (the era) writes nothing. Any other character is copied.
std::string FormatPicture(std::string_view picture, const os::BrokenDownTime& time,
                          const PictureNames& names);
