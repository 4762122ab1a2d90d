// The info pane: displayed lines follow the wrap rule at the pane's width and the view shows
// exactly those lines in the pane font.

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "platform/text/WrapText.h"
#include "platform/ui/FindDialog.h"
#include "platform/ui/TextActions.h"
#include "platform/ui/TextPane.h"
#include "tests/support/FormFixture.h"

namespace {

using TextPaneTest = FormFixture;

TEST_F(TextPaneTest, LinesAreTheWrappedPiecesAndTheViewShowsThem) {
    ui::TextPane memo;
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
        for (const auto& piece : text::WrapLine(line, cells)) expected.push_back(piece);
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

// A pane narrow enough that a PATH line wraps into several displayed lines.
class WrappedPaneTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        window.resize(300, 200);
        memo = new ui::TextPane(&window);
        memo->setGeometry(0, 0, 200, 150);
        actions = new ui::TextActions(&window);
        window.show();
        memo->SetLines({kFirst, kPath, kLast});
        memo->setFocus();
        QApplication::processEvents();
    }
    std::string Copied() const { return QApplication::clipboard()->text().toStdString(); }

    const std::string kFirst = "环境变量：";
    const std::string kPath = "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin";
    const std::string kLast = "TMPDIR=/tmp/a-rather-long-temporary-folder-name";
    QWidget window;
    ui::TextPane* memo = nullptr;
    ui::TextActions* actions = nullptr;
};

TEST_F(WrappedPaneTest, CopyGivesTheLinesWithoutTheSoftBreaks) {
    ASSERT_GT(memo->Lines().size(), 5u) << "the lines did not wrap";
    EXPECT_EQ(memo->Lines()[1], kPath.substr(0, memo->Lines()[1].size()));  // readers: displayed

    actions->selectAllAction->trigger();
    actions->copyAction->trigger();
    EXPECT_EQ(Copied(), kFirst + "\n" + kPath + "\n" + kLast);

    // From the start of the PATH line, across its soft breaks and the hard one, into the next.
    QTextCursor cursor(memo->document()->findBlockByNumber(1));
    const QTextCursor end = memo->document()->find(QStringLiteral("a-rather"));
    ASSERT_FALSE(end.isNull());
    cursor.setPosition(end.selectionStart(), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    memo->copy();  // as Ctrl+C in the pane does
    EXPECT_EQ(Copied(), kPath + "\nTMPDIR=/tmp/");
}

TEST_F(WrappedPaneTest, FindMatchesAcrossASoftBreak) {
    const QString name = QStringLiteral("a-rather-long-temporary-folder-name");
    ASSERT_TRUE(memo->document()->find(name).isNull()) << "the name is not cut by a soft break";
    memo->moveCursor(QTextCursor::Start);
    actions->findDialog->SetFindText(name);
    actions->findNextAction->trigger();
    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    memo->copy();
    EXPECT_EQ(Copied(), name.toStdString());

    // Upwards from the end, with whole words.
    memo->moveCursor(QTextCursor::End);
    actions->findDialog->SetDown(false);
    actions->findDialog->SetWholeWord(true);
    actions->findDialog->SetFindText(QStringLiteral("bin:/sbin"));
    actions->findNextAction->trigger();
    memo->copy();
    EXPECT_EQ(Copied(), "bin:/sbin");
}

TEST_F(TextPaneTest, PaneFontIsTwelvePixelsWithDoubleWidthChinese) {
    if (!QFontDatabase::hasFamily("WenQuanYi Zen Hei Mono"))
        GTEST_SKIP() << "fonts-wqy-zenhei not installed";
    const QFont font = ui::PaneFont();
    EXPECT_EQ(font.pixelSize(), 12);
    const QFontMetrics metrics(font);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("a")), 6);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("当")), 12);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("计算机名：")), 60);
}

// The view lays out exactly the rows the rule computes, none wider than the pane: the class
// scan's lines, one TAB per level, and line breaks inside a line, which are drawn as nothing.
TEST_F(TextPaneTest, TheViewShowsTheRulesRowsWithTabsAndInnerBreaksInsideThePane) {
    if (!QFontDatabase::hasFamily("WenQuanYi Zen Hei Mono"))
        GTEST_SKIP() << "fonts-wqy-zenhei not installed";
    ui::TextPane memo;
    memo.resize(420, 300);
    memo.show();
    QApplication::processEvents();
    std::vector<std::string> logical;
    for (int depth = 0; depth <= 10; ++depth)
        logical.push_back(std::string(depth, '\t') + "WindowClass" + std::to_string(depth) +
                          " (窗口标题 with a title long enough to wrap once or twice)");
    logical.push_back("VANTREL=one\rtwo\nthree\u2028four\u2029five");
    memo.SetLines(logical);
    QApplication::processEvents();

    const std::vector<std::string> rows = memo.Lines();
    ASSERT_EQ(memo.document()->blockCount(), static_cast<int>(rows.size()));
    const int paneWidth = memo.viewport()->width();
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        SCOPED_TRACE(rows[block.blockNumber()]);
        const QTextLayout* layout = block.layout();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->lineCount(), 1);  // the view adds no row of its own
        EXPECT_LE(layout->lineAt(0).naturalTextWidth(), paneWidth);
    }
    // Each TAB reached the next stop of 8 cells: the name at depth 3 starts at 144 pixels.
    const QTextBlock depth3 = memo.document()->findBlockByLineNumber(static_cast<int>(
        std::find_if(rows.begin(), rows.end(),
                     [](const std::string& row) { return row.starts_with("\t\t\tWindowClass3"); }) -
        rows.begin()));
    ASSERT_TRUE(depth3.isValid());
    EXPECT_EQ(depth3.layout()->lineAt(0).cursorToX(3), 144.0);
}

}  // namespace
