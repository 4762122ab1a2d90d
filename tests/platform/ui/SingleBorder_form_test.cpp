// The fixed single border under a window manager: a size dragged to goes back once the drag
// is over; a maximised window keeps the manager's size.

#include "platform/ui/SingleBorder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "platform/os/fake/FakePointer.h"
#include "tests/support/FormFixture.h"

namespace {

const QSize kNormal(300, 200);

class SingleBorderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(kNormal);
        window.show();
    }
    QWidget window;
    bool held = false;
    ui::SingleBorder border{&window, kNormal, [this] { return held; }};
};

TEST_F(SingleBorderTest, ADraggedSizeGoesBackWhenTheButtonComesUp) {
    held = true;
    window.resize(420, 310);  // the manager follows the pointer
    EXPECT_TRUE(border.Waiting());
    border.Settle();
    EXPECT_EQ(window.size(), QSize(420, 310));  // still dragging
    EXPECT_TRUE(border.Waiting());              // looks again later
    held = false;
    border.Settle();
    EXPECT_EQ(window.size(), kNormal);
}

TEST_F(SingleBorderTest, TheNormalSizeNeedsNothing) {
    border.Settle();
    EXPECT_EQ(window.size(), kNormal);
    EXPECT_FALSE(border.Waiting());
}

TEST_F(SingleBorderTest, MaximisedMinimisedAndFullScreenKeepTheirSize) {
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        window.setWindowState(state);  // the screen's size
        QCoreApplication::processEvents();
        const QSize managed = window.size();
        ASSERT_NE(managed, kNormal);
        border.Settle();
        EXPECT_EQ(window.size(), managed) << state;
        window.setWindowState(Qt::WindowNoState);
        window.resize(640, 480);
        border.Settle();
        EXPECT_EQ(window.size(), kNormal) << state;
    }
    window.resize(640, 480);
    window.setWindowState(Qt::WindowMinimized);
    border.Settle();
    EXPECT_EQ(window.size(), QSize(640, 480));
}

// The main window keeps its client size and asks the provider's pointer about the drag.
using MainWindowBorderTest = FormFixture;

TEST_F(MainWindowBorderTest, TheMainWindowGoesBackToItsSizeAfterADrag) {
    MainWindow& form = Form();
    form.show();
    const QSize normal = form.size();
    fake.pointer.held = true;
    form.resize(normal + QSize(90, 60));
    form.Border->Settle();
    EXPECT_EQ(form.size(), normal + QSize(90, 60));
    fake.pointer.held = false;
    form.Border->Settle();
    EXPECT_EQ(form.size(), normal);
    EXPECT_EQ(form.minimumSize(), normal);  // no smaller either
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
}

}  // namespace
