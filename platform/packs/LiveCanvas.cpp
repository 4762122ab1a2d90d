/*
 * Draws strokes and fills into a Picture sized to the window and shows it through a QImage that
 * wraps the Picture's pixels. Each drawing call first fits the Picture to the window, then adds
 * the changed rectangles to drawn_ and asks the window to repaint them. Paint gives the ground
 * colour to any part of the painted region that was not drawn since the last paint, then copies
 * the image.
 */
#include "platform/packs/LiveCanvas.h"

#include <QPainter>
#include <QWidget>

namespace packs {

LiveCanvas::LiveCanvas(QWidget* window, TColor ground)
    : QObject(window), window_(window), ground_(ground) {}

void LiveCanvas::Fit() {
    // Same size keeps the pixels; otherwise image_ is rebuilt, since it wraps picture_.pixels and
    // must follow every Reset.
    if (picture_.width == window_->width() && picture_.height == window_->height()) return;
    picture_.Reset(window_->width(), window_->height(), ground_);
    picture_.fillArea = {0, 0, picture_.width, picture_.height};
    // 0xFFRRGGBB words are Qt's RGB32.
    image_ = QImage(reinterpret_cast<const uchar*>(picture_.pixels.data()), picture_.width,
                    picture_.height, picture_.width * 4, QImage::Format_RGB32);
    drawn_ = QRegion();
}

void LiveCanvas::MoveTo(int x, int y) {
    pen_ = {x, y};
}

void LiveCanvas::LineTo(int x, int y) {
    const Point from = pen_;
    pen_ = {x, y};
    // The pen still moves under a clear style; only the drawing is skipped.
    if (Pen.Style == TPenStyle::psClear) return;
    Fit();
    Changed(DrawLine(picture_, from, pen_, Pen.Color));
}

void LiveCanvas::FillRect(Rect r, TColor colour) {
    Fit();
    const Rect filled = packs::FillRect(picture_, r, colour);
    // A fill clipped to nothing asks for no repaint.
    if (filled.Width() > 0) Changed({filled});
}

const Picture& LiveCanvas::Pixels() {
    Fit();
    return picture_;
}

void LiveCanvas::Changed(const std::vector<Rect>& strip) {
    QRegion region;
    for (const Rect& r : strip) region += QRect(r.left, r.top, r.Width(), r.Height());
    drawn_ += region;
    window_->update(region);
}

void LiveCanvas::Paint(QPainter& painter, const QRegion& region) {
    Fit();
    // Only the part of the region no stroke reached is cleared, so fresh strokes survive their own
    // repaint.
    for (const QRect& r : region - drawn_)
        packs::FillRect(picture_, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, ground_);
    // Strips that this paint did not reach lie under a child; they are no stroke's any more.
    drawn_ = QRegion();
    for (const QRect& r : region) painter.drawImage(r.topLeft(), image_, r);
}

}  // namespace packs
