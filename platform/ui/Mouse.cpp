/*
 * Keeps one shared mouse pointer whose moves go to a test's mover when one is set, and delivers
 * synthetic left clicks to whichever widget of a pane lies under a screen point.
 */
#include "platform/ui/Mouse.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

namespace ui {

MousePointer& Mouse() {
    // A function-local static, so every caller shares the same pointer and its mover.
    static MousePointer mouse;
    return mouse;
}

void MousePointer::SetCursorPos(const QPoint& global) {
    if (mover_) {
        mover_(global);
    } else {
        QCursor::setPos(global);
    }
}

QWidget* ClickInside(QWidget* pane, const QPoint& global, int count) {
    if (!pane) return nullptr;
    const QPoint local = pane->mapFromGlobal(global);
    if (!pane->rect().contains(local)) return nullptr;
    // childAt finds the deepest child under the point, such as a scroll bar; with none, the pane
    // itself takes the clicks.
    QWidget* target = pane->childAt(local);
    if (!target) target = pane;
    const QPointF at = target->mapFromGlobal(QPointF(global));
    for (int i = 0; i < count; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, at, QPointF(global), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        // The release reports no buttons held, since the left button is up once it is released.
        QMouseEvent release(QEvent::MouseButtonRelease, at, QPointF(global), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &release);
    }
    return target;
}

}  // namespace ui
