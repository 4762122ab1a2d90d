/*
 * Loads numbered text files under a resource prefix into per-index line lists when constructed,
 * and serves them by index.
 */
#include "platform/widgets/ResourceTexts.h"

#include <QFile>

namespace widgets {

std::vector<std::string> SplitLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final LF leaves an empty last element, which is dropped: "a\r\nb\n" splits into "a\r",
    // "b", "" and yields "a", "b".
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    std::vector<std::string> result;
    result.reserve(lines.size());
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        result.push_back(line.toStdString());
    }
    return result;
}

ResourceTexts::ResourceTexts(const QString& resourcePrefix, int count) {
    items_.resize(count);
    for (int i = 0; i < count; ++i) {
        QFile file(resourcePrefix + QString::number(i) + QStringLiteral(".txt"));
        // A file that fails to open leaves its item empty.
        if (file.open(QIODevice::ReadOnly))
            items_[i] = SplitLines(QString::fromUtf8(file.readAll()));
    }
}

const std::vector<std::string>& ResourceTexts::Items(int index) const {
    // Static, so the returned reference outlives the call for a bad index.
    static const std::vector<std::string> empty;
    return index >= 0 && index < Count() ? items_[index] : empty;
}

}  // namespace widgets
