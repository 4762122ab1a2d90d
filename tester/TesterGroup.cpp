#include "tester/TesterGroup.h"

#include <QVBoxLayout>

#include "app/TFormMain.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TSpeedButton.h"

TesterGroup::TesterGroup(TFormMain& form) : QObject(&form), form_(form) {
    OutlookGroup4 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup4);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel4 = vcl::NewToolbarPanel(OutlookGroup4);
    SpeedButton27 = new vcl::TSpeedButton(Panel4, 3, 1, 25, QStringLiteral(":/icons/cube.png"),
                                          QStringLiteral("启动『显示检测精灵』..."));
    SpeedButton27->SetOnClick([this] { SpeedButton27Click(); });
    SpeedButton23 = form.NewAboutButton(Panel4, 406, QStringLiteral("关于我们的信息..."));
    SpeedButton22 = form.NewHelpButton(Panel4, 434, QStringLiteral("相关帮助信息..."), 7);
    layout->addWidget(Panel4);

    Memo3 = new vcl::TMemo(OutlookGroup4);
    Memo3->PopupMenu = form.PopupM;
    layout->addWidget(Memo3, 1);
}

void TesterGroup::SpeedButton27Click() {}

void TesterGroup::N23Click() {
    form_.SetActiveGroup(kTesterGroup);
    SpeedButton27Click();
}

void TesterGroup::N24Click() {
    form_.SetActiveGroup(kTesterGroup);
}
