#include "platform/os/linux/SystemTimeZone.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <ctime>
#include <stdexcept>
#include <string>

namespace os::linux_ {
namespace {

// The language the user reads the system in: the first of the user's interface languages as Qt
// reads them (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG).
QLocale UserLanguage() {
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
}

}  // namespace

ZoneInfo SystemTimeZone::Zone(std::int64_t atSeconds) {
    tzset();  // the C library's view of TZ, for the last fallbacks
    ZoneInfo info;
    info.biasMinutes = static_cast<int>(timezone / 60);
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (zone.isValid()) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(atSeconds, Qt::UTC);
        // The standard-time offset leaves the daylight part out, in summer too.
        info.biasMinutes = -zone.standardTimeOffset(at) / 60;
        info.standardName =
            zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, UserLanguage())
                .toStdString();
        if (info.standardName.empty()) info.standardName = zone.id().toStdString();
    }
    if (info.standardName.empty() && tzname[0]) info.standardName = tzname[0];
    return info;
}

BrokenDownTime SystemTimeZone::LocalTime(std::int64_t seconds) {
    tzset();  // localtime_r need not look at TZ again by itself
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (static_cast<std::int64_t>(t) != seconds || !localtime_r(&t, &tm))
        throw std::runtime_error("Cannot convert " + std::to_string(seconds) + " to local time");
    return FromTm(tm);
}

}  // namespace os::linux_
