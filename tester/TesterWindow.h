#pragma once
// The display tester: a borderless window over the whole screen with the test surface surface
// and, along the bottom, the control panel testPanel with the still-test row, the moving-test
// row, the control buttons and the marquee. A right press on a button explains it in a
// balloon; a left or middle press acts. A press on a test picture returns to the panel; during
// a moving test the right button pauses and resumes it instead. Escape is a left press.
// From the keyboard: Tab and the arrows move between the buttons, Space and Return act as a
// left press, the menu key as a right one, and Escape on the panel closes the tester.

#include <QAbstractButton>
#include <QDialog>
#include <QPixmap>
#include <functional>
#include <span>

#include "platform/os/Provider.h"
#include "tester/MovingPictures.h"

class QLabel;
namespace widgets {
class LiveCanvas;
class FillView;
class BalloonHint;
class ScrollingText;
}  // namespace widgets
namespace ui {
class Panel;
class Timer;
}  // namespace ui

// A flat 32 x 32 button showing its glyph; it acts on the press, not the click, and tells
// which mouse button was pressed (Space and Return: the left one; the menu key or Shift+F10:
// the right one). Screen readers read its balloon text.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, int left, int top, const QString& glyph, const QString& name);
    std::function<void(Qt::MouseButton)> OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    QPixmap glyph_;
};

class TesterWindow : public QDialog {
    Q_OBJECT
  public:
    // `screen` is the screen size the window covers, read once here.
    TesterWindow(QWidget* owner, const os::Provider& provider, QSize screen);
    ~TesterWindow() override;

    widgets::FillView* surface;
    ui::Panel* testPanel;
    QLabel* stillCaption;
    QWidget* stillRule;
    QLabel* movingCaption;
    ui::Panel* controlPanel;
    widgets::ScrollingText* marquee;
    widgets::BalloonHint* balloon;
    ui::Timer* tickTimer;
    // The window's own canvas, on which the line tests draw while surface is hidden.
    widgets::LiveCanvas* Canvas;

    // Still-test row.
    PictureButton *whiteButton, *blackButton, *edgeFocusButton, *edgesButton, *contrastButton,
        *verticalStripesButton, *horizontalStripesButton, *slantButton, *crossSlantButton,
        *verticalLinesButton, *horizontalLinesButton, *gridButton;
    // Moving-test row (dotsButton is hidden for good).
    PictureButton *colourFlashButton, *colourCrossButton, *crossLinesButton, *contrastSwapButton,
        *verticalSweepButton, *horizontalSweepButton, *dotsButton;
    // Control buttons in controlPanel.
    PictureButton *settingsButton, *exitButton, *helpButton;

    bool movingTest = false;
    int screenHeight = 0;
    int screenWidth = 0;
    int linePos = 0;

    void FormCreate();
    // A press on the bare window (while surface is hidden) and on the surface; (x, y) are
    // client coordinates.
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void SurfacePressed(Qt::MouseButton button, int x, int y);
    // Escape acts as a left press on the test picture; on the panel it closes the tester. The
    // arrows move the focus between the panel's buttons.
    void FormKeyDown(int key);

    // A press on a test-picture button: the left button starts its picture, the right one
    // explains it.
    void PictureDown(PictureButton* button, Qt::MouseButton pressed);
    void SettingsDown(Qt::MouseButton button);
    void ExitDown(Qt::MouseButton button);
    void HelpDown(Qt::MouseButton button);

    // Tick handlers of the moving tests; a start handler makes one of them tickTimer's.
    void ContrastSwapTimer();
    void ColorFlashTimer();
    void ColorCrossTimer();
    void CrossLinesTimer();
    void VerticalSweepTimer();
    void HorizontalSweepTimer();

    // testPanel shown: surface above it; hidden: surface over the whole window.
    void Realign();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PictureButton* NewButton(const char* name, QWidget* parent,
                             void (TesterWindow::*handler)(Qt::MouseButton));
    // Right press: the button's balloon, true; otherwise false and the caller acts.
    bool Explained(PictureButton* button, Qt::MouseButton pressed);
    void StartStill(PictureButton* button, Qt::MouseButton pressed);
    void StartMoving(PictureButton* button, Qt::MouseButton pressed, tester::MovingPicture picture,
                     void (TesterWindow::*tick)());
    void Draw(std::span<const tester::CanvasLine> lines);
    QSize ScreenInDevicePixels() const;
    void PressOnTestScreen(Qt::MouseButton button, QPoint global, bool onBareWindow);

    os::Provider provider_;
    PictureButton* lastPressed_ = nullptr;  // gets the focus back when the panel returns
};
