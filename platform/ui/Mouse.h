#pragma once
// The mouse pointer. Moving it goes through one replaceable mover so that tests record the
// moves instead of taking the desktop's pointer; clicks are synthetic events delivered to one
// of our own widgets, never injected into the desktop.

#include <QPoint>
#include <functional>

class QWidget;

namespace ui {

class MousePointer {
  public:
    using Mover = std::function<void(const QPoint& global)>;

    // Moves the pointer to `global` screen coordinates.
    void SetCursorPos(const QPoint& global);
    // Replaces the mover; null restores the real pointer.
    void SetMover(Mover mover) { mover_ = std::move(mover); }

  private:
    Mover mover_;
};

MousePointer& Mouse();

// Sends `count` left clicks (button down, button up) at screen point `global` to the widget of
// `pane` under that point (the pane itself or one of its parts, such as its scroll bar).
// Nothing is sent when the point lies outside the pane. Returns the widget that got them.
QWidget* ClickInside(QWidget* pane, const QPoint& global, int count);

}  // namespace ui
