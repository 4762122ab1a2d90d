#pragma once
// A list box whose owner measures and draws every row, each row with a height of its own.
// Rows are measured only when they first come into view (or are scrolled past by the
// keyboard), so a list of thousands of rows opens at once; heights are kept once measured.
// The list scrolls by whole rows, its scroll bar position being the top row's index; until the
// last rows are measured, the end of the scroll range rests on an estimate of their height.

#include <QAbstractScrollArea>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace ui {

class ListBox : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);
    ~ListBox() override;

    // Replaces the items (UTF-8); no row is selected afterwards and the first one is on top.
    void SetItems(const std::vector<std::string>& items);
    int Count() const { return static_cast<int>(items_.size()); }
    const QString& Item(int index) const { return items_[static_cast<std::size_t>(index)]; }

    // The selected row, -1 for none. Setting it scrolls the row into view.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);
    int TopIndex() const { return top_; }
    void SetTopIndex(int index);

    // Height of row `index` in pixels: OnMeasureItem's answer, asked once.
    int ItemHeight(int index);
    bool Measured(int index) const;
    // The row's rectangle in the viewport; empty when the row is not in view.
    QRect ItemRect(int index);
    // The row at viewport height `y`, -1 outside the view or below the last row.
    int ItemAt(int y);

    // Returns the height of row `index`.
    std::function<int(int index)> OnMeasureItem;
    // Draws row `index` into `rect` of `canvas`, whose brush and pen are already set for the
    // row's state (highlight colours when selected); the list then draws the focus rectangle.
    std::function<void(QPainter& canvas, int index, const QRect& rect)> OnDrawItem;
    // Raised when the user selects a row, by mouse or keyboard.
    std::function<void()> OnClick;
    // Raised after a paint with the first and the last row it drew (none: not raised), so an
    // owner can prepare the rows around the view before a scroll shows them.
    std::function<void(int first, int last)> OnRowsPainted;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The height a row is taken to have before it is measured.
    int EstimatedHeight() const;
    int KnownHeight(int index) const;
    // The greatest top row that still fills the view; uses estimates for unmeasured rows.
    int MaxTopIndex() const;
    void UpdateScrollRange();
    void ScrollIntoView(int index);
    void SelectByUser(int index);

    std::vector<QString> items_;
    std::vector<int> heights_;  // 0: not measured yet
    long long measuredSum_ = 0;
    int measuredCount_ = 0;
    int itemIndex_ = -1;
    int top_ = 0;
};

}  // namespace ui
