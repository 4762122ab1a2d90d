#include "scan/dynamic/DiskUsagePanel.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "scan/dynamic/DiskPanelPlan.h"

namespace {

constexpr int kFirstHeight = 135;  // usagePanel's height until a plan gives one

// The summary bar is drawn in blocks, the drive bars as one smooth fill.
constexpr char kSegmented[] =
    "QProgressBar { border: 1px solid palette(mid); background: palette(base); }"
    "QProgressBar::chunk { background: palette(highlight); width: 9px; margin: 1px; }";

QProgressBar* NewBar(QWidget* parent, const DiskPanelControl& c) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromStdString(c.name));
    bar->setFixedHeight(c.height);
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    if (c.kind == DiskPanelControl::Kind::SummaryBar) bar->setStyleSheet(QLatin1String(kSegmented));
    bar->setValue(std::clamp(c.position, 0, 100));
    return bar;
}

QLabel* NewLine(QWidget* parent, const DiskPanelControl& c) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromStdString(c.name));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(c.height);
    if (c.kind == DiskPanelControl::Kind::SummaryLine) {
        QFont font = label->font();
        font.setBold(true);
        font.setUnderline(true);
        label->setFont(font);
        // Longer than the panel is wide at the usual sizes: wrapped, not cut at both ends.
        label->setWordWrap(true);
    }
    label->setText(QString::fromStdString(c.text));
    // A drive line grows to fit its text; the summary line keeps its height.
    if (c.kind == DiskPanelControl::Kind::DriveLine)
        label->setFixedHeight(label->sizeHint().height());
    return label;
}

}  // namespace

DiskUsagePanel::DiskUsagePanel(QScrollArea* scrollBox) : QObject(scrollBox), scrollBox_(scrollBox) {
    usagePanel = new ui::Panel(nullptr, ui::Bevel::Lowered);
    usagePanel->setObjectName(QStringLiteral("usagePanel"));
    usagePanel->setFont(ui::PaneFont());
    QPalette palette = usagePanel->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    usagePanel->setPalette(palette);
    usagePanel->resize(492, kFirstHeight);
    stack_ = new QVBoxLayout(usagePanel);
    stack_->setContentsMargins(0, 0, 0, 0);  // the frame keeps its bevel free already
    stack_->setSpacing(0);
    stack_->addStretch(1);
    scrollBox_->setWidget(usagePanel);  // not resizable: usagePanel keeps the size we give it
    scrollBox_->installEventFilter(this);
}

void DiskUsagePanel::FollowScrollBoxWidth() {
    usagePanel->resize(scrollBox_->width() - 32, usagePanel->height());
    FitSummaryLine();
}

void DiskUsagePanel::FitSummaryLine() {
    if (!summaryLine_) return;
    const int width = usagePanel->contentsRect().width();
    const int height = std::max(summaryPlannedHeight_, summaryLine_->heightForWidth(width));
    const int grown = height - summaryLine_->height();
    if (grown == 0) return;
    summaryLine_->setFixedHeight(height);
    usagePanel->resize(usagePanel->width(), usagePanel->height() + grown);
    stack_->activate();
}

void DiskUsagePanel::Build(const DiskPanelPlan& plan) {
    for (const DiskPanelControl& c : plan.controls) {
        QWidget* control = nullptr;
        if (c.kind == DiskPanelControl::Kind::DriveBar ||
            c.kind == DiskPanelControl::Kind::SummaryBar) {
            lastBar_ = NewBar(usagePanel, c);
            control = lastBar_;
        } else {
            lastLabel_ = NewLine(usagePanel, c);
            control = lastLabel_;
            if (c.kind == DiskPanelControl::Kind::SummaryLine) {
                summaryLine_ = lastLabel_;
                summaryPlannedHeight_ = c.height;
            }
        }
        stack_->insertWidget(0, control);  // top 0: above everything made before
        // First among the panel's children too, so screen readers read top to bottom.
        control->lower();
        control->show();
        // A bar is read with its line's text, which stands right above it.
        if (lastLabel_ == control && lastBar_ && lastBar_->accessibleName().isEmpty())
            lastBar_->setAccessibleName(lastLabel_->text());
    }
    if (plan.panelHeight) usagePanel->resize(usagePanel->width(), *plan.panelHeight);
    stack_->activate();
    FitSummaryLine();
    built_ = true;
}

void DiskUsagePanel::Clear() {
    // The stretch below the controls stays.
    while (stack_->count() > 1) {
        QLayoutItem* item = stack_->takeAt(0);
        delete item->widget();
        delete item;
    }
    usagePanel->resize(usagePanel->width(), kFirstHeight);
    built_ = false;
}

void DiskUsagePanel::FreeLast() {
    delete lastBar_.data();
    delete lastLabel_.data();
}

bool DiskUsagePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollBox_ && event->type() == QEvent::Resize && OnScrollBoxResize)
        ui::Dispatch(OnScrollBoxResize);
    return QObject::eventFilter(watched, event);
}
