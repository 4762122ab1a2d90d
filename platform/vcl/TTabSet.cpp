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
    // Selected tab white, the others in the button face colour, flat tops.
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { height: 18px; padding: 0 6px; border: 1px solid palette(mid); border-top: none;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: white; }"));
    for (const auto& tab : tabs) addTab(tab);
    setCurrentIndex(0);
    connect(this, &QTabBar::currentChanged, this, [this] {
        Dispatch([this] {
            if (OnClick) OnClick();
        });
    });
}

}  // namespace vcl
