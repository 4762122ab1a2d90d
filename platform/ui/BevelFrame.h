#pragma once
// A lowered bevel as the component library draws it: a framed box or a line along the bottom.

#include <QWidget>

namespace ui {

enum class BevelShape { Frame, BottomLine };

class BevelFrame : public QWidget {
    Q_OBJECT
  public:
    BevelFrame(QWidget* parent, BevelShape shape, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    BevelShape shape_;
};

}  // namespace ui
