#include "platform/widgets/FillView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "platform/ui/Application.h"
#include "platform/ui/TextPane.h"
#include "platform/widgets/RaisedText.h"

namespace widgets {

FillView::FillView(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the picture: no background erase before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FillView::SetSettings(const FillSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    setAccessibleName(QString::fromStdString(settings_.Caption));
    dirty_ = true;
    update();
}

const Picture& FillView::CurrentPicture() {
    if (dirty_) Render();
    return picture_;
}

QFont FillView::CaptionFont() const {
    QFont font = ui::PaneFont();
    font.setPixelSize(16);
    font.setBold(true);
    return font;
}

void FillView::Render() {
    // A test picture addresses the monitor's own pixels: it is rendered at device pixels,
    // whatever the scale factor, so that a one-pixel line stays one pixel of the monitor.
    const qreal ratio = devicePixelRatioF();
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    RenderFill(settings_, qRound(width() * ratio), qRound(height() * ratio),
               qRound(origin.x() * ratio), qRound(origin.y() * ratio), picture_);
    // The image shares the picture's buffer; 0xFFRRGGBB words are Qt's RGB32.
    image_ = QImage(reinterpret_cast<const uchar*>(picture_.pixels.data()), picture_.width,
                    picture_.height, picture_.width * 4, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    dirty_ = false;
}

void FillView::paintEvent(QPaintEvent* event) {
    if (dirty_ || image_.devicePixelRatio() != devicePixelRatioF()) Render();
    QPainter p(this);
    const QRect exposed = event->rect();
    const qreal ratio = image_.devicePixelRatio();
    p.drawImage(QRectF(exposed), image_,
                QRectF(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                       exposed.height() * ratio));
    if (settings_.Caption.empty()) return;
    // The caption is the panel's kind of text: it scales with the desktop.
    const Rect& a = picture_.fillArea;
    const QRect area = QRectF(a.left / ratio, a.top / ratio, a.Width() / ratio, a.Height() / ratio)
                           .toAlignedRect();
    const QString caption = QString::fromStdString(settings_.Caption);
    p.setClipRect(area);
    p.setFont(CaptionFont());
    DrawRaisedText(p, area, Qt::AlignCenter, caption, QColor(0x80, 0x80, 0x80),
                   QColor(0xFF, 0x00, 0x00));
}

void FillView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dirty_ = true;
}

void FillView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    if (OnMouseDown) ui::Dispatch([&] { OnMouseDown(button, at.x(), at.y()); });
    event->accept();
}

}  // namespace widgets
