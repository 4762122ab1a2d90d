#pragma once
// A message timer: Enabled, Interval and an OnTimer handler. Tests call Tick() by hand.
// On the toolkit's timer a tick that comes more than an interval late is dropped; with a
// counting timer (CountWith) a late tick stands for every interval that ended, and
// Intervals() says how many.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/os/IntervalTimer.h"

class QSocketNotifier;

namespace ui {

class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject* parent, int intervalMs, bool enabled);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);

    // Ticks from `source` from now on instead of the toolkit's timer; a null source (the
    // system made none) leaves the toolkit's timer in place.
    void CountWith(std::unique_ptr<os::IntervalTimer> source);

    std::function<void()> OnTimer;
    // Runs OnTimer through the dispatch point, standing for `intervals` ended intervals.
    void Tick(std::uint64_t intervals = 1);
    // While OnTimer runs: how many intervals its tick stands for (1 unless a counting timer
    // woke late).
    std::uint64_t Intervals() const { return intervals_; }

  private:
    void Restart();
    void SourceReadable();

    QTimer timer_;  // its interval is the interval either way
    std::unique_ptr<os::IntervalTimer> source_;
    QSocketNotifier* notifier_ = nullptr;
    bool enabled_ = false;
    std::uint64_t intervals_ = 1;
};

}  // namespace ui
