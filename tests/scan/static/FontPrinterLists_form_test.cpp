// The font list, the printer list and the font sample list of the static group over the
// scripted provider: entry points, menus, the pointer step, the status text and the rows.

#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "platform/ui/ListBox.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/TabRow.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"
#include "scan/static/FontSampleFaces.h"
#include "scan/static/StaticGroup.h"
#include "tests/scan/static/StaticFormFixture.h"

namespace {

using Lines = std::vector<std::string>;

// The fake's fonts sorted for a Chinese reader: Chinese names by their reading, then Latin.
const Lines kFonts = {"黑体", "宋体", "Arial", "Courier New", "Default"};

class FontPrinterListsTest : public StaticFormFixture {
  protected:
    // The sample list of 3,000 families, opened from its button.
    void OpenSamplesOfManyFamilies() {
        fake.fonts.families.clear();
        for (int i = 0; i < 3000; ++i)
            fake.fonts.families.push_back({{{"Family " + std::to_string(10000 + i), "en"}}});
        Form().SetActiveGroup(kStaticGroup);
        group->ShowFontSamples();
    }
    void BeforeShow() override { QLocale::setDefault(QLocale(QStringLiteral("zh_CN"))); }
    void TearDown() override {
        QLocale::setDefault(QLocale::system());
        StaticFormFixture::TearDown();
    }
    Lines Pane() const { return group->staticPane->Lines(); }
    Lines Samples() const {
        Lines items;
        for (int i = 0; i < group->fontSamples->Count(); ++i)
            items.push_back(group->fontSamples->Item(i).toStdString());
        return items;
    }
    // The pointer step's point for `pane`: right of it by 55, 25 below its top, in the group.
    QPoint Expected(QWidget* pane) const {
        const QPoint inGroup = pane->mapTo(group->page, QPoint(0, 0));
        const QWidget* menu = form->menuWidget();
        return form->mapToGlobal(QPoint(inGroup.x() + pane->width() + 55,
                                        inGroup.y() + 25 + menu->geometry().bottom() + 1));
    }
    void ClickRow(int index) {
        ui::ListBox* list = group->fontSamples;
        list->SetTopIndex(index);
        list->viewport()->repaint();
        const QPoint at = list->ItemRect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at),
                          list->viewport()->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
    }
};

TEST_F(FontPrinterListsTest, FontButtonListsTheFamiliesSortedOnTabThree) {
    Form().SetActiveGroup(kStaticGroup);
    moves.clear();
    fake.fonts.lists = 0;
    group->fontsButton->Click();
    EXPECT_EQ(group->TabIndex(), 3);
    EXPECT_EQ(Pane(), kFonts);
    EXPECT_EQ(fake.fonts.lists, 2);  // once nested through the tab row, once itself
    ASSERT_EQ(moves.size(), 2u);     // the pointer step of each run, without clicks
    EXPECT_EQ(moves.back(), Expected(group->staticPane));
    EXPECT_FALSE(group->fontSamples->isVisible());

    group->fontsButton->Click();  // on its own tab: no nesting
    EXPECT_EQ(fake.fonts.lists, 3);
    EXPECT_EQ(Pane(), kFonts);
}

TEST_F(FontPrinterListsTest, AnEnglishReaderSeesTheEnglishNames) {
    fake.fonts.language = "en";
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    group->ShowFontList();
    EXPECT_EQ(Pane(), (Lines{"Arial", "Courier New", "Default", "SimHei", "SimSun"}));
}

TEST_F(FontPrinterListsTest, PrinterButtonListsTheQueuesOnTabFourAndAsksOnce) {
    group->printersButton->Click();
    EXPECT_EQ(group->TabIndex(), 4);
    EXPECT_EQ(Pane(), (Lines{"Epson LQ-1600K", "HP LaserJet 1020"}));
    fake.printers.printers.push_back({"Added later", false, {"LPT2:"}});
    group->ShowFontList();
    group->ShowPrinterList();
    EXPECT_EQ(Pane(), (Lines{"Epson LQ-1600K", "HP LaserJet 1020"}));  // kept for the run
    EXPECT_EQ(fake.printers.lists, 1);
}

TEST_F(FontPrinterListsTest, OnWindows9xEachPortIsAnEntry) {
    fake.systemInfo.Make9x();
    fake.printers.printers = {{"HP LaserJet 1020", false, {"USB001", "FILE:"}},
                              {"\\\\SERVER\\Canon", true, {}}};
    group->ShowPrinterList();
    EXPECT_EQ(Pane(), (Lines{"HP LaserJet 1020 on FILE:", "HP LaserJet 1020 on USB001"}));
}

TEST_F(FontPrinterListsTest, WithoutPrintersThePaneIsEmpty) {
    fake.printers.printers.clear();
    group->ShowUserReport();
    ASSERT_FALSE(Pane().empty());
    group->ShowPrinterList();
    EXPECT_TRUE(Pane().empty());
}

TEST_F(FontPrinterListsTest, MenuItemsMakeTheGroupActiveAndRunTheirLists) {
    struct Case {
        QAction* item;
        int tab;
        bool samples;  // the list shows in fontSamples rather than in the pane
        Lines shown;
    };
    const Case cases[] = {
        {Form().fontListAction, 3, false, kFonts},
        {Form().printerListAction, 4, false, {"Epson LQ-1600K", "HP LaserJet 1020"}},
        {Form().fontMapAction, 6, true, kFonts}};
    for (const auto& c : cases) {
        Form().SetActiveGroup(kProcessGroup);
        group->ShowUserReport();  // the user report in the pane
        c.item->trigger();
        EXPECT_EQ(Form().ActiveGroup(), kStaticGroup) << c.tab;
        EXPECT_EQ(group->TabIndex(), c.tab);
        EXPECT_EQ(group->fontSamples->isVisible(), c.samples) << c.tab;
        EXPECT_EQ(c.samples ? Samples() : Pane(), c.shown) << c.tab;
    }
}

TEST_F(FontPrinterListsTest, SampleListCoversThePaneWhichKeepsItsLines) {
    Form().SetActiveGroup(kStaticGroup);
    const Lines report = Pane();
    ASSERT_FALSE(report.empty());
    moves.clear();
    group->fontMapButton->Click();
    EXPECT_TRUE(group->fontSamples->isVisible());
    EXPECT_EQ(group->TabIndex(), 6);
    EXPECT_EQ(Samples(), kFonts);
    EXPECT_EQ(Pane(), report);
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.back(), Expected(group->fontSamples));
    EXPECT_EQ(group->fontSamples->geometry(), group->staticPane->geometry());

    // Another list hides it again.
    group->ShowPrinterList();
    EXPECT_FALSE(group->fontSamples->isVisible());
}

TEST_F(FontPrinterListsTest, ClickingASampleShowsItsNameInTheStatusBar) {
    group->ShowFontSamples();
    QApplication::processEvents();
    ClickRow(1);
    EXPECT_EQ(Form().StatusText(), QStringLiteral("您选择的是：宋体 字体映射样本。"));
    ClickRow(2);
    EXPECT_EQ(Form().StatusText(), QStringLiteral("您选择的是：Arial 字体映射样本。"));
}

TEST_F(FontPrinterListsTest, EachRowIsTheHeightOfWgInItsFaceAtOneSizePlusTwo) {
    fake.fonts.families.push_back({{{"WenQuanYi Zen Hei", "en"}}});
    fake.fonts.families.push_back({{{"No Such Face Anywhere", "en"}}});
    group->ShowFontSamples();
    QApplication::processEvents();
    ui::ListBox* list = group->fontSamples;
    for (int i = 0; i < list->Count(); ++i) {
        QFont face(list->Item(i));
        face.setPixelSize(FontSampleFaces::kPixelSize);
        EXPECT_EQ(list->ItemHeight(i), QFontMetrics(face).size(0, "Wg").height() + 2)
            << list->Item(i).toStdString();
    }
    EXPECT_EQ(SampleText(QStringLiteral("宋体")),
              QStringLiteral("<宋体>    Orrel Software Laboratory Orrel软件"));
}

TEST_F(FontPrinterListsTest, ThousandsOfFamiliesAreMeasuredOnlyAsFarAsTheyShow) {
    OpenSamplesOfManyFamilies();
    QApplication::processEvents();
    ui::ListBox* list = group->fontSamples;
    ASSERT_EQ(list->Count(), 3001);
    ASSERT_GT(list->viewport()->height(), 100);
    list->viewport()->repaint();
    int measured = 0;
    for (int i = 0; i < list->Count(); ++i) measured += list->Measured(i);
    EXPECT_GT(measured, 0);
    EXPECT_LT(measured, 100);
}

// Once the program is idle the faces of the rows around the view are made, though those rows
// are not measured; a scroll onto them then makes no face while it paints. Faces far away are
// not made.
TEST_F(FontPrinterListsTest, FacesAroundTheViewAreMadeAheadSoAScrollMakesNoneWhilePainting) {
    OpenSamplesOfManyFamilies();
    ui::ListBox* list = group->fontSamples;
    list->viewport()->repaint();
    const FontSampleFaces& faces = group->SampleFaces();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !faces.Filling(); }, 20000));
    int last = list->TopIndex();
    while (!list->ItemRect(last + 1).isEmpty()) ++last;
    const int screen = last - list->TopIndex() + 1;
    ASSERT_GT(screen, 3);
    for (int i = last + 1; i <= last + screen; ++i) {
        EXPECT_TRUE(faces.Has(list->Item(i))) << i;
        EXPECT_FALSE(list->Measured(i)) << i;
    }
    EXPECT_FALSE(faces.Has(list->Item(2000)));

    for (int step = 0; step < 3; ++step) {
        const int made = faces.Loads();
        list->SetTopIndex(list->TopIndex() + 3);
        list->viewport()->repaint();
        EXPECT_EQ(faces.Loads(), made) << "step " << step;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faces.Filling(); }, 20000));
    }
}

// Rows drawn ahead are copied when a scroll brings them in, and look exactly as the same rows
// drawn in place.
TEST_F(FontPrinterListsTest, RowsDrawnAheadAreCopiedAndLookAsRowsDrawnInPlace) {
    // Installed families only: rows of a family that is not installed are drawn in place.
    fake.fonts.families.clear();
    for (const QString& family : QFontDatabase::families())
        if (QFontInfo(QFont(family)).family() == family)
            fake.fonts.families.push_back({{{family.toStdString(), "en"}}});
    Form().SetActiveGroup(kStaticGroup);
    group->ShowFontSamples();
    ui::ListBox* list = group->fontSamples;
    list->resize(list->width(), 60);  // a page of two rows, so that a few families do
    const FontSampleFaces& faces = group->SampleFaces();
    list->viewport()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !faces.Filling(); }, 20000));
    const int page = list->verticalScrollBar()->pageStep();
    const int far = 3 * page;  // beyond the rows drawn ahead around the first page
    if (list->Count() < far + page)
        GTEST_SKIP() << "too few installed font families: " << list->Count();

    // A page below, drawn in place: nothing was drawn ahead there.
    list->SetTopIndex(far);
    const int copiedBefore = faces.RowsCopied();
    const QImage inPlace = list->viewport()->grab().toImage();
    ASSERT_EQ(faces.RowsCopied(), copiedBefore);

    // From the page above it, once the program is idle, that page is drawn ahead.
    list->SetTopIndex(far - page);
    list->viewport()->repaint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !faces.Filling(); }, 20000));
    list->SetTopIndex(far);
    const int copiedAbove = faces.RowsCopied();
    const QImage copied = list->viewport()->grab().toImage();
    EXPECT_GE(faces.RowsCopied() - copiedAbove, page - 1);
    ASSERT_EQ(copied.size(), inPlace.size());
    int differing = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            differing += copied.pixel(x, y) != inPlace.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// Paging down through thousands of rows, the faces kept stay within the bound while many
// more are made.
TEST_F(FontPrinterListsTest, TheKeptFacesStayWithinTheirBound) {
    OpenSamplesOfManyFamilies();
    ui::ListBox* list = group->fontSamples;
    const FontSampleFaces& faces = group->SampleFaces();
    while (faces.Loads() <= 2 * FontSampleFaces::kKeptFaces) {
        list->viewport()->repaint();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !faces.Filling(); }, 20000));
        EXPECT_LE(faces.Count(), FontSampleFaces::kKeptFaces);
        const int top = list->TopIndex();
        list->SetTopIndex(top + list->verticalScrollBar()->pageStep());
        ASSERT_GT(list->TopIndex(), top) << "the end came first";
    }
}

TEST_F(FontPrinterListsTest, SampleRowsReachAssistiveTechnologyByName) {
    group->ShowFontSamples();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(group->fontSamples);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->childCount(), static_cast<int>(kFonts.size()));
    for (int i = 0; i < list->childCount(); ++i)
        EXPECT_EQ(list->child(i)->text(QAccessible::Name).toStdString(), kFonts[i]);
}

}  // namespace
