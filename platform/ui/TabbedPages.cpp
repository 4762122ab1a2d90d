#include "platform/ui/TabbedPages.h"

#include <QStackedWidget>
#include <QToolButton>

#include "platform/ui/AccessibleRole.h"

namespace ui {

namespace {
constexpr int kTabHeight = 22;
}  // namespace

TabbedPages::TabbedPages(QWidget* parent) : QWidget(parent) {
    stack_ = new QStackedWidget(this);
    none_ = new QWidget(stack_);
    stack_->addWidget(none_);
    stack_->setCurrentWidget(none_);
}

QWidget* TabbedPages::AddPage(const QString& name, const QString& caption) {
    const int index = PageCount();
    auto* tab = new QToolButton(this);
    ExposeAs(tab, QAccessible::PageTab);  // a page's tab, not the check box it is drawn as
    tab->setAutoRaise(true);  // flat, raised while the pointer is over it
    tab->setCheckable(true);
    tab->setCursor(cursor());
    tab->setText(caption);
    tab->setFocusPolicy(Qt::TabFocus);
    connect(tab, &QToolButton::clicked, this, [this, index] { SetActivePageIndex(index); });
    tabs_.push_back(tab);

    auto* page = new QWidget(stack_);
    page->setObjectName(name);
    page->setAccessibleName(caption);
    stack_->addWidget(page);
    pages_.push_back(page);
    Arrange();
    return page;
}

QString TabbedPages::PageCaption(int index) const {
    return Tab(index)->text();
}

void TabbedPages::SetPageCaption(int index, const QString& caption) {
    Tab(index)->setText(caption);
    Page(index)->setAccessibleName(caption);
    Arrange();
}

void TabbedPages::SetActivePageIndex(int index) {
    active_ = index >= 0 && index < PageCount() ? index : -1;
    for (int i = 0; i < PageCount(); ++i) Tab(i)->setChecked(i == active_);
    stack_->setCurrentWidget(active_ < 0 ? none_ : Page(active_));
}

void TabbedPages::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Arrange();
}

void TabbedPages::Arrange() {
    // Tabs flow left to right and start a new row where the next one would not fit.
    int x = 0;
    int y = 0;
    for (QToolButton* tab : tabs_) {
        const int w = tab->fontMetrics().horizontalAdvance(tab->text()) + 14;
        if (x > 0 && x + w > width()) {
            x = 0;
            y += kTabHeight;
        }
        tab->setGeometry(x, y, w, kTabHeight);
        x += w + 1;
    }
    const int top = tabs_.empty() ? 0 : y + kTabHeight + 2;
    stack_->setGeometry(0, top, width(), std::max(0, height() - top));
    // Every page takes its size now, not only once shown, so its components can be placed.
    for (QWidget* page : pages_) page->setGeometry(stack_->rect());
}

}  // namespace ui
