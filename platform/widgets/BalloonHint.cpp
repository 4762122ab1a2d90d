/*
 * Shows one word-wrapped message in a frameless, always-on-top balloon window that points at a
 * screen position. ShowMessage measures the text, asks PlaceBalloon for a spot on the screen,
 * stores the text and layout in the window and masks it to a rounded shape. It then installs an
 * application-wide event filter and grabs the mouse. The next press or double-click anywhere is
 * eaten by eventFilter, which hides the balloon and also eats the matching release before removing
 * itself.
 */
#include "platform/widgets/BalloonHint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/TextPane.h"
#include "platform/widgets/RaisedText.h"

namespace widgets {
namespace {

constexpr int kPadding = 8;
constexpr int kRadius = 7;
constexpr int kPointer = 7;  // the pointer's side, in the corner nearest the point

}  // namespace

BalloonWindow::BalloonWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    // Showing the balloon does not take focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void BalloonWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The 1.5 inset keeps the 2-pixel pen and the shadow, shifted by 1, inside the window.
    const QRectF body = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // Tracing shadow in the balloon colour, one pixel down and right.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0xFF, 0x00, 0x80));
    p.drawRoundedRect(body.translated(1, 1), kRadius, kRadius);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 2));
    p.setBrush(QColor(0x00, 0xFF, 0x00));
    p.drawRoundedRect(body, kRadius, kRadius);
    // The pointer: a yellow wedge in the corner that faces the point.
    const bool left = place_ == BalloonPlace::BelowRight || place_ == BalloonPlace::AboveRight;
    const bool top = place_ == BalloonPlace::BelowRight || place_ == BalloonPlace::BelowLeft;
    // The wedge starts at the window corner nearest the point; dx and dy step inward from it.
    const qreal x = left ? 0 : width(), y = top ? 0 : height();
    const qreal dx = left ? kPointer : -kPointer, dy = top ? kPointer : -kPointer;
    QPainterPath wedge;
    wedge.moveTo(x, y);
    // For BelowRight the corner is (0, 0), so the wedge is (0, 0), (14, 7), (7, 14).
    wedge.lineTo(x + 2 * dx, y + dy);
    wedge.lineTo(x + dx, y + 2 * dy);
    wedge.closeSubpath();
    p.fillPath(wedge, QColor(0xFF, 0xFF, 0x00));
    // The text is drawn without antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(font());
    DrawRaisedText(p, textRect_, Qt::TextWordWrap, text_, QColor(0x00, 0x80, 0x00),
                   QColor(0x00, 0x00, 0xFF));
}

BalloonHint::BalloonHint(QWidget* owner, QRect screen)
    : QObject(owner), balloon_(new BalloonWindow(owner)), screen_(screen) {
    balloon_->setFont(BalloonFont());
}

BalloonHint::~BalloonHint() {
    // Removes the filter when the hint is destroyed while it is still waiting for a press or
    // release.
    qApp->removeEventFilter(this);
}

QFont BalloonHint::BalloonFont() const {
    QFont f = ui::PaneFont();
    f.setBold(true);
    return f;
}

bool BalloonHint::Visible() const {
    return balloon_->isVisible();
}

void BalloonHint::ShowControlMessage(const QString& text, QWidget* control) {
    const QPoint corner = control->mapToGlobal(QPoint(0, 0));
    // A control at global (100, 200) sized 80 x 24 gives the point (140, 212).
    ShowMessage(text, corner.x() + control->width() / 2, corner.y() + control->height() / 2);
}

void BalloonHint::ShowMessage(const QString& text, int x, int y) {
    HideMessage();  // one balloon at a time
    const QFontMetrics metrics(balloon_->font());
    // On a 1920-wide screen the text wraps at 480; the max keeps the width at least 1.
    const int maxWidth = std::max(screen_.width() / 4, 1);
    const QRect textBounds =
        metrics.boundingRect(QRect(0, 0, maxWidth, 100000), Qt::TextWordWrap, text);
    // Text measuring 200 x 30 gives a 216 x 46 balloon.
    const int w = textBounds.width() + 2 * kPadding, h = textBounds.height() + 2 * kPadding;
    // Converts to half-open bounds, so right is left + width.
    const Rect screen{screen_.left(), screen_.top(), screen_.left() + screen_.width(),
                      screen_.top() + screen_.height()};
    const BalloonPlacement placed = PlaceBalloon({x, y}, w, h, screen);

    balloon_->text_ = text;
    balloon_->place_ = placed.place;
    balloon_->point_ = QPoint(x, y);
    balloon_->textRect_ = QRect(kPadding, kPadding, textBounds.width() + 1, textBounds.height());
    balloon_->setAccessibleName(text);
    balloon_->setGeometry(placed.topLeft.x, placed.topLeft.y, w, h);
    // Rounded corners without a compositor: the window itself takes the balloon's shape.
    QPainterPath shape;
    // The mask spans the whole window, and its corners are one radius larger than the painted
    // body's.
    shape.addRoundedRect(QRectF(0, 0, w, h), kRadius + 1, kRadius + 1);
    balloon_->setMask(QRegion(shape.toFillPolygon().toPolygon()));
    // Only a press that closes this balloon arms the release swallowing.
    swallowRelease_ = false;
    qApp->installEventFilter(this);
    balloon_->show();
    balloon_->raise();
    balloon_->grabMouse();  // presses outside our windows come to us too
}

void BalloonHint::HideMessage() {
    // A hidden balloon holds no grab and covers nothing, so there is nothing to undo.
    if (!balloon_->isVisible()) return;
    // Taken before hiding; a top-level window's geometry is in screen coordinates.
    const QRect covered = balloon_->geometry();
    balloon_->releaseMouse();
    balloon_->hide();
    // The window below repaints what the balloon uncovers, as under any closing window.
    if (QWidget* owner = balloon_->parentWidget()) {
        QWidget* below = owner->window();
        // The covered rectangle is mapped into the owner's window before that area is repainted.
        below->update(QRect(below->mapFromGlobal(covered.topLeft()), covered.size()));
    }
}

bool BalloonHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // While the balloon is hidden, presses pass through untouched.
            if (!balloon_->isVisible()) break;
            HideMessage();
            swallowRelease_ = true;
            // The press reaches no widget.
            return true;
        case QEvent::MouseButtonRelease:
            if (!swallowRelease_) break;
            // The first receiver (the window, else the widget) takes it; nobody else sees it.
            swallowRelease_ = false;
            // The filter stays installed from the closing press until this release.
            qApp->removeEventFilter(this);
            return true;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace widgets
