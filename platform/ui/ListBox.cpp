/*
 * Draws a single-column list on a scroll area whose rows may differ in height. Each row's height
 * comes from OnMeasureItem, else the font height, the first time it is needed, and is cached in
 * heights_, where 0 means not yet measured; rows not yet measured count at the average of those
 * that are. The scroll bar's value is the top row's index, not a pixel offset. An accessibility
 * factory gives the list one child interface per row, made when first asked for and dropped when
 * the items are replaced.
 */
#include "platform/ui/ListBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <map>

#include "platform/ui/TextPane.h"

namespace ui {
namespace {

// One row as assistive technology sees it: a list item named by its text.
class RowAccessible final : public QAccessibleInterface {
  public:
    RowAccessible(ListBox* list, int index) : list_(list), index_(index) {}
    // list_ is a QPointer and becomes null when the list is destroyed; the index check covers a
    // row whose list has since shrunk.
    bool isValid() const override { return list_ && index_ < list_->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? list_->Item(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = list_->ItemRect(index_);
        // Rows above the top row or below the view get an empty rect; the others are mapped from
        // viewport coordinates to the screen.
        return r.isEmpty() ? QRect() : QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = s.focusable = true;
        s.selected = isValid() && list_->ItemIndex() == index_;
        s.focused = s.selected && list_->hasFocus();
        s.invisible = !isValid() || list_->ItemRect(index_).isEmpty();
        return s;
    }

  private:
    QPointer<ListBox> list_;
    int index_;
};

// The list with one child per row; rows get their interfaces when first asked for.
class ListAccessible final : public QAccessibleWidget {
  public:
    explicit ListAccessible(ListBox* list) : QAccessibleWidget(list, QAccessible::List) {}
    ~ListAccessible() override { Reset(); }
    ListBox* List() const { return static_cast<ListBox*>(widget()); }
    int childCount() const override { return List()->Count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Each row's id is registered on first request and kept in rows_ until Reset deletes it,
        // so repeated queries for one row return the same interface.
        auto& id = rows_[index];
        if (!id) id = QAccessible::registerAccessibleInterface(new RowAccessible(List(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : rows_)
            if (QAccessible::accessibleInterface(id) == child) return index;
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() && List()->ItemIndex() >= 0 ? child(List()->ItemIndex())
                                                              : nullptr;
    }
    // SetItems calls this because a cached row interface keeps its index, which would then name
    // another item.
    void Reset() {
        for (const auto& [index, id] : rows_) QAccessible::deleteAccessibleInterface(id);
        rows_.clear();
    }

  private:
    mutable std::map<int, QAccessible::Id> rows_;
};

QAccessibleInterface* ListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::ListBox") && object && object->isWidgetType())
        return new ListAccessible(static_cast<ListBox*>(object));
    return nullptr;
}

}  // namespace

ListBox::ListBox(QWidget* parent) : QAbstractScrollArea(parent) {
    static const bool factoryInstalled = (QAccessible::installFactory(ListFactory), true);
    (void)factoryInstalled;
    setFont(PaneFont());
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    QPalette colours = viewport()->palette();
    // Rows sit on the button-face colour with black text.
    colours.setColor(QPalette::Base, palette().color(QPalette::Button));  // button face
    colours.setColor(QPalette::Text, Qt::black);
    viewport()->setPalette(colours);
    viewport()->setBackgroundRole(QPalette::Base);
    // One arrow step is one row, since the bar's value counts rows.
    verticalScrollBar()->setSingleStep(1);
}

ListBox::~ListBox() = default;

void ListBox::SetItems(const std::vector<std::string>& items) {
    if (QAccessible::isActive())
        if (auto* self = dynamic_cast<ListAccessible*>(QAccessible::queryAccessibleInterface(this)))
            self->Reset();
    items_.clear();
    items_.reserve(items.size());
    for (const auto& item : items) items_.push_back(QString::fromStdString(item));
    // Zero marks every row unmeasured, and the running sum and count behind EstimatedHeight
    // restart, so heights from the old items never enter the estimates.
    heights_.assign(items_.size(), 0);
    measuredSum_ = measuredCount_ = 0;
    itemIndex_ = -1;
    top_ = 0;
    UpdateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

bool ListBox::Measured(int index) const {
    return index >= 0 && index < Count() && heights_[static_cast<std::size_t>(index)] > 0;
}

int ListBox::ItemHeight(int index) {
    if (index < 0 || index >= Count()) return 0;
    int& height = heights_[static_cast<std::size_t>(index)];
    if (height == 0) {
        // At least 1 is stored because 0 means unmeasured. A callback that returned 0 or less
        // would otherwise leave the row unmeasured, to be asked for and counted again on every
        // call.
        height = std::max(1, OnMeasureItem ? OnMeasureItem(index) : fontMetrics().height());
        measuredSum_ += height;
        ++measuredCount_;
    }
    return height;
}

int ListBox::EstimatedHeight() const {
    // Integer average of the measured heights: rows of 20, 20 and 23 give 63 / 3 = 21. Before any
    // row is measured, it is the font height plus 2.
    return measuredCount_ ? static_cast<int>(measuredSum_ / measuredCount_)
                          : fontMetrics().height() + 2;
}

int ListBox::KnownHeight(int index) const {
    const int height = heights_[static_cast<std::size_t>(index)];
    return height ? height : EstimatedHeight();
}

int ListBox::MaxTopIndex() const {
    // As a list box with rows of their own heights does: walk up from the last row until the
    // view is full.
    int room = viewport()->height();
    // With a 100-pixel view and ten rows of 30, the walk leaves 70, 40 and 10 after rows 9, 8 and
    // 7 and goes negative at row 6, so the top is at most 7. When every row fits, and on an empty
    // list, the result is 0.
    int top = Count() - 1;
    for (; top >= 0; --top)
        if ((room -= KnownHeight(top)) < 0) break;
    return std::clamp(top + 1, 0, std::max(0, Count() - 1));
}

void ListBox::UpdateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const int max = MaxTopIndex();
    // The page step is the number of whole rows that fit from the current top. It is at least 1,
    // even when the top row is taller than the view.
    int rows = 0;
    for (int room = viewport()->height(), i = top_; i < Count() && room >= KnownHeight(i); ++i) {
        room -= KnownHeight(i);
        ++rows;
    }
    bar->setPageStep(std::max(1, rows));
    if (bar->maximum() != max) bar->setRange(0, max);
}

void ListBox::SetTopIndex(int index) {
    verticalScrollBar()->setValue(std::clamp(index, 0, verticalScrollBar()->maximum()));
}

// The pixel deltas are ignored: the bar's value is a row index, so top_ simply follows it.
void ListBox::scrollContentsBy(int, int) {
    top_ = verticalScrollBar()->value();
    viewport()->update();
}

// Measures rows as it goes, so it cannot be const. With top_ 5, rows of 20 and a 50-pixel view,
// row 7 starts at y 40 and keeps its full height though cut off; row 8 would start at 60 and gets
// an empty rect.
QRect ListBox::ItemRect(int index) {
    if (index < top_ || index >= Count()) return {};
    int y = 0;
    const int bottom = viewport()->height();
    for (int i = top_; i < index; ++i)
        if ((y += ItemHeight(i)) >= bottom) return {};
    return {0, y, viewport()->width(), ItemHeight(index)};
}

int ListBox::ItemAt(int y) {
    if (y < 0 || y >= viewport()->height()) return -1;
    for (int i = top_, bottom = 0; i < Count(); ++i)
        if (y < (bottom += ItemHeight(i))) return i;
    return -1;
}

void ListBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const QPalette& colours = viewport()->palette();
    painter.fillRect(viewport()->rect(), colours.color(QPalette::Base));
    const int measuredBefore = measuredCount_;
    const int width = viewport()->width(), bottom = viewport()->height();
    int last = -1;
    for (int i = top_, y = 0; i < Count() && y < bottom; ++i) {
        last = i;
        const QRect rect(0, y, width, ItemHeight(i));
        const bool selected = i == itemIndex_;
        // save and restore keep any painter change made by OnDrawItem from reaching the next row
        // or the focus rect. The brush and pen arrive already set to the selected or normal
        // colours.
        painter.save();
        painter.setFont(font());
        painter.setBrush(colours.color(selected ? QPalette::Highlight : QPalette::Base));
        painter.setPen(colours.color(selected ? QPalette::HighlightedText : QPalette::Text));
        if (OnDrawItem) {
            OnDrawItem(painter, i, rect);
        } else {
            painter.fillRect(rect, painter.brush());
            painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignVCenter, items_[i]);
        }
        painter.restore();
        if (selected && hasFocus()) {
            QStyleOptionFocusRect option;
            option.initFrom(this);
            option.rect = rect;
            option.backgroundColor = colours.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
        }
        y += rect.height();
    }
    // Rows measured just now make the end of the scroll range more exact.
    if (measuredCount_ != measuredBefore) UpdateScrollRange();
    if (last >= 0 && OnRowsPainted) OnRowsPainted(top_, last);
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRange();
}

void ListBox::ScrollIntoView(int index) {
    if (index < top_) {
        SetTopIndex(index);
        return;
    }
    // The lowest top row that still shows all of `index`; the rows measured on the way may
    // move the end of the range.
    int room = viewport()->height() - ItemHeight(index);
    int top = index;
    while (top > top_ && room - ItemHeight(top - 1) >= 0) room -= ItemHeight(--top);
    // The range is widened first because SetTopIndex clamps to the bar's maximum, which might not
    // yet admit the new top.
    UpdateScrollRange();
    if (top > top_) SetTopIndex(top);
}

void ListBox::SetItemIndex(int index) {
    // An index out of range clears the selection and does not scroll.
    itemIndex_ = index >= 0 && index < Count() ? index : -1;
    if (itemIndex_ >= 0) {
        ScrollIntoView(itemIndex_);
        if (QAccessible::isActive()) {
            QAccessibleEvent event(this, hasFocus() ? QAccessible::Focus : QAccessible::Selection);
            event.setChild(itemIndex_);
            QAccessible::updateAccessibility(&event);
        }
    }
    viewport()->update();
}

void ListBox::SelectByUser(int index) {
    // A click below the last row gives -1 and leaves the selection alone. OnClick fires only for
    // the user's choices, never for SetItemIndex.
    if (index < 0 || index >= Count()) return;
    SetItemIndex(index);
    if (OnClick) OnClick();
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        SelectByUser(ItemAt(event->position().toPoint().y()));
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (Count() == 0) return QAbstractScrollArea::keyPressEvent(event);
    // With nothing selected, Up and Down pick row 0 and the page keys count from row 0. From row 2
    // with 5 whole rows showing, PageDown goes to 7, clamped to the last row.
    const int current = std::max(itemIndex_, 0);
    const int page = std::max(1, verticalScrollBar()->pageStep());
    int next = -1;
    switch (event->key()) {
        case Qt::Key_Up:
            next = itemIndex_ < 0 ? 0 : current - 1;
            break;
        case Qt::Key_Down:
            next = itemIndex_ < 0 ? 0 : current + 1;
            break;
        case Qt::Key_PageUp:
            next = current - page;
            break;
        case Qt::Key_PageDown:
            next = current + page;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = Count() - 1;
            break;
        default:
            return QAbstractScrollArea::keyPressEvent(event);
    }
    next = std::clamp(next, 0, Count() - 1);
    // A key that does not move the selection, such as Up on row 0, calls no OnClick.
    if (next != itemIndex_) SelectByUser(next);
    event->accept();
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

}  // namespace ui
