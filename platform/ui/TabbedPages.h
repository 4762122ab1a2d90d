#pragma once
// A page control with flat-button tabs: the tabs are flat, checkable buttons (raised under the
// pointer, pressed when selected) that wrap into further rows when they do not fit. Unlike a
// tab widget, it can have no page selected, as when an index outside the pages is chosen.

#include <QWidget>
#include <vector>

class QStackedWidget;
class QToolButton;

namespace ui {

class TabbedPages : public QWidget {
    Q_OBJECT
  public:
    explicit TabbedPages(QWidget* parent);

    // Adds a page at the end; returns the page, for the caller's components.
    QWidget* AddPage(const QString& name, const QString& caption);
    int PageCount() const { return static_cast<int>(tabs_.size()); }
    QWidget* Page(int index) const { return pages_.at(static_cast<size_t>(index)); }
    QToolButton* Tab(int index) const { return tabs_.at(static_cast<size_t>(index)); }

    QString PageCaption(int index) const;
    void SetPageCaption(int index, const QString& caption);

    // The selected page's index; -1 when none is selected.
    int ActivePageIndex() const { return active_; }
    // Selects page `index`; an index outside the pages leaves no page selected.
    void SetActivePageIndex(int index);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Arrange();

    std::vector<QToolButton*> tabs_;
    std::vector<QWidget*> pages_;
    QStackedWidget* stack_;
    QWidget* none_;  // shown when no page is selected
    int active_ = -1;
};

}  // namespace ui
