/*
 * Finds the drawn @2x or @3x version of a picture file and loads it with a matching device pixel
 * ratio.
 */
#include "platform/ui/SharpPixmap.h"

#include <QFile>

namespace ui {

QString AtScalePath(const QString& path, int n) {
    // The extension's dot, in the file's own name only.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QStringLiteral("@%1x").arg(n);
    // A dot before the last slash belongs to a folder: "a.b/c" gives "a.b/c@2x".
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/'))) return path + suffix;
    return path.left(dot) + suffix + path.mid(dot);
}

QPixmap SharpPixmap(const QString& path, qreal ratio) {
    int chosen = 1;
    QString file = path;
    // At ratio 1 or below, the plain file loads at ratio 1.
    if (ratio > 1.0) {
        for (const int n : {2, 3}) {
            const QString larger = AtScalePath(path, n);
            if (!QFile::exists(larger)) continue;
            chosen = n;
            file = larger;
            // Ratio 2.5: @2x is kept but 2 < 2.5, so @3x replaces it if it exists.
            if (n >= ratio) break;
        }
    }
    QPixmap pixmap(file);
    pixmap.setDevicePixelRatio(chosen);
    return pixmap;
}

}  // namespace ui
