#pragma once
// Raised text of the composite widgets: a light edge above-left, a dark one below-right, the
// face colour on top.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

namespace widgets {

inline void DrawRaisedText(QPainter& p, const QRect& area, int flags, const QString& text,
                           const QColor& dark, const QColor& face) {
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawText(area.translated(-1, -1), flags, text);
    p.setPen(dark);
    p.drawText(area.translated(1, 1), flags, text);
    p.setPen(face);
    p.drawText(area, flags, text);
}

}  // namespace widgets
