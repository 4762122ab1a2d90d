// The time and locale report over the scripted provider, with a fixed clock and zone.

#include "scan/static/TimeReport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "app/ReportLayout.h"
#include "platform/os/fake/FakeProvider.h"
#include "platform/text/Gbk.h"

namespace {

class TimeReportTest : public ::testing::Test {
  protected:
    std::vector<std::string> Report() {
        std::vector<std::string> lines;
        WriteTimeReport(fake.clock, fake.timeZone, fake.locale,
                        [&lines](const std::string& l) { lines.push_back(l); });
        return lines;
    }
    // Line `n` counted from 1, as the report's table counts.
    static const std::string& Line(const std::vector<std::string>& lines, size_t n) {
        return lines.at(n - 1);
    }
    // The clock at a UTC date and time, given as seconds since the epoch.
    void At(std::int64_t seconds) { fake.clock.now = seconds * 1000 + 250; }

    os::fake::FakeProvider fake;
};

TEST_F(TimeReportTest, FortyThreeLinesForShanghai) {
    At(1102044645);  // 2004-12-03 03:30:45 UTC, a Friday: 11:30:45 in Shanghai
    // The week numbers here count Monday-started weeks, with the days before the year's first
    // Monday being week 00. For Friday 3 Dec 2004, the zero-based day is 337 and the weekday is 5,
    // so (337 + 7 − 4) / 7 = 48. The day of the year is 335 + 3 = 338.
    const std::vector<std::string> expected = {
        "",
        "时区：中国标准时间",
        "",
        "时差：-480",
        "",
        "",
        "格林尼治时间现在为：Fri Dec 03 03:30:45 2004\n",
        "",
        "现在是：中国标准时间 十二小时制 AM 11点30分45秒",
        "",
        "现在是：中国标准时间 二十四小时制 11点30分45秒",
        "",
        "今天是：中国标准时间 2004年12月03日 星期5 是本年的第48个星期，第338天！",
        "",
        "",
        "本地短时间格式是：'HH:mm:ss'",
        "",
        "本地短日期格式是：'yyyy/M/d'",
        "",
        "本地长日期格式是：'yyyy年M月d日dddd'",
        "",
        "本地时间分隔符是：':'",
        "",
        "本地用来表示早上的符号：'上午'",
        "",
        "本地用来表示下午的符号：'下午'",
        "",
        "本地通用货币符号：'¥'",
        "",
        "本地通用千.单位：','",
        "",
        "本地通用千.单位分离符号：','",
        "",
        "本地通用十.单位分离符号：'.'",
        "",
        "本地通用日期单位分离符号：'/'",
        "",
        "本地清单分离符号：','",
        "",
        "本地通用负数表示符号：'-'",
        "",
        "本地通用正数表示符号：'+'",
        "",
    };
    EXPECT_EQ(Report(), expected);
}

// Each case sets the clock afresh and reruns the whole report, so one fixture serves every case.
// EXPECT with the case name keeps the loop going and names the case that fails.
TEST_F(TimeReportTest, CalendarEdgeCases) {
    // Shanghai is 8 hours ahead: each instant is the local time minus 8 hours.
    struct Case {
        const char* name;
        std::int64_t utc;
        size_t line;
        std::string text;
    };
    const Case cases[] = {
        {"SundayIsDayZero", 1136046600, 13,
         "今天是：中国标准时间 2006年01月01日 星期0 是本年的第00个星期，第001天！"},
        {"SaturdayFirstOfJanuaryIsWeekZero", 1104510600, 13,
         "今天是：中国标准时间 2005年01月01日 星期6 是本年的第00个星期，第001天！"},
        {"FirstMondayStartsWeekOne", 1104683400, 13,
         "今天是：中国标准时间 2005年01月03日 星期1 是本年的第01个星期，第003天！"},
        {"LastDayOfALeapYear", 1104424200, 13,
         "今天是：中国标准时间 2004年12月31日 星期5 是本年的第52个星期，第366天！"},
        {"HalfPastMidnightTwelveHour", 1136046600, 9,
         "现在是：中国标准时间 十二小时制 AM 12点30分00秒"},
        {"HalfPastMidnightTwentyFourHour", 1136046600, 11,
         "现在是：中国标准时间 二十四小时制 00点30分00秒"},
        {"NoonIsPm", 1136088000, 9, "现在是：中国标准时间 十二小时制 PM 12点00分00秒"},
        {"EveningTwelveHour", 1136121045, 9, "现在是：中国标准时间 十二小时制 PM 09点10分45秒"},
        // The UTC day is padded with a zero and is the day before the local one here.
        {"UtcDayBeforeTheLocalOne", 1136046600, 7,
         "格林尼治时间现在为：Sat Dec 31 16:30:00 2005\n"},
    };
    for (const Case& c : cases) {
        At(c.utc);
        EXPECT_EQ(Line(Report(), c.line), c.text) << c.name;
    }
}

TEST_F(TimeReportTest, TheProgramsOwnLocaleDoesNotReachTheTimeLines) {
    At(1136046600);  // 00:30 in Shanghai
    // The name is copied into a std::string because a later setlocale call may overwrite the
    // buffer that this pointer refers to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    // setlocale returns null for a locale the machine lacks, so chosen holds the first candidate
    // that was installed, or stays null.
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.utf8", "de_DE.UTF-8"})
        if ((chosen = std::setlocale(LC_ALL, name))) break;
    const auto lines = Report();
    // The global locale is restored before GTEST_SKIP, which returns from the test, so a skipped
    // run leaves no locale change behind for later tests.
    std::setlocale(LC_ALL, before.c_str());
    if (!chosen) GTEST_SKIP() << "no zh_CN or de_DE locale generated on this machine";
    // The expected text is the same as in CalendarEdgeCases, so the global locale must not change
    // the AM mark or the hour digits.
    EXPECT_EQ(Line(lines, 9), "现在是：中国标准时间 十二小时制 AM 12点30分00秒");
    EXPECT_EQ(Line(lines, 11), "现在是：中国标准时间 二十四小时制 00点30分00秒");
}

// The bias is in minutes and is subtracted from UTC to give local time: 300 puts the zone behind
// UTC, and −480 puts it eight hours ahead.
TEST_F(TimeReportTest, BiasAndZoneNameAsTheZoneGivesThem) {
    const std::vector<std::pair<os::ZoneInfo, std::string>> zones = {
        {{"中国标准时间", -480}, "时差：-480"},
        {{"Coordinated Universal Time", 0}, "时差：0"},
        {{"Eastern Standard Time", 300}, "时差：300"},
        {{"India Standard Time", -330}, "时差：-330"},
    };
    At(1102044645);
    for (const auto& [zone, biasLine] : zones) {
        fake.timeZone.zone = zone;
        const auto lines = Report();
        EXPECT_EQ(Line(lines, 2), "时区：" + zone.standardName);
        EXPECT_EQ(Line(lines, 4), biasLine);
        // Only the prefix is checked, because the time after it differs with each zone's bias.
        EXPECT_TRUE(Line(lines, 11).starts_with("现在是：" + zone.standardName + " 二十四小时制 "));
    }
    // Half an hour counts: 03:30:45 UTC is 09:00:45 in India.
    EXPECT_EQ(Line(Report(), 11), "现在是：India Standard Time 二十四小时制 09点00分45秒");
}

TEST_F(TimeReportTest, OneReadOfTheClockForEveryTimeLine) {
    At(1102044645);
    // The count is reset so that only this report's reads are counted.
    fake.clock.reads = 0;
    const auto lines = Report();
    // One read means the UTC line and the local lines show the same instant and cannot fall on
    // either side of a second.
    EXPECT_EQ(fake.clock.reads, 1);
    // UTC 03:30:45 and local 11:30:45 are the same instant.
    EXPECT_NE(Line(lines, 7).find("03:30:45"), std::string::npos);
    EXPECT_NE(Line(lines, 11).find("11点30分45秒"), std::string::npos);
}

TEST_F(TimeReportTest, EmptyAndFailedItems) {
    fake.locale.settings.positiveSign = "";
    fake.locale.settings.currencySymbol = std::nullopt;
    fake.locale.settings.decimalSeparator = ",";
    const auto lines = Report();
    EXPECT_EQ(Line(lines, 42), "本地通用正数表示符号：''");
    EXPECT_EQ(Line(lines, 28), "本地通用货币符号：'Hallo'");
    EXPECT_EQ(Line(lines, 34), "本地通用十.单位分离符号：','");
    // Only the decimal separator was changed to ',', yet the list separator line shows ';' instead
    // of ','.
    EXPECT_EQ(Line(lines, 38), "本地清单分离符号：';'");
}

TEST_F(TimeReportTest, TheStartupReportWritesTheUtcLineFeedBeforeItsLineEnd) {
    At(1102044645);
    const std::string bytes = ReportFileBytes(Report());
    const std::string line7 = text::gbk::FromUtf8("格林尼治时间现在为：Fri Dec 03 03:30:45 2004");
    // Line 6 (empty), line 7 with its line feed, line 8 (empty): LF CR LF ends line 7.
    EXPECT_NE(bytes.find("\r\n" + line7 + "\n\r\n\r\n"), std::string::npos);
}

TEST_F(TimeReportTest, AnInstantTheZoneCannotConvertWritesNothing) {
    fake.timeZone.error = "Cannot convert";
    std::vector<std::string> lines;
    EXPECT_THROW(WriteTimeReport(fake.clock, fake.timeZone, fake.locale,
                                 [&lines](const std::string& l) { lines.push_back(l); }),
                 std::runtime_error);
    // The throw comes before the sink is called, so a failed run writes no partial report.
    EXPECT_TRUE(lines.empty());
}

TEST(UtcTextTest, CLibraryLayout) {
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "Thu Jan 01 00:00:00 1970\n"},
        {-1, "Wed Dec 31 23:59:59 1969\n"},
        {951825600, "Tue Feb 29 12:00:00 2000\n"},
        {1073287510, "Mon Jan 05 07:25:10 2004\n"},
        {253402300799, "Fri Dec 31 23:59:59 9999\n"},
        {253402300800, "Sat Jan 01 00:00:00 10000\n"},
    };
    // Each case checks the layout: the day is zero-padded, the text ends in a newline, −1 falls on
    // the day before the epoch, and a five-digit year widens the field.
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UtcText(seconds), text) << seconds;
}

}  // namespace
