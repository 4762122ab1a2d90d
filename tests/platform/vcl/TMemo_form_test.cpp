// The info pane: displayed lines follow the wrap rule at the pane's width and the view shows
// exactly those lines in the pane font.

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/vcl/TMemo.h"
#include "platform/text/WrapText.h"
#include "tests/support/FormFixture.h"

namespace {

using TMemoTest = FormFixture;

TEST_F(TMemoTest, LinesAreTheWrappedPiecesAndTheViewShowsThem) {
    vcl::TMemo memo;
    memo.resize(200, 120);
    memo.show();
    const std::vector<std::string> logical = {"", "计算机名：OFFICE-PC",
                                              "Windows 系统文件夹路径：C:\\WINDOWS\\system32",
                                              std::string(70, 'a'), ""};
    memo.SetLines(logical);
    const int cells = memo.WidthInCells();
    ASSERT_GT(cells, 5);
    std::vector<std::string> expected;
    for (const auto& line : logical)
        for (const auto& piece : vcl::WrapLine(line, cells)) expected.push_back(piece);
    expected.pop_back();  // a final empty line is not counted
    EXPECT_EQ(memo.Lines(), expected);
    EXPECT_GT(expected.size(), logical.size());  // something did wrap

    QStringList shown;
    for (const auto& piece : expected) shown << QString::fromStdString(piece);
    EXPECT_EQ(memo.toPlainText(), shown.join('\n') + '\n');

    // A wider pane re-wraps the same logical lines.
    memo.resize(800, 120);
    QApplication::processEvents();
    EXPECT_EQ(memo.Lines().size(), logical.size() - 1);
}

TEST_F(TMemoTest, PaneFontIsTwelvePixelsWithDoubleWidthChinese) {
    if (!QFontDatabase::hasFamily("WenQuanYi Zen Hei Mono"))
        GTEST_SKIP() << "fonts-wqy-zenhei not installed";
    const QFont font = vcl::PaneFont();
    EXPECT_EQ(font.pixelSize(), 12);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("a")), 6);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("当")), 12);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("计算机名：")), 60);
}

}  // namespace
