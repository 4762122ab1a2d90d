/*
 * Fills RegionalSettings from Qt's system locale: time and date formats, AM/PM texts, currency
 * symbol, separators, signs, and month and day names, each converted to UTF-8 text. Only the
 * monetary group separator comes from a separate locale built from LC_ALL, LC_MONETARY or LANG.
 */
#include "platform/os/linux/SystemLocale.h"

#include <QLocale>
#include <QString>

#include "platform/os/linux/EnvironmentValue.h"

namespace os::linux_ {
namespace {

// The locale of one category, chosen from the environment as Qt chooses its system locale's.
QLocale CategoryLocale(const char* category) {
    // The first non-empty value wins in the order LC_ALL, the category, LANG, and none set gives
    // the C locale. For example, an empty LC_ALL with LC_MONETARY=de_DE.UTF-8 yields a German
    // locale.
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const std::string value = EnvironmentValue(name);
        if (!value.empty()) return QLocale(QString::fromLocal8Bit(value));
    }
    return QLocale::c();
}

std::string Utf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

RegionalSettings SystemLocale::Read() {
    const QLocale user = QLocale::system();
    RegionalSettings s;
    s.longTimeFormat = Utf8(user.timeFormat(QLocale::LongFormat));
    s.shortDateFormat = Utf8(user.dateFormat(QLocale::ShortFormat));
    s.longDateFormat = Utf8(user.dateFormat(QLocale::LongFormat));
    s.amDesignator = Utf8(user.amText());
    s.pmDesignator = Utf8(user.pmText());
    s.currencySymbol = Utf8(user.currencySymbol(QLocale::CurrencySymbol));
    s.groupSeparator = Utf8(user.groupSeparator());
    // The system locale answers group separators for LC_NUMERIC only.
    s.monetaryGroupSeparator = Utf8(CategoryLocale("LC_MONETARY").groupSeparator());
    s.decimalSeparator = Utf8(user.decimalPoint());
    s.negativeSign = Utf8(user.negativeSign());
    s.positiveSign = Utf8(user.positiveSign());
    // Qt numbers months 1 to 12; each is stored at index month − 1.
    for (int month = 1; month <= 12; ++month) {
        s.monthNames[month - 1] = Utf8(user.monthName(month, QLocale::LongFormat));
        s.abbreviatedMonthNames[month - 1] = Utf8(user.monthName(month, QLocale::ShortFormat));
    }
    // Qt counts days from Monday (1) to Sunday (7).
    for (int day = 0; day < 7; ++day) {
        // Index 0 of the settings is Sunday, so day 0 maps to Qt's 7 while days 1 to 6 keep their
        // numbers.
        const int qtDay = day == 0 ? 7 : day;
        s.dayNames[day] = Utf8(user.dayName(qtDay, QLocale::LongFormat));
        s.abbreviatedDayNames[day] = Utf8(user.dayName(qtDay, QLocale::ShortFormat));
    }
    return s;
}

}  // namespace os::linux_
