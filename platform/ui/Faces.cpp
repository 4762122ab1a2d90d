#include "platform/ui/Faces.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QStringList>
#include <cstdio>

namespace ui {
namespace {

// Each stand-in draws Chinese exactly twice as wide as Latin, as the Windows face does: the
// panes count widths in those cells. "@宋体" is the same face for vertical writing; the outlook
// bar's header turns its narrow characters itself.
QStringList StandIns(const QString& face) {
    static const QStringList songti = {QStringLiteral("WenQuanYi Zen Hei Mono"),
                                       QStringLiteral("Noto Sans Mono CJK SC"),
                                       QStringLiteral("WenQuanYi Zen Hei")};
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("宋体"), songti},
        {QStringLiteral("@宋体"), songti},
    };
    return table.value(face, {face});
}

QString InstalledFamily(const QString& face) {
    static QHash<QString, QString> chosen;
    if (const auto it = chosen.constFind(face); it != chosen.cend()) return *it;
    QString family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    for (const QString& candidate : StandIns(face)) {
        if (QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    }
    chosen.insert(face, family);
    return family;
}

}  // namespace

QFont WindowsFaceFont(const QString& face, int pixelSize) {
    QFont font(InstalledFamily(face));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

void DrawChineseWithPaneFace() {
    QFont font = QApplication::font();
    const QString chinese = InstalledFamily(QStringLiteral("宋体"));
    if (font.families().contains(chinese) ||
        !QFontDatabase::writingSystems(chinese).contains(QFontDatabase::SimplifiedChinese))
        return;  // done already, or no installed face draws Chinese
    // The family the font resolves to: the theme's name may be an alias ("Sans Serif") that
    // fontconfig resolves only when it is the font's one family.
    font.setFamilies({QFontInfo(font).family(), chinese});
    QApplication::setFont(font);
}

void WarnWithoutChineseFont(const char* program) {
    if (!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty()) return;
    std::fprintf(stderr,
                 "%s: no installed font draws Chinese, so its texts show as boxes; install "
                 "fonts-wqy-zenhei (or fonts-noto-cjk).\n",
                 program);
}

}  // namespace ui
