/*
 * Turns the regional settings into LocaleItems. Each optional setting becomes its own text or
 * kUnreadItem. The three formats are converted into pictures, and the two separators are then read
 * from those pictures.
 */
#include "scan/static/LocaleItems.h"

namespace {

std::string OrUnread(const std::optional<std::string>& item) {
    return item.value_or(kUnreadItem);
}

// An absent format gives kUnreadItem at once; PictureFromQtFormat runs only on a format that was
// read.
std::string Picture(const std::optional<std::string>& qtFormat) {
    return qtFormat ? PictureFromQtFormat(*qtFormat) : kUnreadItem;
}

// The check is on qtFormat, not on `picture`, so an unread format gives kUnreadItem and
// FirstSeparator never searches the kUnreadItem text.
std::string Separator(const std::optional<std::string>& qtFormat, const std::string& picture,
                      std::string_view fallback) {
    return qtFormat ? FirstSeparator(picture, fallback) : kUnreadItem;
}

}  // namespace

LocaleItems MakeLocaleItems(const os::RegionalSettings& s) {
    LocaleItems items;
    items.timeFormat = Picture(s.longTimeFormat);
    items.shortDate = Picture(s.shortDateFormat);
    items.longDate = Picture(s.longDateFormat);
    // This runs after timeFormat is filled because it reads that picture; dateSeparator likewise
    // reads shortDate, which is set above it.
    items.timeSeparator = Separator(s.longTimeFormat, items.timeFormat, ":");
    items.am = OrUnread(s.amDesignator);
    items.pm = OrUnread(s.pmDesignator);
    items.currency = OrUnread(s.currencySymbol);
    items.thousands = OrUnread(s.groupSeparator);
    items.monetaryThousands = OrUnread(s.monetaryGroupSeparator);
    items.decimal = OrUnread(s.decimalSeparator);
    items.dateSeparator = Separator(s.shortDateFormat, items.shortDate, "/");
    // Nothing holds a list separator; Windows' own rule picks the one a number cannot hold.
    items.list = s.decimalSeparator ? (*s.decimalSeparator == "," ? ";" : ",") : kUnreadItem;
    items.negative = OrUnread(s.negativeSign);
    items.positive = OrUnread(s.positiveSign);
    // Here an unread designator becomes an empty string, unlike am and pm, which become
    // kUnreadItem.
    items.names = {s.monthNames,          s.abbreviatedMonthNames,     s.dayNames,
                   s.abbreviatedDayNames, s.amDesignator.value_or(""), s.pmDesignator.value_or("")};
    return items;
}
