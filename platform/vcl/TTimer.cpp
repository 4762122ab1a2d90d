#include "platform/vcl/TTimer.h"

#include "platform/vcl/Application.h"

namespace vcl {

TTimer::TTimer(QObject* parent, int intervalMs, bool enabled) : QObject(parent) {
    // Ticks at the interval itself, down to 1 ms; the default type may move a tick by 5 % to
    // share wake-ups with other timers.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &TTimer::Tick);
    SetEnabled(enabled);
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void TTimer::SetInterval(int ms) {
    timer_.setInterval(ms);
    if (enabled_) timer_.start();  // a new interval restarts the count, as the library does
}

void TTimer::Tick() {
    Dispatch([this] {
        if (OnTimer) OnTimer();
    });
}

}  // namespace vcl
