/*
 * Keeps a device-pixel picture of a window and draws strokes into it at once. Each stroke first
 * calls Fit, so the picture matches the window's current device size. Changed then adds the
 * touched device rectangles to drawn_ and asks the window to repaint their logical cover. Paint,
 * from the window's paint event, returns every painted device pixel outside drawn_ to the ground
 * colour, clears drawn_, and copies the region from the image that shares the picture's buffer.
 */
#include "platform/widgets/LiveCanvas.h"

#include <QPainter>
#include <QWidget>

namespace widgets {

LiveCanvas::LiveCanvas(QWidget* window, Rgb ground)
    : QObject(window), window_(window), ground_(ground) {}

namespace {

// The device pixels that a logical rectangle touches, and the logical rectangle that covers a
// device one.
QRect ToDevice(const QRect& r, qreal ratio) {
    // Rounded outward to whole pixels: at ratio 1.5, logical (1,1,1,1) becomes (1.5,1.5,1.5,1.5)
    // and then device (1,1,2,2).
    return QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
        .toAlignedRect();
}
QRect ToLogical(const QRect& r, qreal ratio) {
    return QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio)
        .toAlignedRect();
}

}  // namespace

qreal LiveCanvas::Ratio() const {
    return window_->devicePixelRatioF();
}

void LiveCanvas::Fit() {
    const qreal ratio = Ratio();
    const int width = qRound(window_->width() * ratio);
    const int height = qRound(window_->height() * ratio);
    // A change of ratio alone also rebuilds, since image_ still carries the old ratio; a rebuild
    // resets to ground and drops every stroke.
    if (picture_.width == width && picture_.height == height && image_.devicePixelRatio() == ratio)
        return;
    picture_.Reset(width, height, ground_);
    picture_.fillArea = {0, 0, picture_.width, picture_.height};
    // 0xFFRRGGBB words are Qt's RGB32.
    image_ = QImage(reinterpret_cast<const uchar*>(picture_.pixels.data()), picture_.width,
                    picture_.height, picture_.width * 4, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    // Old strips describe the discarded picture, so none survive a rebuild.
    drawn_ = QRegion();
}

void LiveCanvas::MoveTo(int x, int y) {
    pen_ = {x, y};
}

void LiveCanvas::LineTo(int x, int y) {
    const Point from = pen_;
    pen_ = {x, y};
    // psClear still moves the pen, so the next LineTo starts from here.
    if (Pen.Style == PenStyle::psClear) return;
    Fit();
    Changed(DrawLine(picture_, from, pen_, Pen.Color));
}

void LiveCanvas::FillRect(Rect r, Rgb colour) {
    Fit();
    const Rect filled = widgets::FillRect(picture_, r, colour);
    if (filled.Width() > 0) Changed({filled});
}

const Picture& LiveCanvas::Pixels() {
    Fit();
    return picture_;
}

void LiveCanvas::Changed(const std::vector<Rect>& strip) {
    QRegion region;  // device pixels
    for (const Rect& r : strip) region += QRect(r.left, r.top, r.Width(), r.Height());
    drawn_ += region;
    QRegion logical;
    // Each device rectangle maps to the logical rectangle that covers it, so the repaint reaches
    // every changed pixel.
    for (const QRect& r : region) logical += ToLogical(r, Ratio());
    window_->update(logical);
}

void LiveCanvas::Paint(QPainter& painter, const QRegion& region) {
    Fit();
    const qreal ratio = image_.devicePixelRatio();
    QRegion device;
    for (const QRect& r : region) device += ToDevice(r, ratio);
    // QRect's right() and bottom() are inclusive, hence the +1 to form a half-open Rect.
    for (const QRect& r : device - drawn_)
        widgets::FillRect(picture_, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, ground_);
    // Strips that this paint did not reach lie under a child; they are no stroke's any more.
    drawn_ = QRegion();
    // Drawing each aligned device rectangle at its exact logical position maps image pixels one to
    // one, with no scaling.
    for (const QRect& r : region) {
        const QRect source = ToDevice(r, ratio);
        painter.drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                                 source.height() / ratio),
                          image_, QRectF(source));
    }
}

}  // namespace widgets
