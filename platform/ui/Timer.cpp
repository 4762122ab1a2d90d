#include "platform/ui/Timer.h"

#include <QSocketNotifier>

#include "platform/ui/Application.h"

namespace ui {

Timer::Timer(QObject* parent, int intervalMs, bool enabled) : QObject(parent) {
    // Ticks at the interval itself, down to 1 ms; the default type may move a tick by 5 % to
    // share wake-ups with other timers.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    SetEnabled(enabled);
}

Timer::~Timer() = default;

void Timer::CountWith(std::unique_ptr<os::IntervalTimer> source) {
    if (!source) return;
    timer_.stop();
    delete notifier_;
    source_ = std::move(source);
    notifier_ = new QSocketNotifier(source_->Descriptor(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Timer::SourceReadable);
    Restart();
}

void Timer::Restart() {
    if (source_) {
        if (enabled_) {
            source_->Start(timer_.interval());
        } else {
            source_->Stop();
        }
        notifier_->setEnabled(enabled_);
    } else if (enabled_) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Restart();
}

void Timer::SetInterval(int ms) {
    timer_.setInterval(ms);
    if (enabled_) Restart();  // a new interval restarts the count, as the library does
}

void Timer::SourceReadable() {
    // Every interval that ended since the last tick, so none is lost to a late wake-up.
    if (const std::uint64_t intervals = source_->TakeIntervals(); intervals > 0 && enabled_)
        Tick(intervals);
}

void Timer::Tick(std::uint64_t intervals) {
    Dispatch([this, intervals] {
        struct Standing {
            std::uint64_t& held;
            std::uint64_t before;
            ~Standing() { held = before; }
        } standing{intervals_, intervals_};
        intervals_ = intervals;
        if (OnTimer) OnTimer();
    });
}

}  // namespace ui
