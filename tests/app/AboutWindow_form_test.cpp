// The about window: its figures from the memory status, opening, dragging and closing.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/AboutWindow.h"
#include "app/HelpGroup.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/process/ClassGroup.h"
#include "scan/process/ProcessGroup.h"
#include "scan/static/StaticGroup.h"
#include "tester/TesterGroup.h"
#include "tests/support/FormFixture.h"

namespace {

// One mebibyte, 2^20 bytes; the figure cases build their byte counts from it, so 4096 * kMiB is
// exactly 2^32.
constexpr uint64_t kMiB = uint64_t{1} << 20;

// Sends the event synchronously, so its handlers have run when Send returns. A release reports no
// held buttons, while a press or move reports `button` as held, so a move sent between them counts
// as a drag with that button.
void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint global) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// What one opening of the about window showed.
struct Opening {
    QString physMem, load;
    bool modal = false;
    QWidget* owner = nullptr;
    QPoint centre;
    // The QPointer turns null once the window is deleted, which is how a test sees that closing
    // freed it.
    QPointer<AboutWindow> window;
};

class AboutTest : public FormFixture {
  protected:
    // Runs `open`, which must open the about window modally; looks at it and closes it.
    Opening Open(const std::function<void()>& open) {
        // The lambda captures `seen` by reference. The timer must therefore fire before Open
        // returns, inside the event loop that the modal opening runs. If no about window is the
        // active modal widget then, `seen` keeps its defaults and the checks on it fail.
        Opening seen;
        QTimer::singleShot(0, [&seen] {
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            if (!about) return;
            // The values follow Opening's field order: physMem, load, modal, owner, centre,
            // window.
            seen = {
                about->physicalMemory->text(), about->usedMemory->text(),       about->isModal(),
                about->parentWidget(),         about->frameGeometry().center(), about};
            // Closing ends the modal loop, so `open()` can return and Open hands back what was
            // seen.
            about->close();
        });
        open();
        return seen;
    }
};

// totalPhys is in bytes and load in percent; physMem and usedMemory are the texts the two labels
// must show.
struct FigureCase {
    uint64_t totalPhys;
    uint32_t load;
    const char* physMem;
    const char* usedMemory;
};

TEST_F(AboutTest, FiguresComeFromTheMemoryStatusAtEveryOpening) {
    MainWindow& form = Form();
    // Case one is 512 * 2^20 + 2^20 - 1 bytes, about 512.99 MB, which must show as 512 MB, so the
    // figure is cut rather than rounded. Case two is 2^32 bytes, which a 32-bit count would turn
    // into 0. Case three adds 77 stray bytes that must not change the whole MB.
    const FigureCase cases[] = {
        {512 * kMiB + kMiB - 1, 0, "512 MB", "0 %"},            // whole MB, cut
        {uint64_t{4096} * kMiB, 100, "4096 MB", "100 %"},       // would wrap in 32 bits
        {uint64_t{65539} * kMiB + 77, 37, "65539 MB", "37 %"},  // a machine far above 4 GB
    };
    for (const FigureCase& c : cases) {
        // The fake status changes before each opening. Each case can only pass if the window reads
        // the status every time it opens.
        fake.memory.status.totalPhys = c.totalPhys;
        fake.memory.status.memoryLoad = c.load;
        const Opening seen = Open([&form] { form.ShowAbout(); });
        EXPECT_EQ(seen.physMem, QString::fromUtf8(c.physMem));
        EXPECT_EQ(seen.load, QString::fromUtf8(c.usedMemory));
    }
}

TEST_F(AboutTest, EveryEntryOpensItModallyOverTheMainWindowAndFreesIt) {
    MainWindow& form = Form();
    form.move(100, 80);
    form.show();
    // The about item is taken as the last action of the pane menu; the assert catches a change in
    // that menu's order.
    QAction* contextAbout = form.paneMenu->actions().last();
    ASSERT_EQ(contextAbout->text(), QStringLiteral("关于我们..."));
    const std::vector<std::function<void()>> entries = {
        [&] { form.aboutAction->trigger(); },        [&] { contextAbout->trigger(); },
        [&] { form.Process->aboutButton->Click(); }, [&] { form.Dynamic->aboutButton->Click(); },
        [&] { form.Static->aboutButton->Click(); },  [&] { form.Tester->aboutButton->Click(); },
        [&] { form.Classes->aboutButton->Click(); },
    };
    for (size_t i = 0; i < entries.size(); ++i) {
        const Opening seen = Open(entries[i]);
        EXPECT_TRUE(seen.modal) << i;
        EXPECT_EQ(seen.owner, &form) << i;
        // The about window's centre may be at most 2 pixels (Manhattan distance) from the main
        // window's frame centre. This allows for halving odd sizes.
        EXPECT_LE((seen.centre - form.frameGeometry().center()).manhattanLength(), 2) << i;
        EXPECT_TRUE(seen.window.isNull()) << i;  // freed once closed
        // A non-empty figure shows that every entry filled the window with the memory status, not
        // just the menu item.
        EXPECT_FALSE(seen.physMem.isEmpty()) << i;
    }
}

TEST_F(AboutTest, HasItsSizeAndTexts) {
    AboutWindow about(nullptr, fake.memory);
    EXPECT_EQ(about.size(), QSize(251, 363));  // client 247 x 359 inside a 2-pixel border
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.titleBar->Caption(), QStringLiteral("Orrel软件实验室"));
    EXPECT_EQ(about.closePanel->Caption(), QStringLiteral("关闭"));
    EXPECT_EQ(about.programName->text(), QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(about.physicalCaption->text(), QStringLiteral("本机物理内存："));
    EXPECT_EQ(about.usedCaption->text(), QStringLiteral("已经使用："));
    EXPECT_FALSE(about.logo->pixmap().isNull());
    EXPECT_EQ(about.logo->pixmap().size(), QSize(62, 96));
}

class AboutMouseTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        // The window has no owner and reads the fixture's fake memory. processEvents lets the show
        // finish, so mapToGlobal gives real positions.
        about = std::make_unique<AboutWindow>(nullptr, fake.memory);
        about->move(200, 150);
        about->show();
        QApplication::processEvents();
    }
    // Presses `button` on `target`, moves the pointer by (30, 20) and releases.
    QPoint PressAndMove(QWidget* target, Qt::MouseButton button) {
        const QPoint before = about->pos();
        // The press starts 3 pixels inside the target's corner, so it lands on the target itself.
        const QPoint start = target->mapToGlobal(QPoint(3, 3));
        Send(target, QEvent::MouseButtonPress, button, start);
        Send(target, QEvent::MouseMove, button, start + QPoint(30, 20));
        Send(target, QEvent::MouseButtonRelease, button, start + QPoint(30, 20));
        // Whatever button was used, the release must end any drag.
        EXPECT_FALSE(about->Dragging());
        return about->pos() - before;
    }
    std::unique_ptr<AboutWindow> about;
};

TEST_F(AboutMouseTest, OnlyALeftPressOnTheTitleTheMiddleOrTheNameDrags) {
    // The right and middle buttons must not drag, even on the title.
    EXPECT_EQ(PressAndMove(about->titleBar, Qt::RightButton), QPoint(0, 0));
    EXPECT_EQ(PressAndMove(about->titleBar, Qt::MiddleButton), QPoint(0, 0));
    EXPECT_EQ(PressAndMove(about->languageLabel, Qt::LeftButton),
              QPoint(0, 0));  // no handler there
    EXPECT_EQ(PressAndMove(about->logo, Qt::LeftButton), QPoint(0, 0));
    // A left drag on each of these three handles must move the window by exactly the pointer's
    // (30, 20).
    for (QWidget* handle :
         {static_cast<QWidget*>(about->titleBar), static_cast<QWidget*>(about->body),
          static_cast<QWidget*>(about->programName)})
        EXPECT_EQ(PressAndMove(handle, Qt::LeftButton), QPoint(30, 20))
            << handle->objectName().toStdString();
    // No drag attempt may close the window.
    EXPECT_TRUE(about->isVisible());
}

TEST_F(AboutMouseTest, DoubleClickOnTheTitleCloses) {
    const QPoint at = about->titleBar->mapToGlobal(QPoint(5, 5));
    Send(about->titleBar, QEvent::MouseButtonPress, Qt::LeftButton, at);
    Send(about->titleBar, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    // A single press and release leaves the window open; only the double-click event that follows
    // closes it.
    EXPECT_TRUE(about->isVisible());
    Send(about->titleBar, QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(AboutMouseTest, ClosePanelLooksPressedAndClosesOnReleaseAnywhere) {
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        // The same window is reused, so it is shown again after the previous loop pass closed it.
        about->show();
        const QPoint at = about->closePanel->mapToGlobal(QPoint(5, 5));
        Send(about->closePanel, QEvent::MouseButtonPress, button, at);
        EXPECT_EQ(about->closePanel->Outer(), ui::Bevel::Lowered);
        EXPECT_EQ(about->closePanel->Inner(), ui::Bevel::Lowered);
        EXPECT_TRUE(about->isVisible());
        // The release lands 400 pixels right of and 300 above the press point, well outside the
        // panel, and must still close the window.
        Send(about->closePanel, QEvent::MouseButtonRelease, button,
             at + QPoint(400, -300));  // far outside
        EXPECT_EQ(about->closePanel->Outer(), ui::Bevel::Raised);
        EXPECT_EQ(about->closePanel->Inner(), ui::Bevel::Raised);
        EXPECT_FALSE(about->isVisible());
    }
}

// From the keyboard and a screen reader: the close panel has the focus when the window opens,
// is read as the button "关闭", and Space, Return, Escape or its press action close the window.
TEST_F(AboutMouseTest, ClosePanelIsAFocusedButtonThatKeysAndScreenReadersPress) {
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(about->closePanel);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("关闭"));
    EXPECT_TRUE(a11y->state().focusable);
    ASSERT_NE(a11y->actionInterface(), nullptr);
    EXPECT_TRUE(
        a11y->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const struct {
        const char* how;
        std::function<void(AboutWindow&)> press;
    } cases[] = {
        {"Space", [](AboutWindow& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Space); }},
        {"Return", [](AboutWindow& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Return); }},
        {"Escape", [](AboutWindow& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Escape); }},
        {"press action",
         [](AboutWindow& w) {
             QAccessible::queryAccessibleInterface(w.closePanel)
                 ->actionInterface()
                 ->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case needs a fresh window, since the previous case closed its own. Replacing the
        // unique_ptr deletes the old window.
        about = std::make_unique<AboutWindow>(nullptr, fake.memory);
        about->show();
        QApplication::processEvents();
        // The close panel must hold the focus as soon as the window opens. The key cases send
        // their keys to focusWidget and rely on this.
        ASSERT_EQ(about->focusWidget(), about->closePanel);
        c.press(*about);
        EXPECT_FALSE(about->isVisible());
    }
}

}  // namespace
