#include "platform/ui/TabRow.h"

#include "platform/ui/Application.h"
#include "platform/ui/TextPane.h"

namespace ui {

TabRow::TabRow(QWidget* parent, const QStringList& tabs) : QTabBar(parent) {
    setShape(QTabBar::RoundedNorth);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(true);
    setFont(PaneFont());
    // Selected tab white, the others in the button face colour, flat tops.
    setStyleSheet(QStringLiteral(
        "QTabBar::tab { height: 18px; padding: 0 6px; border: 1px solid "
        "palette(mid); border-top: none;"
        " background: palette(button); }"
        "QTabBar::tab:selected { background: white; }"
        // The keyboard's place, plain from the first focus on, not only after
        // Tab has been pressed once.
        "QTabBar::tab:selected:focus { border: 1px dotted black; border-top: none; }"));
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

void TabRow::SetTabIndex(int index) {
    if (index < 0 || index >= count() || index == currentIndex()) return;
    settingFromCode_ = true;
    setCurrentIndex(index);
    settingFromCode_ = false;
    if (OnClick) OnClick();
}

}  // namespace ui
