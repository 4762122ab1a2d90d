#include "platform/vcl/TTimer.h"

#include "platform/vcl/Application.h"

namespace vcl {

TTimer::TTimer(QObject* parent, int intervalMs, bool enabled) : QObject(parent) {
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
