// Pictures for the screen's scale: the drawn 2x or 3x version where one is there, with the
// device pixel ratio that keeps its size on the screen; the plain picture otherwise.

#include "platform/ui/SharpPixmap.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

TEST(SharpPixmapTest, PicksTheDrawnVersionForTheScale) {
    const QString arrow = QStringLiteral(":/pictures/BITMAP_1.png");
    const QString startup = QStringLiteral(":/pictures/startup.jpg");  // drawn at 1x only
    const QSize arrowSize = QImage(arrow).size();
    const QSize startupSize = QImage(startup).size();
    ASSERT_FALSE(arrowSize.isEmpty());
    ASSERT_FALSE(startupSize.isEmpty());
    const struct {
        QString path;
        qreal ratio;
        QSize pixels;
        qreal shownRatio;
    } cases[] = {
        {arrow, 1.0, arrowSize, 1.0},     {arrow, 1.25, arrowSize * 2, 2.0},
        {arrow, 2.0, arrowSize * 2, 2.0}, {arrow, 2.5, arrowSize * 3, 3.0},
        {arrow, 4.0, arrowSize * 3, 3.0}, {startup, 2.0, startupSize, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " at " + std::to_string(c.ratio));
        const QPixmap shown = ui::SharpPixmap(c.path, c.ratio);
        EXPECT_EQ(shown.size(), c.pixels);
        EXPECT_EQ(shown.devicePixelRatio(), c.shownRatio);
        // On the screen it stands as large as the plain picture.
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), c.pixels / c.shownRatio);
    }
}

TEST(SharpPixmapTest, NamesTheScaledFiles) {
    const struct {
        const char* path;
        int n;
        const char* scaled;
    } cases[] = {{":/icons/list.png", 2, ":/icons/list@2x.png"},
                 {"banner.png", 3, "banner@3x.png"},
                 {"dir.v2/name", 2, "dir.v2/name@2x"}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::AtScalePath(QString::fromUtf8(c.path), c.n), QString::fromUtf8(c.scaled));
}

}  // namespace
