// The drive report in the static pane over scripted drives, from each of its entry points:
// its button, its tab, the dynamic group's button and both menu items.

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "scan/dynamic/DynamicGroup.h"
#include "scan/static/DriveReport.h"
#include "scan/static/StaticGroup.h"
#include "tests/scan/static/StaticFormFixture.h"

namespace {

class DriveReportFormTest : public StaticFormFixture {
  protected:
    // The pane as the report writes it (the pane does not count a final empty line).
    std::vector<std::string> Expected() {
        os::fake::FakeDrives copy;
        copy.drives = fake.drives.drives;
        std::vector<std::string> lines;
        WriteDriveReport(copy, [&lines](const std::string& l) { lines.push_back(l); });
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }
    // Runs of the user report: it asks the registered owner once per run.
    int UserReportRuns() const { return fake.systemInfo.ownerReads; }
};

TEST_F(DriveReportFormTest, TheButtonSelectsTabTwoAndFillsThePaneOnce) {
    Form().SetActiveGroup(kStaticGroup);
    QApplication::processEvents();
    moves.clear();
    group->drivesButton->Click();
    // Tab 0 was selected: selecting tab 2 runs the report nested, then the outer run.
    EXPECT_EQ(fake.drives.listings, 2);
    EXPECT_EQ(group->TabIndex(), 2);
    EXPECT_EQ(group->staticPane->Lines(), Expected());
    EXPECT_EQ(group->staticPane->Lines().size(), 56u);  // 2 + 1 + 24 + 24 + 6, less the last blank
    EXPECT_EQ(group->staticPane->verticalScrollBar()->value(), 0);
    EXPECT_EQ(moves.size(), 2u);  // each run points at the pane
    EXPECT_TRUE(group->fontSamples->isHidden());

    group->drivesButton->Click();  // tab 2 already selected: no nesting
    EXPECT_EQ(fake.drives.listings, 3);
    EXPECT_EQ(group->staticPane->Lines(), Expected());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DriveReportFormTest, TheTabRunsTheReport) {
    group->reportTabs->setCurrentIndex(2);  // as a user's click
    EXPECT_EQ(fake.drives.listings, 1);
    EXPECT_EQ(group->staticPane->Lines(), Expected());
}

TEST_F(DriveReportFormTest, FromTheDynamicGroupTheUserReportRunsFirstAndIsReplaced) {
    Form().SetActiveGroup(kDynamicGroup);
    ASSERT_EQ(group->TabIndex(), 0);
    Form().Dynamic->diskDetailsButton->Click();
    EXPECT_EQ(Form().ActiveGroup(), kStaticGroup);
    EXPECT_EQ(UserReportRuns(), 1);      // the group switch on tab 0
    EXPECT_EQ(fake.drives.listings, 2);  // nested through the tab, then the outer run
    EXPECT_EQ(group->TabIndex(), 2);
    EXPECT_EQ(group->staticPane->Lines(), Expected());
}

TEST_F(DriveReportFormTest, BothMenuItemsActivateTheGroupAndRunTheReport) {
    for (QAction* item : {Form().driveReportAction, Form().diskDetailsAction}) {
        Form().SetActiveGroup(kProcessGroup);
        group->reportTabs->setCurrentIndex(5);  // a tab whose switch runs nothing
        const int before = fake.drives.listings;
        item->trigger();
        EXPECT_EQ(Form().ActiveGroup(), kStaticGroup) << item->text().toStdString();
        EXPECT_EQ(fake.drives.listings, before + 2);
        EXPECT_EQ(group->staticPane->Lines(), Expected());
    }
}

TEST_F(DriveReportFormTest, ErrorsOfTheListAndOfOneDriveShowNoBox) {
    fake.drives.drives[1].infoError = "C: not ready";
    fake.drives.listError = "list broken";
    fake.drives.listErrorAfter = 3;  // A:, C:, D:
    group->reportTabs->setCurrentIndex(2);
    EXPECT_TRUE(boxes.empty());
    const std::vector<std::string> lines = group->staticPane->Lines();
    ASSERT_EQ(lines.size(), 2u + 1 + 1 + 23);
    EXPECT_EQ(lines[5], "D:\\盘");
    EXPECT_EQ(lines.back(), "每扇区字节：512 Byt");
}

}  // namespace
