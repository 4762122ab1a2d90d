#pragma once
// A row of tabs. OnClick is raised exactly when the selected index really changes, whether
// the user or a handler changed it; a handler that selects another tab runs it nested.

#include <QTabBar>
#include <functional>

namespace ui {

class TabRow : public QTabBar {
    Q_OBJECT
  public:
    TabRow(QWidget* parent, const QStringList& tabs);

    int TabIndex() const { return currentIndex(); }
    // Selects `index`; on a real change runs OnClick directly, so that an exception it throws
    // reaches the handler that changed the tab, as a nested call would.
    void SetTabIndex(int index);

    std::function<void()> OnClick;

  private:
    bool settingFromCode_ = false;
};

}  // namespace ui
