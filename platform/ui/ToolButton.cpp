#include "platform/ui/ToolButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/Application.h"
#include "platform/ui/Hint.h"

namespace ui {

ToolButton::ToolButton(QWidget* parent, int x, int y, int width, const QString& iconPath,
                       const QString& hint)
    : QToolButton(parent) {
    setGeometry(x, y, width, 25);
    setAutoRaise(true);
    setIcon(QIcon(iconPath));
    setIconSize(QSize(16, 16));
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it, a click does not take the focus from the list or pane being worked on.
    setFocusPolicy(Qt::TabFocus);
    SetHint(this, hint);
    // An icon-only button names itself by its hint for screen readers.
    setAccessibleName(ShortHint(hint));
    connect(this, &QToolButton::clicked, this, [this] {
        Dispatch([this] {
            if (onClick_) onClick_();
        });
    });
}

void ToolButton::Click() {
    if (isEnabled()) click();
}

void ToolButton::keyPressEvent(QKeyEvent* event) {
    // Return presses it as Space does, as a dialog's buttons answer both.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        Click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void ToolButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!hasFocus()) return;
    // A flat button has no frame of its own to show the focus on: a dotted one, always.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

}  // namespace ui
