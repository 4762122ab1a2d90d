#include "scan/process/ProcessGroup.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/os/NativeWindows.h"
#include "platform/os/Processes.h"
#include "platform/os/Provider.h"
#include "platform/os/TopLevelWindows.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SharpPixmap.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "platform/widgets/GroupHost.h"
#include "scan/process/NativeLines.h"
#include "scan/process/ProcessLine.h"

namespace {

constexpr int kItemHeight = 13;
// An item's marks: the window system vouches for its PID, so it may be signalled; and which
// server listed it (an os::ClientOf), whose client the process must still be.
constexpr int kVouchedRole = Qt::UserRole;
constexpr int kServerRole = Qt::UserRole + 1;
constexpr int kColumnGap = 2;  // blank pixels kept before the next column

// Draws a line's TAB-separated fields in columns that stand under the column captions of the
// tool bar above the list: the title at a third of its width, the class at two thirds. A field
// is cut where the next column starts. The item's text stays the line itself.
class TabColumnsDelegate final : public QStyledItemDelegate {
  public:
    TabColumnsDelegate(QListWidget* list, const QLabel* titleCaption, const QLabel* classCaption)
        : QStyledItemDelegate(list), list_(list), captions_{titleCaption, classCaption} {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // Where each field starts, in the list's row coordinates: the PID at the row's edge,
        // the others at their captions' left edges.
        const QWidget* rows = list_->viewport();
        const int starts[] = {opt.rect.x() + 2,
                              rows->mapFromGlobal(captions_[0]->mapToGlobal(QPoint())).x(),
                              rows->mapFromGlobal(captions_[1]->mapToGlobal(QPoint())).x()};
        const QStringList fields = text.split(QLatin1Char('\t'));
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active)
                                               ? QPalette::Active
                                               : QPalette::Inactive;
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(
            opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        for (int i = 0; i < fields.size() && i < 3; ++i) {
            // The last column takes the rest of the row, and so does anything after a third TAB.
            const QString field = i < 2 ? fields[i] : fields.mid(2).join(QLatin1Char('\t'));
            const int right = i < 2 ? starts[i + 1] - kColumnGap : opt.rect.right() + 1;
            const QRect cell(starts[i], opt.rect.y(), std::max(0, right - starts[i]),
                             opt.rect.height());
            painter->setClipRect(cell);
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, field);
        }
        painter->restore();
        // The current line of the focused list, plainly marked: the style's own mark is faint.
        if ((opt.state & QStyle::State_HasFocus) && list_->hasFocus()) {
            painter->save();
            // Black whatever colour the lines are given, some of which are faint on white.
            painter->setPen(QPen(
                selected ? opt.palette.color(group, QPalette::HighlightedText) : QColor(Qt::black),
                1, Qt::DotLine));
            painter->drawRect(opt.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }

  private:
    const QListWidget* list_;
    const QLabel* captions_[2];
};

// The colour radio buttons: each shows its caption in the colour it selects.
struct ColourChoice {
    QRadioButton* ProcessGroup::*button;
    const char* caption;
    QColor colour;
};
const ColourChoice kColours[] = {
    {&ProcessGroup::redButton, "红色", QColor(0xFF, 0x00, 0x00)},     // clRed
    {&ProcessGroup::greenButton, "绿色", QColor(0x00, 0x80, 0x00)},   // clGreen
    {&ProcessGroup::blueButton, "蓝色", QColor(0x00, 0x00, 0xFF)},    // clBlue
    {&ProcessGroup::blackButton, "黑色", QColor(0x00, 0x00, 0x00)},   // clBlack
    {&ProcessGroup::yellowButton, "黄色", QColor(0xFF, 0xFF, 0x00)},  // clYellow
    {&ProcessGroup::pinkButton, "粉红", QColor(0xFF, 0x00, 0xFF)},    // clFuchsia
};

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

}  // namespace

ProcessGroup::ProcessGroup(widgets::GroupHost& host, int index, ui::Timer& autoRefreshTimer)
    : host_(host), index_(index), autoRefreshTimer_(autoRefreshTimer) {
    QVBoxLayout* layout = ui::NewGroupPage(page);

    toolbar = ui::NewToolbarPanel(page);
    listButton = new ui::ToolButton(toolbar, 3, 1, 25, QStringLiteral(":/icons/list.png"),
                                    QStringLiteral("列出新的进程清单"));
    listButton->SetOnClick([this] { ListProcesses(); });
    arrow = new QLabel(toolbar);
    arrow->setGeometry(33, 5, 33, 17);
    arrow->setScaledContents(true);
    clearButton = new ui::ToolButton(toolbar, 71, 1, 25, QStringLiteral(":/icons/clear.png"),
                                     QStringLiteral("清除列表中的 PID 信息"));
    clearButton->setEnabled(false);
    clearButton->SetOnClick([this] { ClearList(); });
    refreshButton = new ui::ToolButton(toolbar, 96, 1, 25, QStringLiteral(":/icons/refresh.png"),
                                       QStringLiteral("刷新 PIDs"));
    refreshButton->SetOnClick([this] { RefreshProcesses(); });
    terminateButton = new ui::ToolButton(
        toolbar, 121, 1, 25, QStringLiteral(":/icons/hand.png"),
        QStringLiteral("终止你选定的  PID "
                       "。如果您不知道它的作用，千万不要随便关闭进程，有可能造成系统/资源崩溃!"));
    terminateButton->setEnabled(false);
    terminateButton->SetOnClick([this] { TerminateSelected(); });
    autoRefreshButton =
        new ui::ToolButton(toolbar, 146, 1, 25, QStringLiteral(":/icons/autorefresh.png"),
                           QStringLiteral("自动刷新进程列表，缺点是费系统资源，仅用于查看！"));
    // Shows pressed exactly while the automatic refresh runs; the handler sets the state.
    autoRefreshButton->setCheckable(true);
    autoRefreshButton->SetOnClick([this] { ToggleAutoRefresh(); });
    scanClassesButton = new ui::ToolButton(toolbar, 183, 1, 25, QStringLiteral(":/icons/bulb.png"),
                                           QStringLiteral("扫描所有窗口类信息..."));
    aboutButton = host.NewAboutButton(toolbar, 424, QStringLiteral("关于我们"));
    helpButton = host.NewHelpButton(toolbar, 452, QStringLiteral("相关帮助信息..."), 4);
    layout->addWidget(toolbar);

    captionBar = new QWidget(page);
    captionBar->setFixedHeight(22);
    pidCaption = new QLabel(QStringLiteral("  PID"), captionBar);
    titleCaption = new QLabel(QStringLiteral("窗口名称"), captionBar);
    classCaption = new QLabel(QStringLiteral("窗口类名"), captionBar);
    int x = 0;
    for (auto [label, width] :
         {std::pair{pidCaption, 18}, {titleCaption, 55}, {classCaption, 77}}) {
        label->setFont(ui::PaneFont());
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(x, 0, width, 22);
        x += width;
    }
    layout->addWidget(captionBar);

    captionRule = new QFrame(page);
    captionRule->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    captionRule->setFixedHeight(5);
    layout->addWidget(captionRule);

    processList = new QListWidget(page);
    processList->setAccessibleName(QStringLiteral("进程清单"));  // the list button's word for it
    // Where the Windows face is missing, a face of its proportions keeps the columns apart.
    QFont listFont;
    listFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"),
                          QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    listFont.setPixelSize(11);
    processList->setFont(listFont);
    processList->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    processList->setLineWidth(2);
    processList->setUniformItemSizes(true);
    processList->setItemDelegate(new TabColumnsDelegate(processList, titleCaption, classCaption));
    processList->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTextColour(processList, QPalette::Text, Qt::black);
    processList->setEnabled(false);
    // A click, or a selection moved by the keyboard. Rebuilding the list blocks the signals.
    connect(processList, &QListWidget::itemSelectionChanged, this, ui::Guarded([this] {
                if (!processList->selectedItems().isEmpty()) ProcessSelected();
            }));
    connect(processList, &QListWidget::itemClicked, this,
            ui::Guarded([this] { ProcessSelected(); }));
    layout->addWidget(processList, 1);

    colourBox = new QGroupBox(QStringLiteral("PID 信息颜色"), page);
    colourBox->setFixedHeight(40);
    auto* colours = new QHBoxLayout(colourBox);
    colours->setContentsMargins(8, 0, 8, 2);
    for (const ColourChoice& choice : kColours) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption), colourBox);
        SetTextColour(button, QPalette::WindowText, choice.colour);
        this->*choice.button = button;
        connect(button, &QRadioButton::clicked, this,
                ui::Guarded([this, button] { ColourChosen(button); }));
        colours->addWidget(button);
    }
    blackButton->setChecked(true);
    layout->addWidget(colourBox);
    BuildKeyboardActions();
}

void ProcessGroup::BuildKeyboardActions() {
    const auto newAction = [this](const QString& text, ui::ToolButton* button) {
        auto* action = new QAction(text, page);
        action->setStatusTip(button->statusTip());
        action->setEnabled(button->isEnabled());
        // The button stays the one place that decides: the item presses it.
        connect(action, &QAction::triggered, this, [this, button] {
            host_.SetActiveGroup(index_);
            button->Click();
        });
        button->installEventFilter(this);  // its enabled state is the item's
        return action;
    };
    terminateAction = newAction(QStringLiteral("终止选定的进程(&T)"), terminateButton);
    terminateAction->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete acts only in the list, where the line it ends is selected and seen.
    terminateAction->setShortcutContext(Qt::WidgetShortcut);
    processList->addAction(terminateAction);
    clearAction = newAction(QStringLiteral("清除进程列表(&C)"), clearButton);
    autoRefreshAction = newAction(QStringLiteral("自动刷新进程列表(&A)"), autoRefreshButton);
    autoRefreshAction->setCheckable(true);
    connect(autoRefreshButton, &QAbstractButton::toggled, autoRefreshAction, &QAction::setChecked);

    listMenu = new QMenu(processList);
    QAction* refresh = listMenu->addAction(QStringLiteral("刷新进程列表(&R)"));
    connect(refresh, &QAction::triggered, this, [this] { refreshButton->Click(); });
    listMenu->addSeparator();
    listMenu->addAction(terminateAction);
    listMenu->addAction(clearAction);
    listMenu->addAction(autoRefreshAction);
    processList->installEventFilter(this);
    processList->viewport()->installEventFilter(this);
}

void ProcessGroup::ShowListMenuAtCurrentLine() {
    // Opened from the keyboard: under the current line, or at the list's corner.
    const QRect line = processList->visualItemRect(processList->currentItem());
    const QPoint at = line.isValid() ? line.bottomLeft() : QPoint(0, 0);
    listMenu->popup(processList->viewport()->mapToGlobal(at));
}

bool ProcessGroup::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange) {
        for (auto [button, action] : {std::pair{terminateButton, terminateAction},
                                      {clearButton, clearAction},
                                      {autoRefreshButton, autoRefreshAction}})
            if (watched == button) action->setEnabled(button->isEnabled());
        return false;
    }
    if (watched != processList && watched != processList->viewport()) return false;
    if (type == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (menuEvent->reason() == QContextMenuEvent::Mouse) {
            listMenu->popup(menuEvent->globalPos());
        } else {
            ShowListMenuAtCurrentLine();
        }
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift+F10 opens the menu as the menu key does, as on other desktops.
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            ShowListMenuAtCurrentLine();
            return true;
        }
    }
    return false;
}

void ProcessGroup::ListProcesses() {
    processList->setEnabled(true);
    {
        // A rebuild is no user selection.
        const QSignalBlocker blocker(processList);
        processList->clear();
        listedAt_ = host_.Provider().processes->Now();
        const std::vector<os::TopLevelWindow> windows = host_.Provider().topLevelWindows->List();
        const os::NativeListing native = host_.Provider().nativeWindows->List();
        for (const ListedWindow& window : MergeWindows(windows, native.windows)) {
            auto* item = new QListWidgetItem(
                QString::fromStdString(ProcessLine(window.pid, window.title, window.windowClass)));
            item->setData(kVouchedRole, window.pidVouched);
            item->setData(kServerRole, static_cast<int>(window.server));
            processList->addItem(item);
        }
        ReportNativeSource(native);
    }
    processList->update();
    refreshButton->setEnabled(true);
    clearButton->setEnabled(true);
    terminateButton->setEnabled(false);
}

void ProcessGroup::ReportNativeSource(const os::NativeListing& native) {
    // Said at every listing that misses them: the start-up report's own listing comes before
    // the user ever looks at this list, and the controls' hints soon replace the line.
    using Status = os::NativeListing::Status;
    if (native.status == Status::kNoSource) {
        host_.SetStatusText(
            QStringLiteral("此桌面不向程序提供它的其他窗口，列表中只有经由 XWayland 显示的窗口。"));
    } else if (native.status == Status::kFailed) {
        host_.SetStatusText(QStringLiteral("未能读取 Wayland 桌面的窗口（%1），列表中只有 X 窗口。")
                                .arg(QString::fromStdString(native.problem)));
    }
}

void ProcessGroup::RefreshProcesses() {
    ListProcesses();
    terminateButton->setEnabled(false);
}

void ProcessGroup::ClearList() {
    {
        const QSignalBlocker blocker(processList);
        processList->clear();
    }
    clearButton->setEnabled(false);
    terminateButton->setEnabled(false);
}

void ProcessGroup::ProcessSelected() {
    terminateButton->setEnabled(true);
    host_.SetStatusText(QStringLiteral("如点击'手掌'图标，将终止这个进程！"));
}

QString ProcessGroup::SelectedLine() const {
    const QList<QListWidgetItem*> selected = processList->selectedItems();
    return selected.isEmpty() ? QString() : selected.front()->text();
}

void ProcessGroup::TerminateSelected() {
    const QList<QListWidgetItem*> selected = processList->selectedItems();
    if (selected.isEmpty()) {
        ui::Application().MessageBox(QStringLiteral("请设置一个 PID！"));
        return;
    }
    // A line without a PID that may be signalled (0, none, too large) counts as stale, and
    // so does one whose PID is only the window's own claim: it may name any process.
    const std::optional<int32_t> pid = ParsePid(selected.front()->text().toStdString());
    const bool vouched = selected.front()->data(kVouchedRole).toBool();
    const auto server = static_cast<os::ClientOf>(selected.front()->data(kServerRole).toInt());
    const std::unique_ptr<os::ProcessHandle> process =
        pid && vouched ? host_.Provider().processes->OpenForTerminate(*pid, listedAt_, server)
                       : nullptr;
    if (!process) {
        ui::Application().MessageBox(QStringLiteral(
            "Tovik警告：\r\r你所选的进程已经过时，不便关闭或关闭出错！\r请点击刷新后重新选择！\r"));
        return;
    }
    if (process->Terminate()) {
        ui::Application().MessageBox(QStringLiteral("Tovik提示：进程成功地终止了！"));
    } else {
        ui::Application().MessageBox(QStringLiteral("Tovik提示：不能终止您选定的进程！"));
    }
}

void ProcessGroup::ToggleAutoRefresh() {
    autoRefreshTimer_.SetEnabled(!autoRefreshTimer_.Enabled());
    autoRefreshButton->setChecked(autoRefreshTimer_.Enabled());
}

void ProcessGroup::ColourChosen(QRadioButton* sender) {
    SetTextColour(processList, QPalette::Text,
                  sender->palette().color(QPalette::Active, QPalette::WindowText));
}

void ProcessGroup::StepArrow() {
    const ArrowFrame frame = ArrowStep(arrowState_);
    arrow->setPixmap(ui::SharpPixmap(QStringLiteral(":/pictures/BITMAP_%1.png").arg(frame.bitmap),
                                     arrow->devicePixelRatioF()));
    arrow->repaint();
    arrowState_ = frame.next;
}

void ProcessGroup::ShowTerminateTip() {
    host_.SetActiveGroup(index_);
    ui::Application().MessageBox(
        QStringLiteral("终止进程的简要提示：\r\r如果您不知道它的作用，千万不要随便关闭进程，有可能"
                       "造成系统/资源崩溃!"));
}

void ProcessGroup::LayOutCaptions() {
    const int third = captionBar->width() / 3;
    for (QLabel* label : {pidCaption, classCaption, titleCaption})
        label->resize(third, label->height());
    // The tool bar flows its captions left to right.
    int x = 0;
    for (QLabel* label : {pidCaption, titleCaption, classCaption}) {
        label->move(x, label->y());
        x += label->width();
    }
}
