// The owner-drawn list: rows measured only when they come into view, the scroll range by
// rows, selection by mouse and keyboard, and rows as assistive technology sees them.

#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Sends only a key press, no release, delivered at once through sendEvent.
void Key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Press and release at the same point, with the global position mapped from the widget.
void Click(QWidget* widget, const QPoint& at) {
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class ListBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        list.resize(300, 200);
        // Rows of 10, 20 and 30 pixels in turn.
        list.OnMeasureItem = [this](int index) {
            measured.push_back(index);
            return 10 * (index % 3 + 1);
        };
        // Records which row was drawn and the brush colour the list chose for it.
        list.OnDrawItem = [this](QPainter& canvas, int index, const QRect& rect) {
            drawn.push_back(index);
            brushes.push_back(canvas.brush().color());
            canvas.fillRect(rect, canvas.brush());
        };
        list.OnClick = [this] { ++clicks; };
        std::vector<std::string> items;
        for (int i = 0; i < 3000; ++i) items.push_back("Family " + std::to_string(i));
        list.SetItems(items);
        list.show();
        QApplication::processEvents();  // exposed: repaints now paint
        Repaint();
    }
    // Clears the records, then paints at once, so drawn holds exactly one paint pass.
    void Repaint() {
        drawn.clear();
        brushes.clear();
        list.viewport()->repaint();
    }
    int ViewHeight() { return list.viewport()->height(); }

    ui::ListBox list;
    std::vector<int> measured, drawn;
    std::vector<QColor> brushes;
    int clicks = 0;
};

TEST_F(ListBoxTest, OnlyRowsInViewAreMeasuredAndDrawnEachOnce) {
    ASSERT_FALSE(drawn.empty());
    // The rows drawn are the first ones, exactly enough to fill the view.
    int height = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i], static_cast<int>(i));
        height += list.ItemHeight(drawn[i]);
    }
    EXPECT_GE(height, ViewHeight());
    // Without the last drawn row the height is still short of the view, so no extra row was drawn.
    EXPECT_LT(height - list.ItemHeight(drawn.back()), ViewHeight());
    EXPECT_EQ(measured.size(), drawn.size());
    // A row two past the last drawn one is still unmeasured.
    EXPECT_FALSE(list.Measured(static_cast<int>(drawn.size()) + 1));

    Repaint();  // heights are kept
    EXPECT_EQ(measured.size(), drawn.size());
}

TEST_F(ListBoxTest, ScrollingByOneRowMeasuresOnlyTheRowThatComesIn) {
    const std::size_t before = measured.size();
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(list.TopIndex(), 1);
    Repaint();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 1);
    // At most two new measurements, whereas measuring everything would add thousands.
    EXPECT_LE(measured.size(), before + 2);
}

TEST_F(ListBoxTest, TheEndOfTheRangeShowsTheLastRowsFillingTheView) {
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    // The first jump uses a range that was partly guessed. Once the last rows are measured the
    // range is corrected, so the jump is repeated.
    Repaint();  // the last rows are measured now and the range corrected
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    Repaint();
    ASSERT_FALSE(drawn.empty());
    ASSERT_EQ(drawn.back(), 2999);
    // From this top row the rows fill the view, and one row higher they would overflow it.
    int below = 0;
    for (int i = list.TopIndex(); i < 3000; ++i) below += list.ItemHeight(i);
    EXPECT_LE(below, ViewHeight());
    // One row higher would overflow the view, so the top row is the highest that still fits.
    EXPECT_GT(below + list.ItemHeight(list.TopIndex() - 1), ViewHeight());
    // Fewer than 100 of the 3000 rows are measured at the end.
    EXPECT_LT(measured.size(), 100u);
}

// Each change of selection by key calls OnClick, so clicks counts changes.
TEST_F(ListBoxTest, KeyboardSelectsScrollsAndClicks) {
    list.setFocus();
    Key(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 0);
    Key(&list, Qt::Key_Down);
    EXPECT_EQ(list.ItemIndex(), 1);
    EXPECT_EQ(clicks, 2);
    Key(&list, Qt::Key_End);
    EXPECT_EQ(list.ItemIndex(), 2999);
    const QRect last = list.ItemRect(2999);
    ASSERT_FALSE(last.isEmpty());
    // End also scrolls so that the last row's bottom lies inside the view.
    EXPECT_LE(last.bottom(), ViewHeight() - 1);
    Key(&list, Qt::Key_End);  // no change, no click
    EXPECT_EQ(clicks, 3);
    Key(&list, Qt::Key_Home);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.TopIndex(), 0);
    Key(&list, Qt::Key_PageDown);
    EXPECT_GT(list.ItemIndex(), 1);
    EXPECT_FALSE(list.ItemRect(list.ItemIndex()).isEmpty());
}

TEST_F(ListBoxTest, AClickSelectsTheRowUnderThePointerInHighlightColours) {
    // Rows 0, 1, 2 are 10, 20 and 30 pixels high: y = 35 is in row 2.
    Click(list.viewport(), QPoint(5, 35));
    EXPECT_EQ(list.ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    Repaint();
    const QPalette& colours = list.viewport()->palette();
    ASSERT_GT(brushes.size(), 3u);
    EXPECT_EQ(brushes[2], colours.color(QPalette::Highlight));
    EXPECT_EQ(brushes[1], colours.color(QPalette::Base));
    // The list's base colour is its button colour.
    EXPECT_EQ(colours.color(QPalette::Base), list.palette().color(QPalette::Button));

    list.SetItems({"a", "b", "c"});  // 60 pixels of rows
    Click(list.viewport(), QPoint(5, 100));
    // After SetItems and a click below the 60 pixels of rows, nothing is selected and OnClick is
    // not called.
    EXPECT_EQ(clicks, 1);  // below the rows: nothing
    EXPECT_EQ(list.ItemIndex(), -1);
}

// All 3000 rows are children, whether or not they are measured. Row 1234 is invisible until
// SetItemIndex selects it and brings it into view.
TEST_F(ListBoxTest, RowsAreListItemsNamedByTheirText) {
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(&list);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->role(), QAccessible::List);
    EXPECT_EQ(self->childCount(), 3000);
    QAccessibleInterface* row = self->child(1234);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), QStringLiteral("Family 1234"));
    EXPECT_EQ(self->indexOfChild(row), 1234);
    EXPECT_TRUE(row->state().invisible);
    list.SetItemIndex(1234);
    EXPECT_TRUE(row->state().selected);
    EXPECT_FALSE(row->state().invisible);
    list.SetItems({"Only"});
    EXPECT_EQ(self->childCount(), 1);
    EXPECT_EQ(self->child(0)->text(QAccessible::Name), QStringLiteral("Only"));
}

}  // namespace
