/*
 * Builds the window-class page, a toolbar over a text pane, and fills the pane on request. A scan
 * lists the classes of the X window tree, adds a line when that scan was cut, and then lists the
 * compositor's own windows. After that the pointer is moved beside the pane. SwitchToClassScan and
 * ShowClassTip first make this group the host's active one by its index.
 */
#include "scan/process/ClassGroup.h"

#include <QVBoxLayout>

#include "platform/os/NativeWindows.h"
#include "platform/os/Provider.h"
#include "platform/os/WindowTree.h"
#include "platform/ui/Application.h"
#include "platform/ui/HourGlass.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/GroupHost.h"
#include "scan/process/ClassLines.h"
#include "scan/process/NativeLines.h"

ClassGroup::ClassGroup(widgets::GroupHost& host, int index) : host_(host), index_(index) {
    QVBoxLayout* layout = ui::NewGroupPage(page);

    toolbar = ui::NewToolbarPanel(page);
    scanButton = new ui::ToolButton(toolbar, 4, 1, 25, QStringLiteral(":/icons/bulb.png"),
                                    QStringLiteral("扫描/刷新所有窗口类信息..."));
    scanButton->SetOnClick([this] { ScanWindowClasses(); });
    aboutButton = host.NewAboutButton(toolbar, 397, QStringLiteral("关于我们的信息..."));
    helpButton = host.NewHelpButton(toolbar, 425, QStringLiteral("相关帮助信息..."), 8);
    layout->addWidget(toolbar);

    classPane = new ui::TextPane(page);
    classPane->setAccessibleName(QStringLiteral("窗口类扫描器"));  // its group's caption
    classPane->PopupMenu = host.ContextMenu();
    classPane->SetLines(
        {"", "请点击上面的『电灯』图标，进行类的扫描或刷新！", "",
         "注意：这个操作可能用几秒钟时间。(视您的计算机配置和系统驻留程序的多少而异！)"});
    layout->addWidget(classPane, 1);
}

void ClassGroup::ScanWindowClasses(const os::ScanLimit& limit) {
    {
        const ui::HourGlass hourGlass;
        // Drawing stays off while the pane fills: one repaint at the end.
        classPane->setUpdatesEnabled(false);
        // The guard turns drawing back on when the block is left, including by an exception from
        // the scan. It is declared after the hourglass, so it is destroyed first and drawing
        // returns while the wait cursor still shows.
        const struct Unlock {
            ui::TextPane* memo;
            ~Unlock() { memo->setUpdatesEnabled(true); }
        } unlock{classPane};
        const os::TreeScan scan = host_.Provider().windowTree->Scan(limit);
        std::vector<std::string> lines = ClassScanLines(scan.windows);
        // The cut line closes the X tree's part, before any of the compositor's windows are added.
        if (scan.cut) lines.push_back(CutScanLine(scan.windows.size()));
        // The compositor's own windows after the X tree: it gives no order across the two.
        const os::NativeListing native = host_.Provider().nativeWindows->List();
        for (std::string& line : ClassScanLines(NativeTreeWindows(native.windows)))
            lines.push_back(std::move(line));
        classPane->SetLines(lines);
    }
    // The pointer moves after the block, once the hourglass is gone and drawing is back on.
    PointPastPane();
}

QPoint ClassGroup::PointerStep() const {
    // Right of the pane, near its bottom, from its place in the group, taken as a point of the
    // main window's client area.
    const QPoint inGroup = classPane->mapTo(page, QPoint(0, 0));
    // Example: a pane at (0, 30) in the page, 500 wide and 400 high, gives (590, 410).
    return {inGroup.x() + classPane->width() + 90, inGroup.y() + classPane->height() - 20};
}

void ClassGroup::PointPastPane() {
    ui::Mouse().SetCursorPos(host_.ClientToScreen(PointerStep()));
}

void ClassGroup::SwitchToClassScan(const os::ScanLimit& limit) {
    // The page is made active before the scan, so the scan fills the pane of the active group.
    host_.SetActiveGroup(index_);
    ScanWindowClasses(limit);
}

void ClassGroup::ShowClassTip() {
    host_.SetActiveGroup(index_);
    ui::Application().MessageBox(
        QStringLiteral("窗口类查看简要说明：\r\r主要用于专业人士对内存中类的了解之用，便于操作！"));
}
