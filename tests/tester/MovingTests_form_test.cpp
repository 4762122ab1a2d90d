// The six moving tests in the tester window: start, pause, resume and return for each, the
// window's lines not kept across repaints, and a moving test resumed from the panel.

#include <QApplication>
#include <QPaintEvent>
#include <QRect>

#include "platform/ui/Timer.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/LiveCanvas.h"
#include "tests/tester/TesterFixture.h"

namespace {

using namespace widgets;
using namespace tester_forms;

// What a moving test may change: the surface's settings, the window's canvas, linePos.
struct Snapshot {
    FillSettings settings;
    std::vector<std::uint32_t> canvas;
    int linePos;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(TesterWindow& t) {
    return {t.surface->Settings(), t.Canvas->Pixels().pixels, t.linePos};
}

// Pixels of `colour` on the window's canvas within `area` (all of it when empty).
int Count(TesterWindow& t, Rgb colour, QRect area = {}) {
    const Picture& p = t.Canvas->Pixels();
    if (area.isNull()) area = QRect(0, 0, p.width, p.height);
    area &= QRect(0, 0, p.width, p.height);
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += p.ColorAt(x, y) == colour;
    return n;
}

bool AllWhite(TesterWindow& t, QRect area = {}) {
    const QRect all(0, 0, t.Canvas->Pixels().width, t.Canvas->Pixels().height);
    const QRect r = area.isNull() ? all : area & all;
    return Count(t, clWhite, r) == r.width() * r.height();
}

class MovingTest : public TesterTest {
  protected:
    void SetUp() override {
        TesterTest::SetUp();
        const auto second = static_cast<std::uint32_t>(fake.clock.now / 1000);
        fake.random.sequences = {{1, {10, 20, 200, 30, 40, 50}}, {second, {3}}};
    }
    QString BalloonText() { return Tester().balloon->Balloon()->Text(); }
};

struct Case {
    const char* name;
    PictureButton* TesterWindow::*button;
    bool onWindow;
    int interval;
    bool resetsLinePos;
    Qt::MouseButton start, back;
};

// Each test: started with the left or middle button it hides the panel (and, for the line
// tests, the surface), sets its interval and runs; a right press pauses it where it stands and
// the next right press resumes it with its interval and state; a left or middle press returns.
TEST_F(MovingTest, StartPauseResumeAndReturn) {
    const Case cases[] = {
        {"contrast swap", &TesterWindow::contrastSwapButton, false, 500, false, Qt::LeftButton,
         Qt::LeftButton},
        {"colour flash", &TesterWindow::colourFlashButton, false, 1000, false, Qt::MiddleButton,
         Qt::LeftButton},
        {"colour grid", &TesterWindow::colourCrossButton, false, 1000, false, Qt::LeftButton,
         Qt::MiddleButton},
        {"crossing lines", &TesterWindow::crossLinesButton, true, 1000, false, Qt::LeftButton,
         Qt::LeftButton},
        {"vertical sweep", &TesterWindow::verticalSweepButton, true, 1, true, Qt::LeftButton,
         Qt::MiddleButton},
        {"horizontal sweep", &TesterWindow::horizontalSweepButton, true, 1, true, Qt::MiddleButton,
         Qt::LeftButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tester.reset();
        TesterWindow& t = Tester();
        t.linePos = 77;
        Press(t.*c.button, c.start);
        ASSERT_FALSE(InPanel());
        EXPECT_EQ(t.surface->isHidden(), c.onWindow);
        EXPECT_TRUE(t.movingTest);
        EXPECT_TRUE(t.tickTimer->Enabled());
        EXPECT_EQ(t.tickTimer->Interval(), c.interval);
        EXPECT_EQ(t.linePos, c.resetsLinePos ? 0 : 77);
        if (c.onWindow) {
            EXPECT_TRUE(AllWhite(t));  // the bare white window until the first tick
        } else {
            // Until the first tick: the panel look over the whole screen, without caption.
            EXPECT_EQ(t.surface->geometry(), QRect(0, 0, 1024, 768));
            FillSettings stretched = CreationLook();
            stretched.Caption.clear();
            EXPECT_TRUE(Shows(t, stretched));
        }

        const Snapshot before = Take(t);
        for (int i = 0; i < 3; ++i) t.tickTimer->Tick();
        const Snapshot running = Take(t);
        EXPECT_FALSE(running == before) << "the ticks changed nothing";

        QWidget* screen = c.onWindow ? static_cast<QWidget*>(&t) : t.surface;
        const QPoint at(700, 100);
        Press(screen, Qt::RightButton, at);
        EXPECT_FALSE(t.tickTimer->Enabled());
        EXPECT_EQ(BalloonText(), QStringLiteral(">>暂停检测！<<"));
        EXPECT_EQ(t.balloon->Balloon()->Point(), at);
        Press(screen, Qt::LeftButton, at);  // only closes the balloon
        EXPECT_FALSE(t.balloon->Visible());
        EXPECT_FALSE(InPanel());
        EXPECT_FALSE(t.tickTimer->Enabled());

        Press(screen, Qt::RightButton, at);
        EXPECT_TRUE(t.tickTimer->Enabled());
        EXPECT_EQ(BalloonText(), QStringLiteral(">>继续检测！<<"));
        EXPECT_EQ(t.tickTimer->Interval(), c.interval);
        EXPECT_TRUE(Take(t) == running);
        Press(screen, Qt::RightButton, at);  // closes the balloon, the test runs on
        EXPECT_TRUE(t.tickTimer->Enabled());
        t.tickTimer->Tick();
        if (c.resetsLinePos) {
            EXPECT_EQ(t.linePos, 4);
        }

        Press(screen, c.back, at);
        EXPECT_TRUE(InPanel());
        EXPECT_TRUE(t.surface->isVisible());
        EXPECT_EQ(t.surface->geometry(), QRect(0, 0, 1024, 629));
        EXPECT_FALSE(t.tickTimer->Enabled());
        EXPECT_EQ(t.tickTimer->Interval(), 1000);
        EXPECT_TRUE(Shows(t, ReturnLook()));
        EXPECT_TRUE(t.movingTest);
    }
}

// The surface tests' first ticks on the tester: white on the left, then black; the colour
// picked for the second from the generator.
TEST_F(MovingTest, SurfaceTicksChangeTheWholeScreen) {
    TesterWindow& t = Tester();
    Press(t.contrastSwapButton, Qt::LeftButton);
    t.tickTimer->Tick();
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(511, 700), clWhite);
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(512, 700), clBlack);
    t.tickTimer->Tick();
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(511, 700), clBlack);
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(512, 700), clWhite);

    Press(t.surface, Qt::LeftButton);
    Press(t.colourFlashButton, Qt::LeftButton);
    t.tickTimer->Tick();
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(1023, 767), 0x00FFFF00u);  // FlashColors[3]
}

// A closing balloon uncovers the bare window: white where it was, the lines elsewhere kept.
TEST_F(MovingTest, ClosingBalloonOverAWindowTestLeavesWhite) {
    TesterWindow& t = Tester();
    Press(t.crossLinesButton, Qt::LeftButton);
    t.tickTimer->Tick();
    const Rgb colour = 10 + 256 * 20 + 65536 * 200;
    ASSERT_EQ(t.Canvas->Pixels().ColorAt(400, 300), colour);

    Press(&t, Qt::RightButton, QPoint(400, 300));  // pauses; the balloon covers the line
    ASSERT_TRUE(t.balloon->Visible());
    const QRect covered = t.balloon->Balloon()->geometry();
    const int total = Count(t, colour), underneath = Count(t, colour, covered);
    ASSERT_GT(underneath, 10);
    QApplication::processEvents();

    Press(&t, Qt::LeftButton, QPoint(400, 300));  // closes it
    QApplication::processEvents();
    EXPECT_FALSE(t.balloon->Visible());
    EXPECT_TRUE(AllWhite(t, covered));
    EXPECT_EQ(Count(t, colour), total - underneath);
    EXPECT_FALSE(t.tickTimer->Enabled());
}

// Records the regions the window repaints.
class PaintLog : public QObject {
  public:
    explicit PaintLog(QWidget* w) { w->installEventFilter(this); }
    QRegion painted;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// A sweep tick repaints its two one-pixel lines and nothing else.
TEST_F(MovingTest, SweepTickRepaintsOnlyItsTwoLines) {
    TesterWindow& t = Tester();
    Press(t.verticalSweepButton, Qt::LeftButton);
    t.tickTimer->SetEnabled(false);  // ticks by hand only
    QApplication::processEvents();
    t.linePos = 300;
    PaintLog log(&t);
    t.tickTimer->Tick();
    QApplication::processEvents();
    EXPECT_EQ(log.painted, QRegion(300, 0, 2, 768));

    Press(&t, Qt::LeftButton, QPoint(5, 5));  // back to the panel
    Press(t.horizontalSweepButton, Qt::LeftButton);
    t.tickTimer->SetEnabled(false);
    QApplication::processEvents();
    log.painted = QRegion();
    t.tickTimer->Tick();
    QApplication::processEvents();
    EXPECT_EQ(log.painted, QRegion(0, 0, 1024, 2));
}

// A tick that stands for several intervals (a late wake-up) moves the line once for each and
// repaints only where the line was and where it is now.
TEST_F(MovingTest, ALateSweepTickCatchesUpAndRepaintsOnlyTheLinesEnds) {
    TesterWindow& t = Tester();
    Press(t.verticalSweepButton, Qt::LeftButton);
    t.tickTimer->SetEnabled(false);  // ticks by hand only
    t.linePos = 300;
    t.tickTimer->Tick();
    QApplication::processEvents();
    PaintLog log(&t);
    t.tickTimer->Tick(5);
    QApplication::processEvents();
    EXPECT_EQ(t.linePos, 306);
    EXPECT_EQ(log.painted, QRegion(301, 0, 1, 768) + QRegion(305, 0, 2, 768));
    EXPECT_EQ(Count(t, clRed), 768);
    EXPECT_EQ(Count(t, clRed, QRect(306, 0, 1, 768)), 768);
}

// The window's lines are gone once it repaints for another reason: a new line test starts
// on a white window, whatever the last one drew.
TEST_F(MovingTest, WindowLinesAreNotKeptAcrossRepaints) {
    TesterWindow& t = Tester();
    Press(t.crossLinesButton, Qt::LeftButton);
    t.tickTimer->Tick();
    QApplication::processEvents();
    ASSERT_FALSE(AllWhite(t));
    Press(&t, Qt::LeftButton, QPoint(5, 5));  // back to the panel
    QApplication::processEvents();

    Press(t.verticalSweepButton, Qt::LeftButton);
    Press(&t, Qt::RightButton, QPoint(5, 5));  // paused before its first tick
    QApplication::processEvents();
    EXPECT_TRUE(AllWhite(t));
    EXPECT_EQ(t.linePos, 0);
}

// After a return, a right press on the background resumes the last tick handler, now once a
// second, above the panel; a still test started meanwhile does not stop it, the next return
// does.
TEST_F(MovingTest, RightPressAfterAReturnResumesTheLastTestAtOneSecond) {
    TesterWindow& t = Tester();
    Press(t.contrastSwapButton, Qt::LeftButton);
    t.tickTimer->Tick();
    Press(t.surface, Qt::LeftButton, QPoint(500, 300));
    ASSERT_TRUE(InPanel());
    ASSERT_EQ(t.tickTimer->Interval(), 1000);

    Press(t.surface, Qt::RightButton, QPoint(300, 200));
    EXPECT_TRUE(t.tickTimer->Enabled());
    EXPECT_EQ(t.tickTimer->Interval(), 1000);
    EXPECT_EQ(BalloonText(), QStringLiteral(">>继续检测！<<"));
    Press(t.surface, Qt::RightButton, QPoint(300, 200));  // closes the balloon
    t.tickTimer->Tick();
    EXPECT_TRUE(InPanel());
    const Picture& above = t.surface->CurrentPicture();
    EXPECT_EQ(above.height, 629);
    EXPECT_EQ(above.ColorAt(10, 10), clWhite);  // the return look gave way to the contrast
    EXPECT_EQ(above.ColorAt(1000, 10), clBlack);

    Press(t.whiteButton, Qt::LeftButton);  // the white screen
    EXPECT_FALSE(t.movingTest);
    EXPECT_TRUE(t.tickTimer->Enabled());
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(1000, 10), clWhite);
    t.tickTimer->Tick();  // the contrast swap runs on over the still picture
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(10, 10), clBlack);
    EXPECT_EQ(t.surface->CurrentPicture().ColorAt(1000, 10), clWhite);

    Press(t.surface, Qt::RightButton, QPoint(300, 200));  // a still test: any press returns
    EXPECT_TRUE(InPanel());
    EXPECT_FALSE(t.tickTimer->Enabled());
    EXPECT_FALSE(t.balloon->Visible());
}

}  // namespace
