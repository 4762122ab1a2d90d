#pragma once
// The user's fourteen regional items in the forms Windows gives them (its date and time
// pictures, separators, designators, signs), made from the regional settings.

#include <string>

#include "platform/os/Locale.h"
#include "scan/static/DatePicture.h"

// The text of an item that could not be read.
inline constexpr char kUnreadItem[] = "Hallo";

struct LocaleItems {
    std::string timeFormat;           // picture of the long time, without a time-zone field
    std::string shortDate, longDate;  // pictures
    std::string timeSeparator;        // the time picture's separator, else ":"
    std::string am, pm;
    std::string currency;
    std::string thousands, monetaryThousands;
    std::string decimal;
    std::string dateSeparator;  // the short date picture's separator, else "/"
    std::string list;           // ";" where the decimal separator is ",", else ","
    std::string negative, positive;
    PictureNames names;  // to write times and dates with the pictures above
};

// Every item the settings could not read is "Hallo", and so is an item made from one (the
// separators from their picture, the list separator from the decimal separator).
LocaleItems MakeLocaleItems(const os::RegionalSettings& settings);
