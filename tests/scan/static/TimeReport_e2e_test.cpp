// The time and locale report of the real program on the X display, under chosen zones and
// locales, against `date` and `locale` run in the same test; and the Linux zone against `date`.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/os/TimeZone.h"
#include "platform/os/linux/LinuxProvider.h"
#include "tests/support/E2e.h"

namespace {

using namespace std::chrono_literals;

constexpr char kMainCaption[] = "TovikriziV2.00";

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, at)) parts.push_back(part);
    if (!text.empty() && text.back() == at) parts.emplace_back();  // what follows the last one
    return parts;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// Whether the time zone database has zone `name` (a ":" before it is allowed): without it the
// C library and `date` take any zone for UTC, and fixed offsets would not hold.
bool ZoneKnown(std::string name) {
    if (name.starts_with(":")) name.erase(0, 1);
    return std::filesystem::exists("/usr/share/zoneinfo/" + name);
}

// A value of `locale -k` output, without its quotes: name="value".
std::string LocaleKeyword(const std::string& output, const std::string& name) {
    for (const std::string& line : Split(output, '\n'))
        if (line.starts_with(name + "=\""))
            return line.substr(name.size() + 2, line.size() - name.size() - 3);
    return "(missing)";
}

class TimeReportE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (e2e::Run("for t in xdotool xclip date locale env; do command -v $t; done | wc -l") !=
            "5\n")
            GTEST_SKIP() << "needs xdotool, xclip, date, locale and env";
        // A copy of its own: the companion beside the built program must not start.
        vantrel = dir.Path() + "/Vantrel";
        std::filesystem::copy_file(e2e::BinDir() + "/Vantrel", vantrel);
    }

    struct Copy {
        std::vector<std::string> lines;     // the copied text, line by line
        std::time_t before = 0, after = 0;  // the report was made in between
    };

    // Starts the program in zone `tz` under locale `lang`, opens the report from the menu
    // (固态 > 时区信息..., the last item) and copies the pane as a user would: a click into the
    // text left of where the report put the pointer, select all, copy.
    Copy OpenAndCopy(const std::string& tz, const std::string& lang) {
        // Start from an empty clipboard; xclip stays behind to own it, away from our pipe.
        e2e::Run("xclip -selection clipboard -i /dev/null >/dev/null 2>&1");
        e2e::Process program("/usr/bin/env", {"-u", "LANGUAGE", "-u", "LC_ALL", "-u", "LC_TIME",
                                              "-u", "LC_NUMERIC", "-u", "LC_MONETARY", "-u",
                                              "LC_MESSAGES", "TZ=" + tz, "LANG=" + lang, vantrel});
        Copy copy;
        if (!e2e::WaitFor([] { return e2e::WindowMapped(kMainCaption); })) {
            ADD_FAILURE() << "the main window never appeared";
            return copy;
        }
        copy.before = std::time(nullptr);
        // The menu takes keys once it has grabbed the keyboard; a pick it missed is pressed
        // again.
        if (!e2e::OpenMenu(kMainCaption, "alt+j") || !e2e::PickInMenu("Up Return")) {
            ADD_FAILURE() << "the 固态 menu did not open or close";
            return copy;
        }
        std::string text;
        e2e::WaitFor(
            [&] {
                e2e::Run(
                    "xdotool mousemove_relative -- -150 0 click 1 key ctrl+a ctrl+c "
                    "mousemove_relative 150 0");
                text = e2e::Run("xclip -o -selection clipboard 2>/dev/null");
                return text.find("时差：") != std::string::npos;
            },
            60s);
        copy.after = std::time(nullptr);
        copy.lines = Split(text, '\n');
        return copy;
    }

    // Checks that lines 7, 9, 11 and 13 are what `date` writes for one instant between `before`
    // and `after`, in zone `tz`, with zone name `zone`.
    static void ExpectTimeLinesOfOneInstant(const Copy& copy, const std::string& tz,
                                            const std::string& zone) {
        ASSERT_GE(copy.lines.size(), 13u);
        const std::string shown =
            copy.lines[6] + "|" + copy.lines[8] + "|" + copy.lines[10] + "|" + copy.lines[12];
        std::string candidates;
        for (std::time_t t = copy.before; t <= copy.after; ++t) {
            const std::string at = " -d @" + std::to_string(t);
            const std::string utc =
                Trimmed(e2e::Run("LC_ALL=C date -u" + at + " '+%a %b %d %H:%M:%S %Y'"));
            const auto local =
                Split(Trimmed(e2e::Run("LC_ALL=C TZ=" + tz + " date" + at +
                                       " '+十二小时制 %p %I点%M分%S秒|二十四小时制 %H点%M分%S秒|"
                                       "%Y年%m月%d日 星期%w 是本年的第%W个星期，第%j天！'")),
                      '|');
            ASSERT_EQ(local.size(), 3u);
            const std::string expected = "格林尼治时间现在为：" + utc + "|现在是：" + zone + " " +
                                         local[0] + "|现在是：" + zone + " " + local[1] +
                                         "|今天是：" + zone + " " + local[2];
            if (expected == shown) return;
            candidates += expected + "\n";
        }
        ADD_FAILURE() << "shown:\n" << shown << "\nwhat date writes meanwhile:\n" << candidates;
    }

    // The items the C library and CLDR agree on: the designators and the decimal separator.
    static void ExpectItemsAgreeWithLocale(const Copy& copy, const std::string& lang) {
        ASSERT_EQ(copy.lines.size(), 43u);
        const std::string k =
            e2e::Run("env -u LC_ALL LANG=" + lang + " locale -k LC_TIME LC_NUMERIC 2>/dev/null");
        const auto amPm = Split(LocaleKeyword(k, "am_pm"), ';');
        ASSERT_EQ(amPm.size(), 2u) << k;
        EXPECT_EQ(copy.lines[23], "本地用来表示早上的符号：'" + amPm[0] + "'");
        EXPECT_EQ(copy.lines[25], "本地用来表示下午的符号：'" + amPm[1] + "'");
        EXPECT_EQ(copy.lines[33],
                  "本地通用十.单位分离符号：'" + LocaleKeyword(k, "decimal_point") + "'");
    }

    e2e::TempDir dir;
    std::string vantrel;
};

TEST_F(TimeReportE2e, ShanghaiUnderAChineseLocale) {
    if (!ZoneKnown("Asia/Shanghai")) GTEST_SKIP() << "no time zone database (tzdata)";
    const Copy copy = OpenAndCopy("Asia/Shanghai", "zh_CN.UTF-8");
    // 43 lines; the copy ends in the last (empty) one.
    ASSERT_EQ(copy.lines.size(), 43u) << copy.lines.size();
    EXPECT_EQ(copy.lines[1], "时区：中国标准时间");  // ICU's name in the user's language
    EXPECT_EQ(copy.lines[3], "时差：-480");
    EXPECT_EQ(copy.lines[15], "本地短时间格式是：'HH:mm:ss'");
    EXPECT_EQ(copy.lines[17], "本地短日期格式是：'yyyy/M/d'");
    EXPECT_EQ(copy.lines[42], "");
    ExpectTimeLinesOfOneInstant(copy, "Asia/Shanghai", "中国标准时间");
    if (e2e::Run("locale -a | grep -ix 'zh_CN.utf-\\?8'").empty())
        GTEST_SKIP() << "zh_CN.UTF-8 is not generated: no `locale -k` to compare the items with";
    ExpectItemsAgreeWithLocale(copy, "zh_CN.UTF-8");
}

TEST_F(TimeReportE2e, UtcUnderTheCLocale) {
    const Copy copy = OpenAndCopy("UTC", "C.UTF-8");
    ASSERT_EQ(copy.lines.size(), 43u);
    EXPECT_EQ(copy.lines[3], "时差：0");
    ASSERT_TRUE(copy.lines[1].starts_with("时区：")) << copy.lines[1];
    const std::string zone = copy.lines[1].substr(std::string("时区：").size());
    EXPECT_FALSE(zone.empty());
    ExpectTimeLinesOfOneInstant(copy, "UTC", zone);
    ExpectItemsAgreeWithLocale(copy, "C.UTF-8");
}

// The Linux zone read in this process under several TZ values, against `date`.
class LinuxTimeZoneE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    os::linux_::LinuxProvider linux_;
    os::TimeZone& zone = *linux_.Get().timeZone;

  private:
    std::optional<std::string> saved_;
};

TEST_F(LinuxTimeZoneE2e, BiasLeavesDaylightOutAndLocalTimeAgreesWithDate) {
    constexpr std::time_t kWinter = 1073287510;  // 2004-01-05 07:25:10 UTC
    constexpr std::time_t kSummer = 1625139000;  // 2021-07-01 11:30:00 UTC
    const std::vector<std::tuple<const char*, std::time_t, int>> cases = {
        {"Asia/Shanghai", kWinter, -480},
        {"Asia/Shanghai", kSummer, -480},
        {"Europe/Berlin", kWinter, -60},
        {"Europe/Berlin", kSummer, -60},
        {"America/New_York", kSummer, 300},
        {"Asia/Kolkata", kWinter, -330},
        {"UTC", kSummer, 0},
        {":Australia/Sydney", kWinter, -600},
    };
    for (const auto& [tz, t, bias] : cases)
        if (!ZoneKnown(tz)) GTEST_SKIP() << "the time zone database (tzdata) lacks " << tz;
    for (const auto& [tz, t, bias] : cases) {
        setenv("TZ", tz, 1);
        const os::ZoneInfo info = zone.Zone(t);
        EXPECT_EQ(info.biasMinutes, bias) << tz;
        EXPECT_FALSE(info.standardName.empty()) << tz;
        const os::BrokenDownTime local = zone.LocalTime(t);
        char shown[64];
        std::snprintf(shown, sizeof shown, "%04d-%02d-%02d %02d:%02d:%02d %d %03d", local.year,
                      local.month, local.day, local.hour, local.minute, local.second, local.weekday,
                      local.yearDay + 1);
        EXPECT_EQ(shown, Trimmed(e2e::Run(std::string("LC_ALL=C TZ=") + tz + " date -d @" +
                                          std::to_string(t) + " '+%Y-%m-%d %H:%M:%S %w %j'")))
            << tz;
    }
    // Daylight-saving time in Berlin's summer: local time runs two hours ahead, the bias one.
    setenv("TZ", "Europe/Berlin", 1);
    EXPECT_TRUE(zone.LocalTime(kSummer).daylight);
    EXPECT_EQ(zone.LocalTime(kSummer).hour, 13);
    EXPECT_FALSE(zone.LocalTime(kWinter).daylight);
}

TEST_F(LinuxTimeZoneE2e, AZoneWithoutANameInTheDatabaseFallsBackToWhatTheSystemKnows) {
    setenv("TZ", "XYZ-3", 1);  // a POSIX rule: three hours east, named XYZ
    const os::ZoneInfo info = zone.Zone(1073287510);
    EXPECT_EQ(info.biasMinutes, -180);
    EXPECT_EQ(info.standardName, "XYZ");
    EXPECT_EQ(zone.LocalTime(1073287510).hour, 10);
}

}  // namespace
