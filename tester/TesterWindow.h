#pragma once
// The display tester: a borderless window over the whole screen with the test surface Fiw1
// and, along the bottom, the control panel Panel2 with the still-test row, the moving-test
// row, the control buttons and the marquee. A right press on a button explains it in a
// balloon; a left or middle press acts. A press on a test picture returns to the panel; during
// a moving test the right button pauses and resumes it instead. Escape is a left press.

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
// which mouse button was pressed. Screen readers read its balloon text.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(QWidget* parent, int left, int top, const QString& glyph, const QString& name);
    std::function<void(Qt::MouseButton)> OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPixmap glyph_;
};

class TesterWindow : public QDialog {
    Q_OBJECT
  public:
    // `screen` is the screen size the window covers, read once here.
    TesterWindow(QWidget* owner, const os::Provider& provider, QSize screen);
    ~TesterWindow() override;

    widgets::FillView* Fiw1;
    ui::Panel* Panel2;
    QLabel* Label1;
    QWidget* Bevel1;
    QLabel* Label2;
    ui::Panel* Panel1;
    widgets::ScrollingText* LMDScrollText1;
    widgets::BalloonHint* Mess;
    ui::Timer* Timer1;
    // The window's own canvas, on which the line tests draw while Fiw1 is hidden.
    widgets::LiveCanvas* Canvas;

    // Still-test row.
    PictureButton *SpeedButton24, *SpeedButton23, *SpeedButton1, *SpeedButton10, *SpeedButton7,
        *SpeedButton5, *SpeedButton6, *SpeedButton2, *SpeedButton3, *SpeedButton21, *SpeedButton20,
        *SpeedButton25;
    // Moving-test row (SpeedButton19 is hidden for good).
    PictureButton *SpeedButton26, *SpeedButton27, *SpeedButton14, *SpeedButton22, *SpeedButton16,
        *SpeedButton12, *SpeedButton19;
    // Control buttons in Panel1.
    PictureButton *SpeedButton17, *SpeedButton4, *SpeedButton13;

    bool FDynamicTest = false;
    int FScreenHeight = 0;
    int FScreenWidth = 0;
    int FLinePos = 0;

    void FormCreate();
    // A press on the bare window (while Fiw1 is hidden) and on the surface; (x, y) are
    // client coordinates.
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void Fiw1MouseDown(Qt::MouseButton button, int x, int y);
    // Escape acts as a left press on the test picture; no key closes the tester.
    void FormKeyDown(int key);

    void SpeedButton24MouseDown(Qt::MouseButton button);
    void SpeedButton23MouseDown(Qt::MouseButton button);
    void SpeedButton1MouseDown(Qt::MouseButton button);
    void SpeedButton10MouseDown(Qt::MouseButton button);
    void SpeedButton7MouseDown(Qt::MouseButton button);
    void SpeedButton5MouseDown(Qt::MouseButton button);
    void SpeedButton6MouseDown(Qt::MouseButton button);
    void SpeedButton2MouseDown(Qt::MouseButton button);
    void SpeedButton3MouseDown(Qt::MouseButton button);
    void SpeedButton21MouseDown(Qt::MouseButton button);
    void SpeedButton20MouseDown(Qt::MouseButton button);
    void SpeedButton25MouseDown(Qt::MouseButton button);
    void SpeedButton26MouseDown(Qt::MouseButton button);
    void SpeedButton27MouseDown(Qt::MouseButton button);
    void SpeedButton14MouseDown(Qt::MouseButton button);
    void SpeedButton22MouseDown(Qt::MouseButton button);
    void SpeedButton16MouseDown(Qt::MouseButton button);
    void SpeedButton12MouseDown(Qt::MouseButton button);
    void SpeedButton17MouseDown(Qt::MouseButton button);
    void SpeedButton4MouseDown(Qt::MouseButton button);
    void SpeedButton13MouseDown(Qt::MouseButton button);

    // Tick handlers of the moving tests; a start handler makes one of them Timer1's.
    void ContrastSwapTimer();
    void ColorFlashTimer();
    void ColorCrossTimer();
    void CrossLinesTimer();
    void VerticalSweepTimer();
    void HorizontalSweepTimer();

    // Panel2 shown: Fiw1 above it; hidden: Fiw1 over the whole window.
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
};
