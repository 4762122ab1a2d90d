#include "platform/vcl/TTabSet.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/TMemo.h"

namespace vcl {

TTabSet::TTabSet(QWidget* parent, const QStringList& tabs) : QTabBar(parent) {
    setShape(QTabBar::RoundedNorth);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setFont(PaneFont());
    for (const auto& tab : tabs) addTab(tab);
    setCurrentIndex(0);
    // A change by the user is an event of its own and goes through the dispatch point.
    connect(this, &QTabBar::currentChanged, this, [this] {
        if (!settingFromCode_)
            Dispatch([this] {
                if (OnClick) OnClick();
            });
    });
}

void TTabSet::SetTabIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex()) return;
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
    if (OnClick) OnClick();
}

}  // namespace vcl
