// The start-up picture window: its look and its place on the screen.

#include "app/TStaPIC.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

TEST(TStaPICTest, CentredOnTheScreenRoundedDown) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect desktop = screen->geometry();
    // An odd remainder shows the rounding: (screen - size) / 2, never half a pixel up.
    ASSERT_TRUE((desktop.width() - 455) % 2 != 0 || (desktop.height() - 340) % 2 != 0)
        << "the screen leaves no odd remainder";
    TStaPIC picture(nullptr);
    EXPECT_EQ(picture.size(), QSize(455, 340));
    EXPECT_EQ(picture.pos(), QPoint(desktop.x() + (desktop.width() - 455) / 2,
                                    desktop.y() + (desktop.height() - 340) / 2));
    EXPECT_EQ(picture.windowTitle(), QStringLiteral("StaPIC"));
    EXPECT_TRUE(picture.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(picture.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(picture.Image1->pixmap().isNull());
}

}  // namespace
