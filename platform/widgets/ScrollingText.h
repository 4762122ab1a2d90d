#pragma once
// A one-line marquee: the text enters at the right edge and moves left one step per tick,
// starting again once it has left at the left edge.

#include <QTimer>
#include <QWidget>

namespace widgets {

class ScrollingText : public QWidget {
    Q_OBJECT
  public:
    ScrollingText(QWidget* parent, const QString& text, int intervalMs);

    QString Text() const { return text_; }
    bool Scroll() const { return timer_.isActive(); }
    void SetScroll(bool on);

    // One step to the left (the tick's work); tests call it by hand.
    void Step();
    // Left edge of the text in the widget's coordinates.
    int TextLeft() const;

    static constexpr int kStepPixels = 3;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
    QTimer timer_;
    int offset_ = 0;  // pixels moved since the text entered
};

}  // namespace widgets
