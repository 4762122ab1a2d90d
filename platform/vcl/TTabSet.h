#pragma once
// A row of tabs. OnClick is raised exactly when the selected index really changes, whether
// the user or a handler changed it; a handler that selects another tab runs it nested.

#include <QTabBar>
#include <functional>

namespace vcl {

class TTabSet : public QTabBar {
    Q_OBJECT
  public:
    TTabSet(QWidget* parent, const QStringList& tabs);

    int TabIndex() const { return currentIndex(); }
    void SetTabIndex(int index) { setCurrentIndex(index); }

    std::function<void()> OnClick;
};

}  // namespace vcl
