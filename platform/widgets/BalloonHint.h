#pragma once
// The balloon hint: one balloon at a time, above every window, its text at most a quarter of
// the screen wide, placed around a point by PlaceBalloon. While it shows it takes the mouse:
// the next press anywhere only closes it (and its release goes nowhere either).

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "platform/widgets/BalloonPlacement.h"

namespace widgets {

class BalloonHint;

// The balloon's window; its accessible name is its text.
class BalloonWindow : public QWidget {
    Q_OBJECT
  public:
    explicit BalloonWindow(QWidget* owner);
    QString Text() const { return text_; }
    BalloonPlace Place() const { return place_; }
    QPoint Point() const { return point_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    friend class BalloonHint;
    QString text_;
    BalloonPlace place_ = BalloonPlace::BelowRight;
    QPoint point_;
    QRect textRect_;
};

class BalloonHint : public QObject {
    Q_OBJECT
  public:
    // `owner` keeps the balloon alive; `screen` is where balloons must fit.
    BalloonHint(QWidget* owner, QRect screen);
    ~BalloonHint() override;

    // A balloon whose point is the middle of `control`.
    void ShowControlMessage(const QString& text, QWidget* control);
    // A balloon whose point is the screen position (x, y).
    void ShowMessage(const QString& text, int x, int y);
    void HideMessage();

    bool Visible() const;
    BalloonWindow* Balloon() const { return balloon_; }
    QFont BalloonFont() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    BalloonWindow* balloon_;
    QRect screen_;
    bool swallowRelease_ = false;
};

}  // namespace widgets
