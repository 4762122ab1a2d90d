// Windows date and time pictures: made from Qt's formats, searched for separators, written.

#include "scan/static/DatePicture.h"

#include <gtest/gtest.h>

namespace {

// Checks the date-picture helpers on fixed tables: PictureFromQtFormat turns a Qt date or time
// format into a Windows-style picture, FirstSeparator finds the text between the first two fields
// of a picture, and FormatPicture writes a broken-down time through a picture with given month,
// day and AM/PM names. The first two run as parameterised tables whose case name becomes the test
// name. The FormatPicture tests check single codes, then a converted Qt format, so a conversion
// must also read back as Qt would show it.
struct ConvertCase {
    const char* name;
    const char* qt;
    const char* picture;
};

// Parameterised over ConvertCase; each row's qt field is converted and compared with its picture
// field.
class PictureFromQtFormatTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(PictureFromQtFormatTest, Converts) {
    EXPECT_EQ(PictureFromQtFormat(GetParam().qt), GetParam().picture) << GetParam().qt;
}

// The lambda turns each row's name into its test name, so names must stay unique and contain only
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureFromQtFormatTest,
    ::testing::Values(
        // Long time, short date, long date of the locales Qt gives them for.
        ConvertCase{"C_Time", "HH:mm:ss t", "HH:mm:ss"},
        ConvertCase{"C_ShortDate", "d MMM yyyy", "d MMM yyyy"},
        ConvertCase{"C_LongDate", "dddd, d MMMM yyyy", "dddd, d MMMM yyyy"},
        ConvertCase{"en_US_Time", "h:mm:ss AP t", "h:mm:ss tt"},
        ConvertCase{"en_US_ShortDate", "M/d/yy", "M/d/yy"},
        ConvertCase{"en_US_LongDate", "dddd, MMMM d, yyyy", "dddd, MMMM d, yyyy"},
        ConvertCase{"de_DE_Time", "HH:mm:ss t", "HH:mm:ss"},
        ConvertCase{"de_DE_ShortDate", "dd.MM.yy", "dd.MM.yy"},
        ConvertCase{"de_DE_LongDate", "dddd, d. MMMM yyyy", "dddd, d. MMMM yyyy"},
        ConvertCase{"zh_CN_Time", "t HH:mm:ss", "HH:mm:ss"},
        ConvertCase{"zh_CN_ShortDate", "yyyy/M/d", "yyyy/M/d"},
        ConvertCase{"zh_CN_LongDate", "yyyy年M月d日dddd", "yyyy年M月d日dddd"},
        // The zone goes with its spaces and brackets, not with the text before it.
        ConvertCase{"ja_JP_Time", "H時mm分ss秒 t", "H時mm分ss秒"},
        ConvertCase{"ZoneInBrackets", "Bh:mm:ss [t]", "BH:mm:ss"},
        ConvertCase{"ZoneInFullWidthBrackets", "HH:mm:ss（t）", "HH:mm:ss"},
        ConvertCase{"Milliseconds", "HH:mm:ss.zzz", "HH:mm:ss"},
        // Qt's h is a 24-hour clock unless the format shows AM/PM; Windows' h is always 12.
        ConvertCase{"HourWithoutAmPm", "h:mm", "H:mm"},
        ConvertCase{"HourWithLowerAmPm", "hh:mm ap", "hh:mm tt"},
        ConvertCase{"AmPmFirst", "AP h시 m분 s초 t", "tt h시 m분 s초"},
        ConvertCase{"SingleA", "h:mm a", "h:mm tt"},
        // Quoted text stays quoted; bare text that Windows would read as a code is quoted.
        ConvertCase{"QuotedWords", "dddd, d 'de' MMMM 'de' yyyy", "dddd, d 'de' MMMM 'de' yyyy"},
        ConvertCase{"QuotedAfterYear", "d MMMM yyyy 'г'.", "d MMMM yyyy 'г'."},
        ConvertCase{"ApostropheInQuotes", "h 'o''clock' AP", "h 'o''clock' tt"},
        ConvertCase{"BareApostrophe", "d''M", "d''''M"},
        ConvertCase{"BareEraLetter", "d g", "d 'g'"}, ConvertCase{"SingleYIsText", "M y", "M 'y'"},
        ConvertCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

struct SeparatorCase {
    const char* name;
    const char* picture;
    const char* separator;
};

// Each row gives a picture and the separator expected; "FB" is passed in and comes back whenever
// no separator is found.
class FirstSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

// "FB" is the fallback argument, so a row expecting "FB" means nothing qualified, e.g. "HH" has
// only one field.
TEST_P(FirstSeparatorTest, Finds) {
    EXPECT_EQ(FirstSeparator(GetParam().picture, "FB"), GetParam().separator) << GetParam().picture;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FirstSeparatorTest,
    ::testing::Values(SeparatorCase{"Colon", "HH:mm:ss", ":"},
                      SeparatorCase{"Slash", "yyyy/M/d", "/"},
                      SeparatorCase{"Dot", "dd.MM.yy", "."},
                      SeparatorCase{"Space", "d MMM yyyy", " "},
                      SeparatorCase{"FirstGapCounts", "h:mm:ss tt", ":"},
                      // Chinese and Japanese characters are letters: no separator at all.
                      SeparatorCase{"OnlyLetters", "yyyy年M月d日", "FB"},
                      SeparatorCase{"QuotedLetters", "yyyy'年'M'月'd'日'", "FB"},
                      SeparatorCase{"LetterThenMark", "H時mm分ss秒", "FB"},
                      SeparatorCase{"LetterBeforeMark", "d 'de' MMMM", " "},
                      // Direction marks are passed over.
                      SeparatorCase{"RightToLeftMark", "d\u200F/M\u200F/yyyy", "/"},
                      SeparatorCase{"FullWidthColon", "H：mm", "："},
                      // Text before the first field or after the last is no separator.
                      SeparatorCase{"OuterTextOnly", "-yyyy.", "FB"},
                      SeparatorCase{"OneField", "HH", "FB"}, SeparatorCase{"Empty", "", "FB"}),
    [](const auto& info) { return info.param.name; });

// The months and days are English while am and pm are Chinese; each list is read on its own, so
// the mix shows which list each code draws on.
PictureNames EnglishNames() {
    PictureNames n;
    n.months = {"January", "February", "March",     "April",   "May",      "June",
                "July",    "August",   "September", "October", "November", "December"};
    n.abbreviatedMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    n.days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Days start at Sunday, so weekday 1 picks "Monday" and 4 picks "Thursday".
    n.abbreviatedDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    n.am = "上午";
    n.pm = "下午";
    return n;
}

// Fields not set here keep their defaults; weekday counts from 0 for Sunday, matching the order of
// the day names.
os::BrokenDownTime At(int year, int month, int day, int hour, int minute, int second, int weekday) {
    os::BrokenDownTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.weekday = weekday;
    return t;
}

TEST(FormatPictureTest, WritesEachCode) {
    const PictureNames names = EnglishNames();
    const os::BrokenDownTime monday = At(2004, 1, 5, 7, 5, 9, 1);
    const os::BrokenDownTime afternoon = At(2004, 11, 25, 15, 25, 10, 4);
    const os::BrokenDownTime midnight = At(2004, 1, 5, 0, 30, 0, 1);
    // Each row is a picture, a time, and the text expected. In the midnight row, hour 0 under h
    // gives "12" with am "上午". A lone t writes only the first character of the pm text, "下". The
    // gg code writes nothing, leaving the leading space of " 2004".
    const std::vector<std::tuple<const char*, os::BrokenDownTime, const char*>> cases = {
        {"yyyy/M/d", monday, "2004/1/5"},
        {"yyyy-MM-dd", monday, "2004-01-05"},
        {"H:mm:ss", monday, "7:05:09"},
        {"HH:mm:ss", monday, "07:05:09"},
        {"hh:mm:ss tt", afternoon, "03:25:10 下午"},
        {"h:mm tt", midnight, "12:30 上午"},
        {"t", afternoon, "下"},
        {"dddd, MMMM d, yyyy", monday, "Monday, January 5, 2004"},
        {"ddd d MMM yy", afternoon, "Thu 25 Nov 04"},
        {"y", monday, "4"},
        {"'yyyy' yyyy", monday, "yyyy 2004"},
        // an apostrophe always opens quoted text: '' is empty, '''' one apostrophe
        {"d''M", monday, "51"},
        {"d''''M", monday, "5'1"},
        {"ddd',' MMM dd ''''yy", At(2002, 5, 4, 0, 0, 0, 6), "Sat, May 04 '02"},
        {"gg yyyy", monday, " 2004"},
        {"yyyy年M月d日", afternoon, "2004年11月25日"},
    };
    // The picture is streamed with a failure, so a mismatch names the row.
    for (const auto& [picture, time, text] : cases)
        EXPECT_EQ(FormatPicture(picture, time, names), text) << picture;
}

// Traced: "h:mm" has no AM/PM, so it converts to "H:mm" and hour 15 prints as "15:25". "h:mm:ss AP
// t" keeps h with tt and drops t, giving "3:25:10 下午".
TEST(FormatPictureTest, AConvertedQtFormatWritesAsQtWouldShowIt) {
    const PictureNames names = EnglishNames();
    const os::BrokenDownTime t = At(2004, 1, 5, 15, 25, 10, 1);
    EXPECT_EQ(FormatPicture(PictureFromQtFormat("h:mm:ss AP t"), t, names), "3:25:10 下午");
    EXPECT_EQ(FormatPicture(PictureFromQtFormat("h:mm"), t, names), "15:25");
    EXPECT_EQ(FormatPicture(PictureFromQtFormat("dddd, d 'de' MMMM"), t, names),
              "Monday, 5 de January");
}

// Month 13 and weekday 9 fall outside the twelve months and seven days, and the PictureNames are
// empty, so every bracket pair comes out empty instead of failing.
TEST(FormatPictureTest, MissingNamesAndOutOfRangeFieldsWriteNothing) {
    const os::BrokenDownTime t = At(2004, 13, 5, 7, 5, 9, 9);
    EXPECT_EQ(FormatPicture("[MMMM][dddd][tt]", t, PictureNames{}), "[][][]");
}

}  // namespace
