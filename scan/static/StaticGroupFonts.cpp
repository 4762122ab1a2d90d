// The static group's font list, printer list and font sample list.

#include <QPainter>

#include "platform/os/Fonts.h"
#include "platform/os/Printers.h"
#include "platform/os/Provider.h"
#include "platform/ui/Collation.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/widgets/GroupHost.h"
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

void StaticGroup::ShowFontList() {
    RunStaticScan(3, PaneEnd::PointOnly, [this] { staticPane->SetLines(FontList()); });
}

void StaticGroup::ShowPrinterList() {
    RunStaticScan(4, PaneEnd::PointOnly, [this] { staticPane->SetLines(PrinterList()); });
}

// The sample list covers the pane, which keeps what it holds.
void StaticGroup::ShowFontSamples() {
    fontSamples->show();
    reportTabs->SetTabIndex(6);
    fontSamples->SetItems(FontList());
    PointAtPane(fontSamples, 0);
}

int StaticGroup::FontSampleHeight(int index) {
    return faces_.RowHeight(fontSamples->Item(index));
}

void StaticGroup::DrawItem(QPainter& canvas, int index, const QRect& rect) {
    faces_.DrawRow(canvas, fontSamples->Item(index), rect, index != fontSamples->ItemIndex());
}

// A screen of rows below the view and one above, nearest first: a scroll by rows or by pages
// in either direction finds its faces made.
void StaticGroup::FontSamplesPainted(int first, int last) {
    const int screen = last - first + 1;
    std::vector<QString> names;
    for (int i = 1; i <= screen; ++i) {
        if (last + i < fontSamples->Count()) names.push_back(fontSamples->Item(last + i));
        if (first - i >= 0) names.push_back(fontSamples->Item(first - i));
    }
    faces_.FillAhead(std::move(names));
}

void StaticGroup::FontSampleChosen() {
    if (fontSamples->ItemIndex() < 0) return;
    host_.SetStatusText(QStringLiteral("您选择的是：") +
                        fontSamples->Item(fontSamples->ItemIndex()) +
                        QStringLiteral(" 字体映射样本。"));
}
