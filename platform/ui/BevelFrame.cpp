/*
 * Draws a lowered bevel in a fixed-height widget that lets mouse events pass through to what lies
 * beneath.
 */
#include "platform/ui/BevelFrame.h"

#include <QPainter>

namespace ui {

BevelFrame::BevelFrame(QWidget* parent, BevelShape shape, int height)
    : QWidget(parent), shape_(shape) {
    setFixedHeight(height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*) {
    // Lowered: the shadow above and left of the highlight.
    const QColor shadow(0x80, 0x80, 0x80), highlight(Qt::white);
    QPainter p(this);
    const int w = width(), h = height();
    if (shape_ == BevelShape::BottomLine) {
        p.setPen(shadow);
        p.drawLine(0, h - 2, w - 1, h - 2);
        p.setPen(highlight);
        p.drawLine(0, h - 1, w - 1, h - 1);
        return;
    }
    p.setPen(shadow);
    // The shadow rectangle ends one pixel short and the white one starts one pixel in, so white
    // shows along the right and bottom edges and the shadow along the top and left.
    p.drawRect(0, 0, w - 2, h - 2);
    p.setPen(highlight);
    p.drawRect(1, 1, w - 2, h - 2);
}

}  // namespace ui
