#include "scan/hardware/HardwareGroup.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/Panel.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/GroupHost.h"
#include "scan/hardware/HardwarePages.h"

namespace {

// The help topic of this group, in the help group's tab row.
constexpr int kHardwareHelpTopic = 9;

}  // namespace

HardwareGroup::HardwareGroup(widgets::GroupHost& host) : host_(host) {
    QVBoxLayout* layout = ui::NewGroupPage(page);
    const std::vector<hardware::HardwarePage>& pages = hardware::HardwarePages();

    toolbar = ui::NewToolbarPanel(page);
    QStringList titles;
    for (std::size_t n = 0; n < pages.size(); ++n) {
        // The page buttons side by side from the left, 26 pixels apart, as the static group's.
        auto* button =
            new ui::ToolButton(toolbar, 3 + 26 * static_cast<int>(n), 1, 25,
                               QStringLiteral(":/icons/%1.png").arg(QLatin1String(pages[n].icon)),
                               QString::fromUtf8(pages[n].hint));
        button->SetOnClick([this, n] { ShowPage(static_cast<int>(n)); });
        pageButtons.push_back(button);
        titles << QString::fromUtf8(pages[n].title);
    }
    aboutButton = host.NewAboutButton(toolbar, 415, QStringLiteral("关于我们的信息..."));
    helpButton =
        host.NewHelpButton(toolbar, 442, QStringLiteral("相关帮助信息..."), kHardwareHelpTopic);
    layout->addWidget(toolbar);

    pageTabs = new ui::TabRow(page, titles);
    pageTabs->setFixedHeight(20);
    pageTabs->OnClick = [this] { PageTabClicked(); };
    layout->addWidget(pageTabs);

    hardwarePane = new ui::TextPane(page);
    hardwarePane->setAccessibleName(QStringLiteral("系统『硬件』信息扫描器"));  // its group's caption
    hardwarePane->PopupMenu = host.ContextMenu();
    hardwarePane->SetLines({""});
    layout->addWidget(hardwarePane, 1);
}

int HardwareGroup::TabIndex() const {
    return pageTabs->TabIndex();
}

void HardwareGroup::ShowPage(int n) {
    pageTabs->SetTabIndex(n);  // a real change fills the pane already, nested
    FillPane(n);               // and the tab that was selected still reads afresh
}

void HardwareGroup::PageTabClicked() {
    FillPane(pageTabs->TabIndex());
}

void HardwareGroup::FillPane(int n) {
    const std::vector<hardware::HardwarePage>& pages = hardware::HardwarePages();
    if (n < 0 || static_cast<std::size_t>(n) >= pages.size()) return;
    hardwarePane->Clear();
    for (const hardware::HardwareLine& line : pages[n].lines(host_.Provider()))
        hardwarePane->Add(hardware::PaneLine(line));
    hardwarePane->verticalScrollBar()->setValue(0);
}
