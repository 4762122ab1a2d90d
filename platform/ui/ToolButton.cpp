#include "platform/ui/ToolButton.h"

#include <QFile>
#include <QKeyEvent>
#include <QPainter>

#include "platform/ui/Application.h"
#include "platform/ui/Hint.h"
#include "platform/ui/SharpPixmap.h"

namespace ui {
namespace {

// The 16 x 16 picture with its drawn 2x and 3x versions, where they exist: a high-resolution
// screen gets sharp pixels instead of the small picture smoothed up. Qt's own lookup of "@2x"
// files goes by the application's scale only, not by the screen the button is on.
QIcon SharpIcon(const QString& path) {
    QIcon icon(path);
    for (const int n : {2, 3})
        if (const QString larger = AtScalePath(path, n); QFile::exists(larger))
            icon.addFile(larger, QSize(16 * n, 16 * n));
    return icon;
}

}  // namespace

ToolButton::ToolButton(QWidget* parent, int x, int y, int width, const QString& iconPath,
                       const QString& hint)
    : QToolButton(parent) {
    setGeometry(x, y, width, 25);
    setAutoRaise(true);
    setIcon(SharpIcon(iconPath));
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
