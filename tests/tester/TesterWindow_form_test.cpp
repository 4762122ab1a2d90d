// The display tester window over the fake provider on a fixed 1024 x 768 screen: layout, the
// state table of panel, still test and balloons, the control buttons, and its opening from the
// main window.

#include "tester/TesterWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/FillView.h"
#include "platform/widgets/ScrollingText.h"
#include "tester/TesterGroup.h"
#include "tester/TesterPictures.h"
#include "tests/support/FormFixture.h"
#include "tests/tester/TesterFixture.h"

namespace {

using namespace widgets;
using namespace tester_forms;

// Sends the event sequence the toolkit produces for a double click: press, release, double-click,
// release, all at the widget's centre.
void DoubleClick(QWidget* w) {
    const QPoint at = w->rect().center();
    Send(w, QEvent::MouseButtonPress, Qt::LeftButton, at);
    Send(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    Send(w, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    Send(w, QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

// Delivers the key pair straight to `w` through the application, whatever widget has the focus.
void KeyClick(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

TEST_F(TesterTest, CreatedCoveringTheScreenWithThePanelBelowTheSurface) {
    TesterWindow& t = Tester();
    EXPECT_EQ(t.geometry(), QRect(0, 0, 1024, 768));
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(t.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("显示器检测小精灵"));
    EXPECT_EQ(t.screenWidth, 1024);
    EXPECT_EQ(t.screenHeight, 768);
    EXPECT_FALSE(t.movingTest);
    EXPECT_FALSE(t.tickTimer->Enabled());
    EXPECT_EQ(t.tickTimer->Interval(), 1000);
    EXPECT_TRUE(t.marquee->Scroll());

    // The surface is 629 pixels high and the panel the remaining 139, starting at y = 629, so
    // together they fill the 768 rows.
    EXPECT_EQ(t.surface->geometry(), QRect(0, 0, 1024, 629));
    EXPECT_EQ(t.testPanel->geometry(), QRect(0, 629, 1024, 139));
    EXPECT_TRUE(t.surface->Settings() == CreationLook());
    EXPECT_EQ(t.surface->accessibleName(), QStringLiteral("Orreldizavedv2.0【演示版】"));
    EXPECT_EQ(t.stillCaption->text(),
              QStringLiteral("静态检测 ( 注：进入后点击鼠标左或右键即返回！)"));
    EXPECT_EQ(t.movingCaption->text(),
              QStringLiteral("动态检测 ( 注：进入后点击鼠标左键返回，右键暂停或继续！)"));
    // QRect::right is the last pixel column, so this places the control panel's right edge two
    // pixels inside the 1024-wide panel.
    EXPECT_EQ(t.controlPanel->geometry().right(), 1024 - 2 - 1);
    EXPECT_EQ(t.marquee->geometry().bottom(), 139 - 2 - 1);

    // Every button at its catalogue place, 32 x 32, named by its balloon text.
    for (const auto& entry : tester::Buttons()) {
        // Buttons are looked up by the catalogue's object name. Control buttons must sit on the
        // control panel and all others directly on the test panel.
        auto* b = t.findChild<PictureButton*>(QLatin1String(entry.name));
        ASSERT_NE(b, nullptr) << entry.name;
        EXPECT_EQ(b->geometry(), QRect(entry.left, entry.top, 32, 32)) << entry.name;
        EXPECT_EQ(b->parentWidget(),
                  entry.kind == tester::ButtonKind::Control ? t.controlPanel : t.testPanel);
        EXPECT_EQ(b->accessibleName(), QString::fromUtf8(entry.balloon));
    }
    EXPECT_TRUE(t.dotsButton->isHidden());
    EXPECT_TRUE(t.whiteButton->isVisible());
}

TEST_F(TesterTest, MarqueeMovesLeftStepByStep) {
    TesterWindow& t = Tester();
    const int before = t.marquee->TextLeft();
    t.marquee->Step();
    t.marquee->Step();
    // Each Step moves the text left by kStepPixels, so two steps move it by twice that.
    EXPECT_EQ(t.marquee->TextLeft(), before - 2 * ScrollingText::kStepPixels);
    EXPECT_TRUE(t.marquee->Text().startsWith(
        QStringLiteral("Orrel软件：真诚为本，自由为尊！     敬请关注其它作品！")));
}

TEST_F(TesterTest, StillTestFillsTheScreenAndAnyPressReturns) {
    TesterWindow& t = Tester();
    // Every round starts from the panel. The first round leaves the creation look, and the later
    // ones the return look the previous round left behind.
    for (Qt::MouseButton back : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Press(t.edgeFocusButton, Qt::LeftButton);
        ASSERT_FALSE(InPanel());
        EXPECT_FALSE(t.movingTest);
        EXPECT_EQ(t.surface->geometry(), QRect(0, 0, 1024, 768));
        const Picture& edge = t.surface->CurrentPicture();
        EXPECT_EQ(edge.ColorAt(5, 5), clRed);
        EXPECT_EQ(edge.ColorAt(500, 400), clGray);
        EXPECT_TRUE(t.surface->Settings().Caption.empty());

        // Any of the three buttons on the full-screen picture returns. The panel then shows the
        // return look, even on the first return.
        Press(t.surface, back, QPoint(500, 400));
        EXPECT_TRUE(InPanel()) << back;
        EXPECT_TRUE(Shows(t, ReturnLook())) << back;
        EXPECT_EQ(t.surface->geometry(), QRect(0, 0, 1024, 629));
        EXPECT_FALSE(t.balloon->Visible());
    }
}

TEST_F(TesterTest, MiddlePressOnAButtonActsLikeLeft) {
    TesterWindow& t = Tester();
    Press(t.contrastButton, Qt::MiddleButton);
    EXPECT_FALSE(InPanel());
    const Picture& p = t.surface->CurrentPicture();
    // The same split at 512 as the still picture tests, proving the middle button opened the
    // contrast picture.
    EXPECT_EQ(p.ColorAt(511, 10), clWhite);
    EXPECT_EQ(p.ColorAt(512, 10), clBlack);
}

TEST_F(TesterTest, RightPressExplainsAndTheNextPressOnlyClosesTheBalloon) {
    TesterWindow& t = Tester();
    Press(t.whiteButton, Qt::RightButton);
    ASSERT_TRUE(t.balloon->Visible());
    EXPECT_EQ(t.balloon->Balloon()->Text(), QStringLiteral("坏点检测（白屏）！"));
    EXPECT_EQ(t.balloon->Balloon()->accessibleName(), QStringLiteral("坏点检测（白屏）！"));
    // Its point is the button's middle; below-right fits there.
    EXPECT_EQ(t.balloon->Balloon()->Point(), QPoint(12 + 16, 629 + 23 + 16));
    // The balloon body is placed 6 pixels right of and 1 pixel below its point: (28, 668) becomes
    // (34, 669).
    EXPECT_EQ(t.balloon->Balloon()->pos(), QPoint(28 + 6, 668 + 1));
    EXPECT_TRUE(InPanel());
    EXPECT_TRUE(t.surface->Settings() == CreationLook());

    // The next press, even a left one on a test button, only closes the balloon.
    Press(t.whiteButton, Qt::LeftButton);
    EXPECT_FALSE(t.balloon->Visible());
    EXPECT_TRUE(InPanel());
    EXPECT_TRUE(t.surface->Settings() == CreationLook());
    // The one after acts.
    Press(t.whiteButton, Qt::LeftButton);
    EXPECT_FALSE(InPanel());
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(0, 0), clWhite);
}

TEST_F(TesterTest, OneBalloonAtATimeAndLongTextsWrapAtAQuarterOfTheScreen) {
    TesterWindow& t = Tester();
    // Calls the handler directly with the right button, without mouse events, to get the long
    // explanation.
    t.SettingsDown(Qt::RightButton);
    const QString text = QStringLiteral("设置显示属性，可换不同的分辨率与颜色数进行观测！");
    EXPECT_EQ(t.balloon->Balloon()->Text(), text);
    // Wrapping keeps the body within a quarter of the screen plus 8 pixels per side. A height
    // above two font lines shows the text really broke onto several lines.
    EXPECT_LE(t.balloon->Balloon()->width(), 1024 / 4 + 2 * 8);
    EXPECT_GT(t.balloon->Balloon()->height(), 2 * QFontMetrics(t.balloon->BalloonFont()).height());
    // Near the right edge: the body lies wholly on the screen.
    const QRect body = t.balloon->Balloon()->geometry();
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(body)) << body.x() << "," << body.y();
    t.ExitDown(Qt::RightButton);
    EXPECT_EQ(t.balloon->Balloon()->Text(), QStringLiteral("退出显示器检测精灵！"));
    // The exit explanation reuses the one balloon widget, so it appears exactly once among the
    // top-level widgets.
    EXPECT_EQ(QApplication::topLevelWidgets().count(t.balloon->Balloon()), 1);
    EXPECT_TRUE(t.isVisible());  // explained, not closed
}

TEST_F(TesterTest, FirstPressOnTheBackgroundTurnsTheCreationLookIntoTheReturnLook) {
    TesterWindow& t = Tester();
    Press(t.surface, Qt::LeftButton, QPoint(300, 300));
    EXPECT_TRUE(t.surface->Settings() == ReturnLook());
    EXPECT_EQ(t.surface->accessibleName(), QStringLiteral("Tovikdizavedv2.0"));
    EXPECT_TRUE(InPanel());
    // A press on the panel's bare area is no press on the background.
    TesterWindow fresh(&Form(), fake.Get(), QSize(1024, 768));
    Show(&fresh);
    Press(fresh.testPanel, Qt::LeftButton, QPoint(700, 40));
    Press(fresh.stillCaption, Qt::LeftButton);
    EXPECT_TRUE(fresh.surface->Settings() == CreationLook());
}

TEST_F(TesterTest, ReopeningStartsFromTheCreationLook) {
    {
        // The inner scope destroys `first` before `second` exists. The picture, return look and
        // moving flag set on `first` must not reach the new window.
        TesterWindow first(&Form(), fake.Get(), QSize(1024, 768));
        first.PictureDown(first.blackButton, Qt::LeftButton);
        first.SurfacePressed(Qt::LeftButton, 10, 10);
        first.movingTest = true;
        ASSERT_TRUE(Shows(first, ReturnLook()));
    }
    TesterWindow second(&Form(), fake.Get(), QSize(1024, 768));
    EXPECT_TRUE(second.surface->Settings() == CreationLook());
    EXPECT_FALSE(second.movingTest);
    EXPECT_FALSE(second.tickTimer->Enabled());
}

// After a moving test the right button pauses and resumes on the test screen or the background.
TEST_F(TesterTest, RightPressWithAMovingTestBehindPausesAndResumes) {
    TesterWindow& t = Tester();
    int ticks = 0;
    // The counting handler later shows that returning to the panel does not drop or replace the
    // tick handler.
    t.tickTimer->OnTimer = [&ticks] { ++ticks; };
    // Sets the flag directly instead of running a moving test, which is the state a moving test
    // leaves behind.
    t.movingTest = true;  // as a moving test leaves it
    // With a moving test behind it, a right press on the surface toggles the timer. Here it
    // switches on and shows the resume balloon at the press point.
    Press(t.surface, Qt::RightButton, QPoint(200, 150));
    EXPECT_TRUE(t.tickTimer->Enabled());
    ASSERT_TRUE(t.balloon->Visible());
    EXPECT_EQ(t.balloon->Balloon()->Text(), QStringLiteral(">>继续检测！<<"));
    EXPECT_EQ(t.balloon->Balloon()->Point(), QPoint(200, 150));

    // A press that closes a balloon does not also toggle the timer.
    Press(t.surface, Qt::RightButton, QPoint(200, 150));  // only closes the balloon
    EXPECT_FALSE(t.balloon->Visible());
    EXPECT_TRUE(t.tickTimer->Enabled());

    Press(t.surface, Qt::RightButton, QPoint(210, 160));
    EXPECT_FALSE(t.tickTimer->Enabled());
    EXPECT_EQ(t.balloon->Balloon()->Text(), QStringLiteral(">>暂停检测！<<"));
    Press(t.surface, Qt::LeftButton, QPoint(210, 160));  // closes
    // A changed interval and a running timer must both be reset by the return: disabled again,
    // back at 1000. The moving flag itself survives.
    t.tickTimer->SetInterval(500);
    t.tickTimer->SetEnabled(true);
    Press(t.surface, Qt::LeftButton, QPoint(210, 160));  // returns
    EXPECT_FALSE(t.tickTimer->Enabled());
    EXPECT_EQ(t.tickTimer->Interval(), 1000);
    EXPECT_TRUE(t.movingTest);
    EXPECT_TRUE(t.surface->Settings() == ReturnLook());
    t.tickTimer->Tick();
    EXPECT_EQ(ticks, 1);  // the tick handler stays assigned

    // A still test ends the moving state; a right press then returns like a left one.
    Press(t.gridButton, Qt::LeftButton);
    EXPECT_FALSE(t.movingTest);
    Press(t.surface, Qt::RightButton);
    EXPECT_TRUE(InPanel());
    EXPECT_FALSE(t.balloon->Visible());
}

TEST_F(TesterTest, BareWindowPressShowsTheSurfaceAgain) {
    TesterWindow& t = Tester();
    // With both children hidden and the layout redone, the press lands on the window itself, which
    // restores the surface and panel.
    t.testPanel->hide();
    t.surface->hide();
    t.Realign();
    Press(&t, Qt::LeftButton, QPoint(40, 40));
    EXPECT_TRUE(t.surface->isVisible());
    EXPECT_TRUE(InPanel());
    EXPECT_TRUE(t.surface->Settings() == ReturnLook());
}

TEST_F(TesterTest, ControlButtons) {
    TesterWindow& t = Tester();
    Press(t.helpButton, Qt::LeftButton);
    // `boxes` records the message boxes the fixture intercepted. Help must show exactly one plain
    // box.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Plain);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(
        boxes[0].text,
        QStringLiteral(
            "显示器检测精灵提示您：\n\n当您在任何图标上按住鼠标右键，就会出现相关提示信息！"));

    // Display settings: nothing to start, nothing happens; otherwise the first of the table.
    Press(t.settingsButton, Qt::LeftButton);
    EXPECT_TRUE(fake.shell.started.empty());
    fake.shell.programs = {{"arandr", "/usr/bin/arandr"},
                           {"xfce4-display-settings", "/usr/bin/xfce4-display-settings"}};
    Press(t.settingsButton, Qt::MiddleButton);
    ASSERT_EQ(fake.shell.started.size(), 1u);
    EXPECT_EQ(fake.shell.started[0].path, "/usr/bin/xfce4-display-settings");
    fake.shell.programs["gnome-control-center"] = "/usr/bin/gnome-control-center";
    Press(t.settingsButton, Qt::LeftButton);
    ASSERT_EQ(fake.shell.started.size(), 2u);
    EXPECT_EQ(fake.shell.started[1].path, "/usr/bin/gnome-control-center");
    EXPECT_EQ(fake.shell.started[1].args, std::vector<std::string>{"display"});
    EXPECT_TRUE(t.isVisible());
    EXPECT_TRUE(InPanel());

    // Exit hides the tester rather than leaving it on screen.
    Press(t.exitButton, Qt::LeftButton);
    EXPECT_FALSE(t.isVisible());
}

// On the panel only Escape closes the tester; keys on the bare window do nothing else.
TEST_F(TesterTest, OnlyEscapeClosesTheTesterFromThePanel) {
    const struct {
        Qt::Key key;
        bool closes;
    } cases[] = {{Qt::Key_Return, false},
                 {Qt::Key_Space, false},
                 {Qt::Key_F5, false},
                 {Qt::Key_A, false},
                 {Qt::Key_Escape, true}};
    // Each case gets a fresh tester, so a case that closes the window cannot affect the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tester.reset();
        TesterWindow& t = Tester();
        KeyClick(&t, c.key);
        EXPECT_EQ(t.isVisible(), !c.closes);
        EXPECT_TRUE(InPanel());
        EXPECT_TRUE(t.surface->Settings() == CreationLook());
    }
}

// The panel from the keyboard: the focus starts on the first picture button, Tab and the arrows
// walk the buttons in their rows, and the last one leads back to the first.
TEST_F(TesterTest, TabAndArrowsWalkThePanelButtons) {
    TesterWindow& t = Tester();
    t.activateWindow();
    // Keyboard focus only lands once the window is active, so the test waits for activation before
    // reading the focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    const PictureButton* order[] = {t.whiteButton,
                                    t.blackButton,
                                    t.edgeFocusButton,
                                    t.edgesButton,
                                    t.contrastButton,
                                    t.verticalStripesButton,
                                    t.horizontalStripesButton,
                                    t.slantButton,
                                    t.crossSlantButton,
                                    t.verticalLinesButton,
                                    t.horizontalLinesButton,
                                    t.gridButton,
                                    t.colourFlashButton,
                                    t.colourCrossButton,
                                    t.crossLinesButton,
                                    t.contrastSwapButton,
                                    t.verticalSweepButton,
                                    t.horizontalSweepButton,
                                    t.settingsButton,
                                    t.exitButton,
                                    t.helpButton};
    const int count = static_cast<int>(std::size(order));
    ASSERT_EQ(QApplication::focusWidget(), t.whiteButton);
    // Each forward key walks the full order. `i % count` makes the step after the help button land
    // on the white button again.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Right, Qt::Key_Down}) {
        SCOPED_TRACE(key);
        t.whiteButton->setFocus(Qt::TabFocusReason);
        for (int i = 1; i <= count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(QApplication::focusWidget(), order[i % count]) << i;
        }
    }
    // One step backwards from the first button reaches the last, the help button.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        t.whiteButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t.whiteButton, key);
        EXPECT_EQ(QApplication::focusWidget(), t.helpButton);
    }
}

// Space and Return on a focused button act as a left press, the menu keys as a right one;
// Escape then returns to the panel with the focus back on the button.
TEST_F(TesterTest, KeysPressTheFocusedButton) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool picture, balloon;
    } cases[] = {{Qt::Key_Space, Qt::NoModifier, true, false},
                 {Qt::Key_Return, Qt::NoModifier, true, false},
                 {Qt::Key_Enter, Qt::KeypadModifier, true, false},
                 {Qt::Key_Menu, Qt::NoModifier, false, true},
                 {Qt::Key_F10, Qt::ShiftModifier, false, true},
                 {Qt::Key_B, Qt::NoModifier, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        tester.reset();
        TesterWindow& t = Tester();
        t.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
        t.gridButton->setFocus(Qt::TabFocusReason);
        QTest::keyClick(t.gridButton, c.key, c.modifiers);
        EXPECT_EQ(!InPanel(), c.picture);
        EXPECT_EQ(t.balloon->Visible(), c.balloon);
        if (c.picture) {
            // The expected look is the creation look with the grid picture applied, taken from the
            // catalogue by button name. `Shows` compares only the caption and pixels, so other
            // settings may differ.
            widgets::FillSettings grid = CreationLook();
            for (const tester::TesterButton& b : tester::Buttons())
                if (b.name == std::string_view("gridButton"))
                    tester::ApplyStillPicture(grid, b.still);
            EXPECT_TRUE(Shows(t, grid));
        }
        QWidget* focus = QApplication::focusWidget();
        // Escape goes to whatever has the focus, falling back to the window when nothing does.
        QTest::keyClick(focus ? focus : &t, Qt::Key_Escape);
        EXPECT_TRUE(InPanel());
        // Escape only returns from the picture or closes the balloon; on the bare panel it
        // closes the tester.
        EXPECT_EQ(t.isVisible(), c.picture || c.balloon);
        if (c.picture) {
            // Returning by Escape puts the focus back on the button that opened the picture.
            EXPECT_EQ(QApplication::focusWidget(), t.gridButton);
        }
    }
}

// What a left press on the test screen may change.
struct Outcome {
    // A snapshot of what a press may change: window open, panel shown, surface shown, balloon,
    // timer enabled, moving flag, interval, surface geometry and its settings.
    bool open, inPanel, surfaceShown, balloon, timer, dynamic;
    int interval;
    QRect surface;
    FillSettings look;
    // The defaulted comparison checks every member, including the geometry and the look.
    bool operator==(const Outcome&) const = default;
};

// Used in failure messages; geometry and look are not printed.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "open " << o.open << " panel " << o.inPanel << " surface " << o.surfaceShown
              << " balloon " << o.balloon << " timer " << o.timer << "/" << o.interval;
}

class EscapeTest : public TesterTest {
  protected:
    Outcome Take() {
        TesterWindow& t = Tester();
        return {
            t.isVisible(),          InPanel(),    !t.surface->isHidden(),  t.balloon->Visible(),
            t.tickTimer->Enabled(), t.movingTest, t.tickTimer->Interval(), t.surface->geometry(),
            t.surface->Settings()};
    }
    // Escape as the user presses it: to the control with the keyboard focus, else the window.
    void PressEscape() {
        TesterWindow& t = Tester();
        // The window's own focus widget, so a focus held elsewhere in the application does not
        // receive the key.
        QWidget* focus = t.focusWidget();
        QTest::keyClick(focus ? focus : &t, Qt::Key_Escape);
    }
    // A left press where the user sees the test picture: the surface, else the bare window.
    void PressOnPicture() {
        TesterWindow& t = Tester();
        // The cast gives both branches of the conditional the common type QWidget*.
        Press(t.surface->isHidden() ? static_cast<QWidget*>(&t) : t.surface, Qt::LeftButton,
              QPoint(300, 200));
    }
};

struct EscapeCase {
    const char* name;
    std::function<void(TesterWindow&)> start;
    bool returns;  // a left press there goes back to the panel
};

// On every test screen Escape ends where a left press ends: back on the panel, or with a
// balloon up only the balloon closed.
TEST_F(EscapeTest, ActsAsALeftPressOnTheTestScreen) {
    const EscapeCase cases[] = {
        {"still picture", [](TesterWindow& t) { Press(t.edgeFocusButton, Qt::LeftButton); }, true},
        {"moving surface", [](TesterWindow& t) { Press(t.contrastSwapButton, Qt::LeftButton); },
         true},
        {"moving lines on the bare window",
         [](TesterWindow& t) { Press(t.crossLinesButton, Qt::LeftButton); }, true},
        {"paused, its balloon up",
         [](TesterWindow& t) {
             Press(t.colourFlashButton, Qt::LeftButton);
             // The right press pauses the colour flash and raises its balloon. A left press there
             // only closes the balloon, hence `returns` is false.
             Press(t.surface, Qt::RightButton, QPoint(300, 200));
         },
         false},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs twice on fresh testers, once with a left press and once with Escape. The
        // assertion below that both starts match makes the two outcomes comparable.
        tester.reset();
        c.start(Tester());
        const Outcome before = Take();
        ASSERT_FALSE(before.inPanel);
        PressOnPicture();
        const Outcome pressed = Take();

        tester.reset();
        c.start(Tester());
        ASSERT_EQ(Take(), before);
        PressEscape();
        // Escape must leave exactly the state a left press on the picture leaves.
        EXPECT_EQ(Take(), pressed);
        EXPECT_EQ(pressed.inPanel, c.returns);
        EXPECT_FALSE(pressed.balloon);
        EXPECT_TRUE(pressed.open);
    }
}

TEST_F(EscapeTest, OnThePanelClosesTheTesterAndChangesNothingElse) {
    // Take creates the tester. Escape on the bare panel may only flip `open`; everything else
    // stays as it was.
    Outcome expected = Take();
    ASSERT_TRUE(expected.inPanel);
    ASSERT_TRUE(expected.open);
    PressEscape();
    expected.open = false;
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(Tester().surface->Settings() == CreationLook());
}

// Opening from the main window: the cube button, a double click on testerPane and the menu item.
class OpenTesterTest : public FormFixture {
  protected:
    // Runs `open`; while the tester shows modally, records what it saw and closes it.
    void OpenAndClose(const std::function<void()>& open) {
        // Fixes the screen size so the tester is laid out at 1024 x 768 whatever the real screen
        // is.
        Form().Tester->ScreenSize = [] { return QSize(1024, 768); };
        // Resets the record so a call that opens nothing leaves `opened` false.
        seen = {};
        // The zero-delay timer fires from inside the modal event loop that `open()` runs. The
        // snapshot is taken while the tester is shown, and ExitDown ends that loop.
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* t = qobject_cast<TesterWindow*>(w); t && t->isVisible()) {
                    seen.opened = true;
                    seen.modal = t->isModal();
                    seen.size = t->size();
                    seen.creationLook = t->surface->Settings() == CreationLook();
                    t->ExitDown(Qt::LeftButton);
                }
        });
        open();
        // After `open()` returns, no tester remains among the top-level widgets, so each opening
        // creates a new tester and disposes of it.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_EQ(qobject_cast<TesterWindow*>(w), nullptr);
    }
    struct {
        bool opened = false, modal = false, creationLook = false;
        QSize size;
    } seen;
};

TEST_F(OpenTesterTest, CubeButtonMemoDoubleClickAndMenuOpenAFreshTester) {
    MainWindow& form = Form();
    form.show();
    OpenAndClose([&] { form.Tester->startTesterButton->Click(); });
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.creationLook);
    EXPECT_EQ(seen.size, QSize(1024, 768));

    // The tester group must be active so the double click reaches its pane's viewport.
    form.SetActiveGroup(kTesterGroup);
    OpenAndClose([&] { DoubleClick(form.Tester->testerPane->viewport()); });
    EXPECT_TRUE(seen.opened);

    form.SetActiveGroup(kProcessGroup);
    OpenAndClose([&] { form.startTesterAction->trigger(); });
    EXPECT_TRUE(seen.opened);
    // The menu item opens the tester and also switches the main window to the tester group.
    EXPECT_EQ(form.ActiveGroup(), kTesterGroup);

    form.SetActiveGroup(kProcessGroup);
    // The tip item switches to the tester group without opening the tester.
    OpenAndClose([&] { form.testerTipAction->trigger(); });
    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(form.ActiveGroup(), kTesterGroup);
}

TEST_F(OpenTesterTest, IntroductionIndentedLinesWrapAfterTheirText) {
    // In a pane narrower than the indented tips they break inside their Chinese text, never
    // right after the indent.
    Form().show();
    Form().SetActiveGroup(kTesterGroup);
    QApplication::processEvents();
    ui::TextPane& memo = *Form().Tester->testerPane;
    // At 440 pixels the pane must hold between 40 and 79 cells, so the longest tip wraps but the
    // pane is not so narrow that every line breaks.
    memo.resize(440, memo.height());
    ASSERT_LT(memo.WidthInCells(), 79) << "the longest tip fits: nothing to show";
    ASSERT_GT(memo.WidthInCells(), 40);
    const std::vector<std::string> lines = memo.Lines();
    const auto tip = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        // The first two display lines of the tip, joined, must equal the start of its text with
        // the five-space indent, so the break falls inside the text.
        return line.starts_with("     如要检测显示器");
    });
    ASSERT_NE(tip, lines.end());
    ASSERT_NE(tip + 1, lines.end());
    EXPECT_EQ(*tip + *(tip + 1),
              "     如要检测显示器，请启动『显示器检测精灵』，可点击上面的立体方块的图标，也可");
    // A wrap that left only the indent on a line would give a line of blanks.
    for (const std::string& line : lines)
        EXPECT_TRUE(line.empty() || line.find_first_not_of(' ') != std::string::npos)
            << "a line of blanks";
}

TEST_F(OpenTesterTest, ThePaneIntroducesTheTester) {
    // Wide enough that no line wraps: the lines read back are the text's own.
    Form().show();
    // At 1600 pixels no line wraps, so each display line is a source line.
    Form().resize(1600, 600);
    QApplication::processEvents();
    const std::vector<std::string> lines = Form().Tester->testerPane->Lines();
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "  『TovikvodoV2.0』附带的『显示器检测精灵』是『OrreldizavedV2.0』部分");
    const auto tips = std::find(lines.begin(), lines.end(), "●有关提示：");
    ASSERT_NE(tips, lines.end());
    // The tips heading follows two empty lines, with text before them.
    EXPECT_EQ(*(tips - 1), "");
    EXPECT_EQ(*(tips - 2), "");
    EXPECT_NE(*(tips - 3), "");
    EXPECT_EQ(lines.back(), "●如对本软件有任何建议，请与我们联系(\"联系方法\"请看\"相关\")。");
    // Every non-empty line must be followed by an empty one, so each paragraph is a single line.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].empty() || lines[i + 1].empty()) << "no empty line after " << lines[i];
    EXPECT_EQ(Form().Tester->startTesterButton->toolTip(),
              QStringLiteral("启动『显示检测精灵』..."));
}

}  // namespace
