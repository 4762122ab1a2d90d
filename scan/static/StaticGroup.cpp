#include "scan/static/StaticGroup.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/TFormMain.h"
#include "platform/vcl/TMemo.h"
#include "platform/vcl/TPanel.h"
#include "platform/vcl/TSpeedButton.h"
#include "platform/vcl/TTabSet.h"

StaticGroup::StaticGroup(TFormMain& form) : QObject(&form), form_(form) {
    OutlookGroup3 = new QWidget;
    auto* layout = new QVBoxLayout(OutlookGroup3);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel2 = vcl::NewToolbarPanel(OutlookGroup3);
    auto button = [this](int left, const char* icon, const char* hint) {
        return new vcl::TSpeedButton(Panel2, left, 1, 25,
                                     QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon)),
                                     QString::fromUtf8(hint));
    };
    SpeedButton11 = button(3, "user", "用户信息...");
    SpeedButton11->SetOnClick([this] { SpeedButton11Click(); });
    SpeedButton10 = button(44, "cpu", "CPU信息...");
    SpeedButton9 = button(70, "drives", "驱动器列表信息...");
    SpeedButton15 = button(96, "font", "字体信息...");
    SpeedButton26 = button(122, "fontmap", "字体映射...");
    SpeedButton14 = button(148, "printer", "打印机信息...");
    SpeedButton13 = button(174, "clock", "时区信息...");
    SpeedButton8 = form.NewAboutButton(Panel2, 415, QStringLiteral("关于我们的信息..."));
    SpeedButton12 = form.NewHelpButton(Panel2, 442, QStringLiteral("相关帮助信息..."), 6);
    layout->addWidget(Panel2);

    TabSet1 =
        new vcl::TTabSet(OutlookGroup3, {QStringLiteral("用户信息检测"), QStringLiteral("CPU检测"),
                                         QStringLiteral("驱动器信息检测"), QStringLiteral("字体"),
                                         QStringLiteral("打印机"), QStringLiteral("时区信息检测"),
                                         QStringLiteral("字体映射")});
    TabSet1->setFixedHeight(20);
    TabSet1->OnClick = [this] { TabSet1Click(); };
    layout->addWidget(TabSet1);

    Memo4 = new vcl::TMemo(OutlookGroup3);
    Memo4->PopupMenu = form.PopupM;
    Memo4->SetLines({""});
    layout->addWidget(Memo4, 1);
    ListBox2 = new QListWidget(OutlookGroup3);
    ListBox2->hide();
    layout->addWidget(ListBox2, 1);
}

int StaticGroup::TabIndex() const {
    return TabSet1->TabIndex();
}

void StaticGroup::TabSet1Click() {}

void StaticGroup::SpeedButton11Click() {}

void StaticGroup::SpeedButton34Click() {
    form_.SetActiveGroup(kStaticGroup);
}

void StaticGroup::N31Click() {
    form_.SetActiveGroup(kStaticGroup);
    SpeedButton11Click();
}

void StaticGroup::CPU1Click() {
    form_.SetActiveGroup(kStaticGroup);
}
void StaticGroup::N33Click() {
    form_.SetActiveGroup(kStaticGroup);
}
void StaticGroup::N54Click() {
    form_.SetActiveGroup(kStaticGroup);
}
void StaticGroup::N34Click() {
    form_.SetActiveGroup(kStaticGroup);
}
void StaticGroup::N35Click() {
    form_.SetActiveGroup(kStaticGroup);
}
