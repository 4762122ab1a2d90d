#pragma once
// The about window: the makers' lab, logo, motto and this machine's memory figures. It has no
// title bar; it is dragged by its title panel and closed by its close panel.

#include <QDialog>

#include "platform/ui/Panel.h"

class QFrame;
class QLabel;
namespace os {
class Memory;
}

// A panel with the component library's outer and inner bevels, the space between them and a
// single black border around everything.
class BevelPanel : public ui::Panel {
    Q_OBJECT
  public:
    BevelPanel(QWidget* parent, ui::Bevel outer, ui::Bevel inner, int borderWidth,
               const QString& caption = {});

    void SetBevels(ui::Bevel outer, ui::Bevel inner);
    ui::Bevel Outer() const { return outer_; }
    ui::Bevel Inner() const { return inner_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    ui::Bevel outer_;
    ui::Bevel inner_;
    int borderWidth_;
};

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    // Centred on `owner`; the memory figures are read from `memory` each time it is shown.
    AboutWindow(QWidget* owner, const os::Memory& memory);

    BevelPanel* titleBar;
    BevelPanel* body;
    QLabel* logo;
    QFrame* logoFrame;
    QLabel* programName;
    QLabel* languageLabel;
    QLabel* licenceLabel;
    QLabel* RuleLabel;
    QLabel* makerLabel;
    QLabel* mottoLabel;
    QLabel* physicalCaption;
    QLabel* physicalMemory;
    QLabel* usedCaption;
    QLabel* usedMemory;
    BevelPanel* closePanel;

    void FormShow();
    // A left press starts moving the window with the pointer; other buttons do nothing.
    void TitlePressed(Qt::MouseButton button, const QPointF& globalPos);
    void TitleDoubleClicked();
    // Any button: the close panel looks pressed, and closes on release wherever the pointer is.
    void ClosePressed(Qt::MouseButton button);
    void CloseReleased(Qt::MouseButton button);

    // True while a drag that we move ourselves is under way (the window manager offers none).
    bool Dragging() const { return dragging_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const os::Memory& memory_;
    bool dragging_ = false;
    QPoint dragOffset_;  // pointer position relative to the window's top-left corner
};
