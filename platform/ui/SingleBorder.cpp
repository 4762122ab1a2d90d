#include "platform/ui/SingleBorder.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

// How long the size must stay still before the drag counts as over; short enough that the
// user sees the window settle as the button comes up.
constexpr int kSettleMs = 150;

}  // namespace

SingleBorder::SingleBorder(QWidget* window, QSize normal, std::function<bool()> buttonHeld)
    : QObject(window),
      window_(window),
      normal_(normal),
      buttonHeld_(std::move(buttonHeld)),
      timer_(new QTimer(this)) {
    timer_->setSingleShot(true);
    timer_->setInterval(kSettleMs);
    connect(timer_, &QTimer::timeout, this, &SingleBorder::Settle);
    window_->installEventFilter(this);
}

bool SingleBorder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) timer_->start();
    return false;
}

void SingleBorder::Settle() {
    timer_->stop();
    constexpr Qt::WindowStates kOwnSize =
        Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    if (window_->windowState() & kOwnSize) return;
    if (window_->size() == normal_) return;
    if (buttonHeld_ && buttonHeld_()) {
        timer_->start();  // the drag goes on
        return;
    }
    window_->resize(normal_);
}

bool SingleBorder::Waiting() const {
    return timer_->isActive();
}

}  // namespace ui
