// The start-up picture window: its look and its place on the screen.

#include "app/StartupPicture.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QScreen>

namespace {

TEST(StartupPictureTest, CentredOnTheScreenRoundedDown) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect desktop = screen->geometry();
    // An odd remainder shows the rounding: (screen - size) / 2, never half a pixel up.
    ASSERT_TRUE((desktop.width() - 455) % 2 != 0 || (desktop.height() - 340) % 2 != 0)
        << "the screen leaves no odd remainder";
    StartupPicture picture(nullptr);
    EXPECT_EQ(picture.size(), QSize(455, 340));
    EXPECT_EQ(picture.pos(), QPoint(desktop.x() + (desktop.width() - 455) / 2,
                                    desktop.y() + (desktop.height() - 340) / 2));
    EXPECT_EQ(picture.windowTitle(), QStringLiteral("StaPIC"));
    EXPECT_TRUE(picture.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(picture.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(picture.picture->pixmap().isNull());
}

}  // namespace

namespace {

// Bytes the C library's allocator has handed out and not had back.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The picture's 455 x 340 pixels (600 KB) go with the window: nothing keeps a decoded copy.
TEST(StartupPictureTest, LeavesNoDecodedCopyOfThePictureBehind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's allocator is not the one mallinfo2 reports on";
#endif
    {  // what any first window makes once (style, fonts, caches) is made before the count
        QLabel warmUp;
        warmUp.setPixmap(QPixmap::fromImage(QImage(8, 8, QImage::Format_RGB32)));
    }
    QPixmapCache::clear();  // nothing an earlier test loaded counts
    const size_t before = HeapInUse();
    {
        StartupPicture picture(nullptr);
        ASSERT_FALSE(picture.picture->pixmap().isNull());
    }
    const size_t after = HeapInUse();
    EXPECT_LT(after, before + 100 * 1024) << "held after the window went: " << after - before;
}

}  // namespace
