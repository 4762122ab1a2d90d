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
    connect(this, &QTabBar::currentChanged, this, [this] {
        Dispatch([this] {
            if (OnClick) OnClick();
        });
    });
}

}  // namespace vcl
