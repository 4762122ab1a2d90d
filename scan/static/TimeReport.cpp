/*
 * Builds the time report from facts that are read once: the zone name and bias, UTC text computed
 * with std::chrono, three local-time lines written by strftime_l in a separate C locale object,
 * and the fourteen regional items read through a table of member pointers. WriteTimeReport gathers
 * all the facts first and only then hands the finished lines to `add`.
 */
#include "scan/static/TimeReport.h"

#include <locale.h>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "platform/os/Clock.h"
#include "platform/os/Locale.h"

namespace {

// kWeekdays is indexed by c_encoding, where 0 is Sunday; kMonths is indexed by the month number
// minus 1.
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The regional items in the report's order, from line 16 on, each followed by a blank line.
constexpr std::pair<const char*, std::string LocaleItems::*> kItemLines[] = {
    {"本地短时间格式是：'", &LocaleItems::timeFormat},
    {"本地短日期格式是：'", &LocaleItems::shortDate},
    {"本地长日期格式是：'", &LocaleItems::longDate},
    {"本地时间分隔符是：'", &LocaleItems::timeSeparator},
    {"本地用来表示早上的符号：'", &LocaleItems::am},
    {"本地用来表示下午的符号：'", &LocaleItems::pm},
    {"本地通用货币符号：'", &LocaleItems::currency},
    {"本地通用千.单位：'", &LocaleItems::thousands},
    {"本地通用千.单位分离符号：'", &LocaleItems::monetaryThousands},
    {"本地通用十.单位分离符号：'", &LocaleItems::decimal},
    {"本地通用日期单位分离符号：'", &LocaleItems::dateSeparator},
    {"本地清单分离符号：'", &LocaleItems::list},
    {"本地通用负数表示符号：'", &LocaleItems::negative},
    {"本地通用正数表示符号：'", &LocaleItems::positive},
};

// The C locale as an object of its own: Qt sets the program's global locale from the
// environment, and strftime would follow that one.
locale_t CLocale() {
    // The locale is made once, on the first call, and kept for the whole program. If creation
    // fails, the static stays null and every later call throws again.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (!c) throw std::runtime_error("Cannot make the C locale");
    return c;
}

}  // namespace

std::string UtcText(std::int64_t seconds) {
    using namespace std::chrono;
    // Worked example: 1073287510 seconds floors to day 12422, which is a Monday, 2004-01-05, with
    // 26710 seconds left over, giving 07:25:10. floor rounds instants before 1970 down, so the
    // time of day never goes negative.
    const sys_seconds instant{std::chrono::seconds{seconds}};
    const sys_days day = floor<days>(instant);
    const year_month_day date{day};
    const hh_mm_ss time{instant - day};
    char text[64];
    // The final %s receives "\n", so the text ends in a line feed; %4d pads the year to at least
    // four places.
    std::snprintf(
        text, sizeof text, "%s %s %02u %02d:%02d:%02d %4d%s", kWeekdays[weekday{day}.c_encoding()],
        kMonths[static_cast<unsigned>(date.month()) - 1], static_cast<unsigned>(date.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(date.year()), "\n");
    return text;
}

std::string CStrftime(std::string_view format, const os::BrokenDownTime& time) {
    const std::tm tm = os::ToTm(time);
    // If a result did not fit, strftime_l would return 0 and the line would be empty.
    char text[256];  // room to spare: the longest of the report's formats writes 67 bytes
    // The view is copied into a std::string because strftime_l needs a null-terminated pattern,
    // and a string_view need not end in one.
    const std::string pattern(format);
    const size_t length = strftime_l(text, sizeof text, pattern.c_str(), &tm, CLocale());
    return std::string(text, length);
}

std::vector<std::string> TimeReportLines(const TimeFacts& f) {
    const std::string& zone = f.zone.standardName;
    std::vector<std::string> lines = {
        "",
        "时区：" + zone,
        "",
        "时差：" + std::to_string(f.zone.biasMinutes),
        "",
        "",
        "格林尼治时间现在为：" + UtcText(f.now),
        "",
        "现在是：" + zone + " " + CStrftime("十二小时制 %p %I点%M分%S秒", f.local),
        "",
        "现在是：" + zone + " " + CStrftime("二十四小时制 %H点%M分%S秒", f.local),
        "",
        "今天是：" + zone + " " +
            CStrftime("%Y年%m月%d日 星期%w 是本年的第%W个星期，第%j天！", f.local),
        "",
        "",
    };
    // Each label ends in an opening quote, and the item text gets its closing quote here, followed
    // by a blank line. The fifteen fixed lines plus 14 items of two lines each make 43 lines.
    for (const auto& [label, item] : kItemLines) {
        lines.push_back(label + f.items.*item + "'");
        lines.emplace_back();
    }
    return lines;
}

void WriteTimeReport(const os::Clock& clock, os::TimeZone& zone, os::Locale& locale,
                     const std::function<void(const std::string&)>& add) {
    TimeFacts facts;
    // The clock is read once, so the zone and the local time both describe that same instant.
    facts.now = clock.NowSeconds();
    facts.zone = zone.Zone(facts.now);
    facts.local = zone.LocalTime(facts.now);
    facts.items = MakeLocaleItems(locale.Read());
    // All lines are built before the first `add`, so an exception from building them leaves
    // nothing written.
    for (const std::string& line : TimeReportLines(facts)) add(line);
}
