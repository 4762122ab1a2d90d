#include "scan/dynamic/DynamicGroup.h"

#include <QVBoxLayout>

#include "app/TFormMain.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TSpeedButton.h"
#include "platform/vcl/TTimer.h"
#include "scan/static/StaticGroup.h"

DynamicGroup::DynamicGroup(TFormMain& form) : QObject(&form), form_(form) {
    OutlookGroup2 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup2);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel3 = vcl::NewToolbarPanel(OutlookGroup2);
    SpeedButton17 = new vcl::TSpeedButton(Panel3, 3, 1, 25, QStringLiteral(":/icons/memory.png"),
                                          QStringLiteral("随机信息..."));
    SpeedButton17->SetOnClick([this] { SpeedButton17Click(); });
    SpeedButton20 = new vcl::TSpeedButton(Panel3, 33, 1, 23, QStringLiteral(":/icons/disk.png"),
                                          QStringLiteral("硬盘空间信息..."));
    SpeedButton20->SetOnClick([this] { SpeedButton20Click(); });
    SpeedButton34 = new vcl::TSpeedButton(Panel3, 61, 1, 23, QStringLiteral(":/icons/diskinfo.png"),
                                          QStringLiteral("详细硬盘信息资料..."));
    SpeedButton34->SetOnClick([&form] { form.Static->SpeedButton34Click(); });
    SpeedButton21 = form.NewAboutButton(Panel3, 424, QStringLiteral("关于我们的信息..."));
    SpeedButton16 = form.NewHelpButton(Panel3, 451, QStringLiteral("相关帮助信息..."), 5);
    layout->addWidget(Panel3);

    Memo1 = new vcl::TMemo(OutlookGroup2);
    Memo1->PopupMenu = form.PopupM;
    layout->addWidget(Memo1, 1);
    Panel7 = new vcl::TPanel(OutlookGroup2, vcl::Bevel::Lowered, QStringLiteral("环境变量"));
    Panel7->setFixedHeight(28);
    layout->addWidget(Panel7);

    form.Timer3->OnTimer = [this] { Timer3Timer(); };
}

void DynamicGroup::Activate() {
    form_.Timer3->SetEnabled(true);
    form_.Timer3->Tick();
}

void DynamicGroup::Timer3Timer() {}

void DynamicGroup::SpeedButton17Click() {}

void DynamicGroup::SpeedButton20Click() {}

void DynamicGroup::N26Click() {
    form_.SetActiveGroup(kDynamicGroup);
    SpeedButton17Click();
}

void DynamicGroup::N30Click() {
    form_.SetActiveGroup(kDynamicGroup);
    SpeedButton20Click();
}

void DynamicGroup::FreeLastDiskControls() {}
