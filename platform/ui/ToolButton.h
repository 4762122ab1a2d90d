#pragma once
// A flat speed button with a 16 x 16 icon, hand cursor and a hint (tooltip and status text).
// It takes the focus with Tab, shows it with a dotted frame, and Space or Return press it.

#include <QToolButton>
#include <functional>

namespace ui {

class ToolButton : public QToolButton {
    Q_OBJECT
  public:
    // Places the button at (x, y) in `parent`, 25 pixels high and `width` wide.
    ToolButton(QWidget* parent, int x, int y, int width, const QString& iconPath,
               const QString& hint);

    // The click handler; runs through the dispatch point. Empty: the click does nothing.
    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    void Click();  // runs the handler as a click would, when the button is enabled

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::function<void()> onClick_;
};

}  // namespace ui
