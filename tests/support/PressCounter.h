#pragma once
// Counts left-button presses that reach a pane or any widget inside it (its scroll bar).

#include <QApplication>
#include <QEvent>
#include <QWidget>

class PressCounter : public QObject {
  public:
    explicit PressCounter(QWidget* pane) : pane_(pane) { qApp->installEventFilter(this); }
    ~PressCounter() override { qApp->removeEventFilter(this); }
    int presses = 0;
    QWidget* last = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonPress && widget &&
            (widget == pane_ || pane_->isAncestorOf(widget))) {
            ++presses;
            last = widget;
        }
        return false;
    }

  private:
    QWidget* pane_;
};
