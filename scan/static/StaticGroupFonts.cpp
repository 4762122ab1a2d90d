// The static group's font list, printer list and font sample list.

#include <QPainter>

#include "platform/os/Fonts.h"
#include "platform/os/Printers.h"
#include "platform/os/Provider.h"
#include "platform/ui/Collation.h"
#include "platform/ui/GroupHost.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/widgets/PlatformLabel.h"
#include "platform/widgets/SystemInfo.h"
#include "scan/static/FontList.h"
#include "scan/static/PrinterList.h"
#include "scan/static/StaticGroup.h"

std::vector<std::string> StaticGroup::FontList() {
    os::Fonts& fonts = *host_.Provider().fonts;
    std::vector<std::string> list = FontListEntries(fonts.Families(), fonts.Language());
    ui::SortIgnoringCase(list);
    return list;
}

const std::vector<std::string>& StaticGroup::PrinterList() {
    if (!printers_) {
        const bool windows9x = PlatformLabel(host_.SysInfo().Platform()).is9x;
        printers_ = PrinterListEntries(host_.Provider().printers->List(), windows9x);
        ui::SortIgnoringCase(*printers_);
    }
    return *printers_;
}

void StaticGroup::SpeedButton15Click() {
    RunStaticScan(3, PaneEnd::PointOnly, [this] { Memo4->SetLines(FontList()); });
}

void StaticGroup::SpeedButton14Click() {
    RunStaticScan(4, PaneEnd::PointOnly, [this] { Memo4->SetLines(PrinterList()); });
}

// The sample list covers the pane, which keeps what it holds.
void StaticGroup::SpeedButton26Click() {
    ListBox2->show();
    TabSet1->SetTabIndex(6);
    ListBox2->SetItems(FontList());
    PointAtPane(ListBox2, 0);
}

void StaticGroup::N33Click() {
    host_.SetActiveGroup(index_);
    SpeedButton15Click();
}

void StaticGroup::N34Click() {
    host_.SetActiveGroup(index_);
    SpeedButton14Click();
}

void StaticGroup::N54Click() {
    host_.SetActiveGroup(index_);
    SpeedButton26Click();
}

int StaticGroup::ListBox2MeasureItem(int index) {
    return faces_.RowHeight(ListBox2->Item(index));
}

void StaticGroup::DrawItem(QPainter& canvas, int index, const QRect& rect) {
    faces_.DrawRow(canvas, ListBox2->Item(index), rect, index != ListBox2->ItemIndex());
}

// A screen of rows below the view and one above, nearest first: a scroll by rows or by pages
// in either direction finds its faces made.
void StaticGroup::ListBox2RowsPainted(int first, int last) {
    const int screen = last - first + 1;
    std::vector<QString> names;
    for (int i = 1; i <= screen; ++i) {
        if (last + i < ListBox2->Count()) names.push_back(ListBox2->Item(last + i));
        if (first - i >= 0) names.push_back(ListBox2->Item(first - i));
    }
    faces_.FillAhead(std::move(names));
}

void StaticGroup::ListBox2Click() {
    if (ListBox2->ItemIndex() < 0) return;
    host_.SetStatusText(QStringLiteral("您选择的是：") + ListBox2->Item(ListBox2->ItemIndex()) +
                        QStringLiteral(" 字体映射样本。"));
}
