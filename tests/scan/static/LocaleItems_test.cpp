// The fourteen regional items made from the regional settings.

#include "scan/static/LocaleItems.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeProvider.h"

namespace {

// Starts from the fake locale's settings and replaces only the long time, short date and long date
// pictures and the decimal separator, so the cases below differ in those four alone.
os::RegionalSettings Settings(const char* time, const char* shortDate, const char* longDate,
                              const char* decimal) {
    os::RegionalSettings s = os::fake::FakeLocale().settings;
    s.longTimeFormat = time;
    s.shortDateFormat = shortDate;
    s.longDateFormat = longDate;
    s.decimalSeparator = decimal;
    return s;
}

// The time picture loses its " t" token wherever it stands, and "AP" becomes "tt" (en_US: "h:mm:ss
// AP t" gives "h:mm:ss tt"). Both date pictures pass through unchanged. The date separator comes
// from the short date ("dd.MM.yy" gives "."), and the list separator is ";" when the decimal is
// "," and "," otherwise.
TEST(LocaleItemsTest, PicturesAndSeparatorsOfSeveralLocales) {
    struct Case {
        const char* name;
        os::RegionalSettings settings;
        const char *time, *shortDate, *longDate, *timeSeparator, *dateSeparator, *list;
    };
    const Case cases[] = {
        {"zh_CN", Settings("t HH:mm:ss", "yyyy/M/d", "yyyy年M月d日dddd", "."), "HH:mm:ss",
         "yyyy/M/d", "yyyy年M月d日dddd", ":", "/", ","},
        {"de_DE", Settings("HH:mm:ss t", "dd.MM.yy", "dddd, d. MMMM yyyy", ","), "HH:mm:ss",
         "dd.MM.yy", "dddd, d. MMMM yyyy", ":", ".", ";"},
        {"en_US", Settings("h:mm:ss AP t", "M/d/yy", "dddd, MMMM d, yyyy", "."), "h:mm:ss tt",
         "M/d/yy", "dddd, MMMM d, yyyy", ":", "/", ","},
        // No separator between the fields: Windows' defaults.
        {"ja_JP", Settings("H時mm分ss秒 t", "yyyy年M月d日", "yyyy年M月d日dddd", "."), "H時mm分ss秒",
         "yyyy年M月d日", "yyyy年M月d日dddd", ":", "/", ","},
    };
    for (const Case& c : cases) {
        const LocaleItems items = MakeLocaleItems(c.settings);
        EXPECT_EQ(items.timeFormat, c.time) << c.name;
        EXPECT_EQ(items.shortDate, c.shortDate) << c.name;
        EXPECT_EQ(items.longDate, c.longDate) << c.name;
        EXPECT_EQ(items.timeSeparator, c.timeSeparator) << c.name;
        EXPECT_EQ(items.dateSeparator, c.dateSeparator) << c.name;
        EXPECT_EQ(items.list, c.list) << c.name;
        // decimalSeparator is an optional string, so the item must equal the separator string
        // itself.
        EXPECT_EQ(items.decimal, *c.settings.decimalSeparator) << c.name;
    }
}

// Each row pairs one settings field with the items derived from it. The time separator follows the
// long time picture, the date separator follows the short date, and the list separator follows the
// decimal separator, so clearing one field turns exactly those items into "Hallo".
TEST(LocaleItemsTest, AnItemThatFailedIsHalloAndSoIsWhatIsMadeFromIt) {
    using Settings = os::RegionalSettings;
    using Item = std::optional<std::string> Settings::*;
    const std::vector<std::pair<Item, std::vector<std::string LocaleItems::*>>> cases = {
        {&Settings::longTimeFormat, {&LocaleItems::timeFormat, &LocaleItems::timeSeparator}},
        {&Settings::shortDateFormat, {&LocaleItems::shortDate, &LocaleItems::dateSeparator}},
        {&Settings::longDateFormat, {&LocaleItems::longDate}},
        {&Settings::amDesignator, {&LocaleItems::am}},
        {&Settings::pmDesignator, {&LocaleItems::pm}},
        {&Settings::currencySymbol, {&LocaleItems::currency}},
        {&Settings::groupSeparator, {&LocaleItems::thousands}},
        {&Settings::monetaryGroupSeparator, {&LocaleItems::monetaryThousands}},
        {&Settings::decimalSeparator, {&LocaleItems::decimal, &LocaleItems::list}},
        {&Settings::negativeSign, {&LocaleItems::negative}},
        {&Settings::positiveSign, {&LocaleItems::positive}},
    };
    // Baseline built from the unmodified settings, against which every other item is compared.
    const LocaleItems whole = MakeLocaleItems(os::fake::FakeLocale().settings);
    for (size_t i = 0; i < cases.size(); ++i) {
        os::RegionalSettings s = os::fake::FakeLocale().settings;
        // Only this one field is cleared. Each loop pass starts again from fresh fake settings, so
        // failures never accumulate.
        s.*cases[i].first = std::nullopt;
        const LocaleItems items = MakeLocaleItems(s);
        for (const auto& failed : cases[i].second) EXPECT_EQ(items.*failed, "Hallo") << i;
        // Everything else reads as before.
        int same = 0;
        // Counts which of the fourteen items still match the baseline. The count must be fourteen
        // minus the failed ones, so a field's failure reaches no item outside its row.
        for (auto member :
             {&LocaleItems::timeFormat, &LocaleItems::shortDate, &LocaleItems::longDate,
              &LocaleItems::timeSeparator, &LocaleItems::am, &LocaleItems::pm,
              &LocaleItems::currency, &LocaleItems::thousands, &LocaleItems::monetaryThousands,
              &LocaleItems::decimal, &LocaleItems::dateSeparator, &LocaleItems::list,
              &LocaleItems::negative, &LocaleItems::positive})
            same += items.*member == whole.*member;
        EXPECT_EQ(same, 14 - static_cast<int>(cases[i].second.size())) << i;
    }
}

// An empty string differs from a missing value: it is carried over as empty instead of becoming
// "Hallo".
TEST(LocaleItemsTest, AnEmptyItemStaysEmpty) {
    os::RegionalSettings s = os::fake::FakeLocale().settings;
    s.positiveSign = "";
    s.currencySymbol = "";
    const LocaleItems items = MakeLocaleItems(s);
    EXPECT_EQ(items.positive, "");
    EXPECT_EQ(items.currency, "");
}

// The fake locale's own pictures are applied to 2004-01-05 07:25:10 with weekday 1. M and d come
// out unpadded and HH, mm and ss padded, and the long date's dddd uses items.names to give 星期一 for
// weekday 1.
TEST(LocaleItemsTest, NamesWriteTheUsersShortDateAndLongTime) {
    const LocaleItems items = MakeLocaleItems(os::fake::FakeLocale().settings);
    os::BrokenDownTime t;
    t.year = 2004;
    t.month = 1;
    t.day = 5;
    t.hour = 7;
    t.minute = 25;
    t.second = 10;
    t.weekday = 1;
    EXPECT_EQ(FormatPicture(items.shortDate + " " + items.timeFormat, t, items.names),
              "2004/1/5 07:25:10");
    EXPECT_EQ(FormatPicture(items.longDate, t, items.names), "2004年1月5日星期一");
}

}  // namespace
