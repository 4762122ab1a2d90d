// The disk usage panel in the dynamic group over scripted drives: its entry points, the run-time
// controls with their names, heights, settings and stacking, the panel's size rules, the
// single build, the list error and what closing the window frees.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>

#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "tests/support/FormFixture.h"

namespace {

class DiskPanelFormTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        Form().show();
        QApplication::processEvents();
        group = Form().Dynamic.get();
    }
    template <typename T>
    T* Control(const char* name) {
        return group->usagePanel->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    QWidget* Any(const char* name) { return Control<QWidget>(name); }
    std::string Text(const char* name) { return Control<QLabel>(name)->text().toStdString(); }

    DynamicGroup* group = nullptr;
};

TEST_F(DiskPanelFormTest, TheMenuItemShowsThePanelBuiltFromTheDrives) {
    Form().SetActiveGroup(kProcessGroup);
    Form().diskUsageAction->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Form().ActiveGroup(), kDynamicGroup);
    EXPECT_FALSE(Form().monitorTimer->Enabled());
    EXPECT_TRUE(group->diskScrollBox->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{group->monitorPanel, group->environmentPane,
                                                      group->environmentCaption})
        EXPECT_FALSE(w->isVisible());

    // A: floppy, C: and D: fixed, E: CD-ROM: one bar and line per fixed drive, then the summary.
    for (const char* name : {"por_0", "lab_0", "por_3", "lab_3", "pord_4", "ladd_3"})
        EXPECT_EQ(Any(name), nullptr) << name;
    auto* c = Control<QProgressBar>("por_1");
    auto* d = Control<QProgressBar>("por_2");
    auto* summaryBar = Control<QProgressBar>("pord_3");
    auto* summary = Control<QLabel>("ladd_4");
    ASSERT_TRUE(c && d && summaryBar && summary && Any("lab_1") && Any("lab_2"));
    EXPECT_EQ(c->value(), 70);
    EXPECT_EQ(d->value(), 25);
    EXPECT_EQ(summaryBar->value(), 40);
    for (QProgressBar* bar : {c, d, summaryBar}) {
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 100);
    }
    EXPECT_EQ(Text("lab_1"), "C:\\ 盘已使用：70%  空余：12582912 KB  总容量：41943040 KB");
    EXPECT_EQ(Text("lab_2"), "D:\\ 盘已使用：25%  空余：62914560 KB  总容量：83886080 KB");
    EXPECT_EQ(Text("ladd_4"),
              "整个硬盘驱动器系统已使用：40%   空余：73728 MB  使用：49152 MB  总容量：122880 MB");
    EXPECT_EQ(fake.drives.listings, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DiskPanelFormTest, ControlsStackNewestOnTopWithTheirHeightsAndLooks) {
    group->diskUsageButton->Click();
    QApplication::processEvents();
    const char* topToBottom[] = {"ladd_4", "pord_3", "lab_2", "por_2", "lab_1", "por_1"};
    int y = group->usagePanel->contentsRect().top();  // inside the bevel
    for (const char* name : topToBottom) {
        QWidget* w = Any(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->y(), y) << name << " sits right below the one above it";
        EXPECT_EQ(w->width(), group->usagePanel->contentsRect().width()) << name;
        y = w->y() + w->height();
    }
    EXPECT_EQ(Any("por_1")->height(), 15);
    EXPECT_EQ(Any("pord_3")->height(), 30);
    // The summary line keeps its 25 pixels unless its text wraps onto more lines.
    EXPECT_EQ(
        Any("ladd_4")->height(),
        std::max(25, Any("ladd_4")->heightForWidth(group->usagePanel->contentsRect().width())));
    // A drive line fits its text; the summary line is bold and underlined.
    auto* line = Control<QLabel>("lab_1");
    EXPECT_EQ(line->height(), line->sizeHint().height());
    EXPECT_GT(line->height(), 10);
    EXPECT_EQ(line->alignment(), Qt::AlignCenter);
    auto* summary = Control<QLabel>("ladd_4");
    EXPECT_TRUE(summary->font().bold());
    EXPECT_TRUE(summary->font().underline());
    EXPECT_FALSE(line->font().bold());
    EXPECT_EQ(summary->alignment(), Qt::AlignCenter);
    // The summary bar is segmented, the drive bars smooth.
    EXPECT_FALSE(Control<QProgressBar>("pord_3")->styleSheet().isEmpty());
    EXPECT_TRUE(Control<QProgressBar>("por_1")->styleSheet().isEmpty());
    // Screen readers read the lines.
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(summary);
    ASSERT_NE(a11y, nullptr);
    EXPECT_EQ(a11y->text(QAccessible::Name), summary->text());
}

// Dark pixels (text) in the columns [x0, x1) of `image`.
int InkIn(const QImage& image, int x0, int x1) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x) ink += qGray(image.pixel(x, y)) < 96;
    return ink;
}

// The summary line shows its whole text at every window width: wrapped inside the panel, never
// cut at its edges, and the panel grows by what the line needs beyond its planned 25 pixels.
TEST_F(DiskPanelFormTest, SummaryLineShowsAllOfItsText) {
    fake.drives.drives[1].info.totalSize = 2'000'000'000'000;  // long figures: a wider text
    group->diskUsageButton->Click();
    QApplication::processEvents();
    auto* summary = Control<QLabel>("ladd_4");
    ASSERT_NE(summary, nullptr);
    const int startWidth = Form().width();
    for (const int wider : {0, 120, 400}) {
        SCOPED_TRACE(wider);
        Form().resize(startWidth + wider, Form().height());
        QApplication::processEvents();
        const int width = summary->width();
        const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
        const QRect needed =
            summary->fontMetrics().boundingRect(QRect(0, 0, width, 1000), wrapped, summary->text());
        EXPECT_LE(needed.width(), width);
        EXPECT_GE(summary->height(), 25);
        // The panel holds every control: nothing pushed out below.
        int stacked = 0;
        for (QWidget* w : group->usagePanel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) stacked += w->height();
        EXPECT_GE(group->usagePanel->contentsRect().height(), stacked);

        // What the line shows holds as much text as the whole text drawn with room to spare.
        const QImage shown = summary->grab().toImage();
        QImage whole(width, needed.height() + 40, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter p(&whole);
            p.setFont(summary->font());
            p.setPen(Qt::black);
            p.drawText(whole.rect(), wrapped, summary->text());
        }
        const int full = InkIn(whole, 0, whole.width());
        ASSERT_GT(full, 0);
        EXPECT_GE(InkIn(shown, 0, shown.width()) * 100, full * 95) << "text cut off";
        EXPECT_EQ(InkIn(shown, 0, 2), 0) << "text cut at the left edge";
        EXPECT_EQ(InkIn(shown, shown.width() - 2, shown.width()), 0) << "cut at the right edge";
    }
}

TEST_F(DiskPanelFormTest, PanelHeightCountsEveryDriveAndWidthFollowsTheScrollBox) {
    EXPECT_EQ(group->usagePanel->size(), QSize(492, 135));
    EXPECT_EQ(group->usagePanel->parentWidget(), group->diskScrollBox->viewport());
    EXPECT_EQ(group->usagePanel->pos(), QPoint(0, 0));
    group->ShowDiskUsage();  // while another group is active
    // What the summary line needs beyond its planned height is added to the panel's.
    const auto summaryGrowth = [this] { return Any("ladd_4")->height() - 25; };
    EXPECT_EQ(group->usagePanel->height(), 30 * 4 + 65 + summaryGrowth());
    EXPECT_EQ(group->usagePanel->width(), group->diskScrollBox->width() - 32);
    EXPECT_GT(group->diskScrollBox->width(), 400);

    Form().SetActiveGroup(kDynamicGroup);
    Form().resize(Form().width() + 120, Form().height());
    QApplication::processEvents();
    EXPECT_EQ(group->usagePanel->width(), group->diskScrollBox->width() - 32);
    EXPECT_EQ(group->usagePanel->height(), 185 + summaryGrowth());
}

TEST_F(DiskPanelFormTest, BuiltOnceLaterClicksShowTheFirstFigures) {
    group->diskUsageButton->Click();
    const std::string first = Text("lab_1");
    fake.drives.drives[1].info.freeSize = 0;  // C: filled up meanwhile
    fake.drives.drives.push_back({"F:\\", {os::kDriveFixed, 1 << 30, 1 << 29, 8, 512}, {}, {}, {}});

    group->monitorButton->Click();  // back to the monitor
    EXPECT_TRUE(Form().monitorTimer->Enabled());
    Form().diskUsageAction->trigger();
    EXPECT_FALSE(Form().monitorTimer->Enabled());
    EXPECT_TRUE(group->diskScrollBox->isVisibleTo(group->page));
    EXPECT_EQ(fake.drives.listings, 1);
    EXPECT_EQ(Text("lab_1"), first);
    EXPECT_EQ(Any("por_5"), nullptr);
    EXPECT_EQ(group->usagePanel->findChildren<QLabel*>().size(), 3);
}

TEST_F(DiskPanelFormTest, TheCreationHandlerClearsTheBuiltFlag) {
    group->diskUsageButton->Click();
    ASSERT_EQ(fake.drives.listings, 1);
    Form().FormCreate();
    // The next showing builds from the drives afresh instead of showing the first figures.
    group->diskUsageButton->Click();
    EXPECT_EQ(fake.drives.listings, 2);
    group->diskUsageButton->Click();
    EXPECT_EQ(fake.drives.listings, 2);
}

TEST_F(DiskPanelFormTest, AListErrorShowsTheNoteAndTheListedDrivesStillShow) {
    fake.drives.listError = "device not ready";
    fake.drives.listErrorAfter = 2;  // A: and C:
    group->diskUsageButton->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Plain);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("TovikriziV2.0"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Tovik小提示：\n\n您的光驱或软驱没有放盘！"));
    EXPECT_NE(Any("por_1"), nullptr);
    EXPECT_NE(Any("pord_1"), nullptr);
    EXPECT_NE(Any("ladd_2"), nullptr);
    EXPECT_EQ(group->usagePanel->height(), 30 * 2 + 65 + Any("ladd_2")->height() - 25);
}

TEST_F(DiskPanelFormTest, ADriveErrorShowsTheErrorBoxAndTheNextClickTriesAgain) {
    fake.drives.drives[2].infoError = "D: not ready";
    group->diskUsageButton->Click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, QStringLiteral("D: not ready"));
    EXPECT_TRUE(group->diskScrollBox->isVisibleTo(group->page));  // shown before the build
    EXPECT_EQ(Any("por_1"), nullptr);

    fake.drives.drives[2].infoError.clear();
    group->diskUsageButton->Click();
    EXPECT_NE(Any("ladd_4"), nullptr);
    EXPECT_EQ(fake.drives.listings, 2);
}

TEST_F(DiskPanelFormTest, ClosingTheWindowFreesTheSummaryBarAndLine) {
    Form().close();  // nothing built yet: nothing to free
    Form().show();
    group->diskUsageButton->Click();
    ASSERT_NE(Any("ladd_4"), nullptr);
    Form().close();
    EXPECT_EQ(Any("ladd_4"), nullptr);
    EXPECT_EQ(Any("pord_3"), nullptr);
    EXPECT_NE(Any("lab_2"), nullptr);  // the others stay with their panel
    EXPECT_NE(Any("por_2"), nullptr);
    Form().close();  // a second close finds nothing more to free
    EXPECT_NE(Any("lab_2"), nullptr);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
