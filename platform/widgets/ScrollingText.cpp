/*
 * Draws a one-line marquee: blue field, sunken edge, lime band, with the text clipped inside. The
 * QTimer calls Step, which advances offset_, wraps it and requests a repaint; paintEvent draws the
 * text at TextLeft. SetScroll only starts or stops the timer.
 */
#include "platform/widgets/ScrollingText.h"

#include <QPainter>

#include "platform/ui/TextPane.h"

namespace widgets {

ScrollingText::ScrollingText(QWidget* parent, const QString& text, int intervalMs)
    : QWidget(parent), text_(text) {
    QFont f = ui::PaneFont();
    f.setBold(true);
    setFont(f);
    setAccessibleName(text);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &ScrollingText::Step);
}

void ScrollingText::SetScroll(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

void ScrollingText::Step() {
    offset_ += kStepPixels;
    // Once the text has left at the left edge, it enters again at the right.
    if (offset_ > width() + fontMetrics().horizontalAdvance(text_)) offset_ = 0;
    update();
}

int ScrollingText::TextLeft() const {
    // Offset 0 puts the text's left edge on the widget's right edge, just out of sight.
    return width() - offset_;
}

void ScrollingText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, QColor(0x00, 0x00, 0xFF));
    // Single-line sunken edge, then a one-pixel lime band inside it.
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    p.drawLine(r.left() + 1, r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top() + 1, r.right(), r.bottom());
    p.setPen(QColor(0x00, 0xFF, 0x00));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    // Clipping to the inside keeps the moving text off the edge and band.
    const QRect inside = r.adjusted(2, 2, -2, -2);
    p.setClipRect(inside);
    p.drawText(QRect(TextLeft(), inside.top(), fontMetrics().horizontalAdvance(text_) + 1,
                     inside.height()),
               Qt::AlignVCenter | Qt::AlignLeft, text_);
}

}  // namespace widgets
