#pragma once
// A fixed single border with a maximise box under a window manager. No X hint says "may
// maximise, may not be resized by dragging": window managers drop the maximise function as
// soon as resizing is refused. So the window lets the manager resize it and, while it is not
// maximised, sets itself back to its normal size once a drag has ended.

#include <QObject>
#include <QSize>
#include <functional>

class QTimer;
class QWidget;

namespace ui {

class SingleBorder : public QObject {
    Q_OBJECT
  public:
    // Keeps `window` at `normal` outer size (client area with the menu and status bars) while
    // it is neither maximised, minimised nor full screen. `buttonHeld` tells whether a mouse
    // button is still down, i.e. whether the manager's drag goes on.
    SingleBorder(QWidget* window, QSize normal, std::function<bool()> buttonHeld);

    // Runs once the window's size has stayed still for a moment: back to the normal size, or,
    // while the drag goes on, another look later. The timer calls it; tests call it directly.
    void Settle();
    bool Waiting() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QSize normal_;
    std::function<bool()> buttonHeld_;
    QTimer* timer_;
};

}  // namespace ui
