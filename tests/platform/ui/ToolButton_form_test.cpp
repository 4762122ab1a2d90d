// The toolbar buttons' pictures on high-resolution screens: at scale 2 and 3 each button draws
// its picture from pixels of its own colours, not a 16 x 16 picture smoothed up.

#include "platform/ui/ToolButton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QWidget>

namespace {

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) colours.insert(argb.pixel(x, y));
    return colours;
}

TEST(ToolButtonTest, PicturesStaySharpAtScaleTwoAndThree) {
    const QStringList icons = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.png")});
    ASSERT_FALSE(icons.isEmpty());
    QWidget toolbar;
    int checked = 0;
    for (const QString& file : icons) {
        if (file.contains(QLatin1Char('@'))) continue;
        SCOPED_TRACE(file.toStdString());
        const QString path = QStringLiteral(":/icons/") + file;
        const QImage small(path);
        if (small.size() != QSize(16, 16)) continue;  // only the toolbar's pictures
        ui::ToolButton button(&toolbar, 0, 0, 25, path, QStringLiteral("提示"));
        const QSet<QRgb> own = Colours(small);
        for (const int scale : {2, 3}) {
            const QPixmap drawn = button.icon().pixmap(QSize(16, 16), scale);
            EXPECT_EQ(drawn.size(), QSize(16 * scale, 16 * scale)) << scale;
            const QSet<QRgb> used = Colours(drawn.toImage());
            // Smoothing blends neighbouring pixels into colours the picture does not have.
            EXPECT_TRUE(own.contains(used))
                << scale << ": " << (used - own).size() << " blended colours";
        }
        ++checked;
    }
    EXPECT_GE(checked, 10);
}

}  // namespace
