#pragma once
// A message timer: Enabled, Interval and an OnTimer handler. Tests call Tick() by hand.

#include <QObject>
#include <QTimer>
#include <functional>

namespace vcl {

class TTimer : public QObject {
    Q_OBJECT
  public:
    TTimer(QObject* parent, int intervalMs, bool enabled);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }
    void SetInterval(int ms);

    std::function<void()> OnTimer;
    void Tick();  // runs OnTimer through the dispatch point

  private:
    QTimer timer_;
    bool enabled_ = false;
};

}  // namespace vcl
