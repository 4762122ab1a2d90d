// The companion's window over fixture settings files, kept by the fake files.

#include "companion/CompanionWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <memory>

#include "companion/Announcement.h"
#include "platform/os/fake/FakeProvider.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TabbedPages.h"
#include "platform/ui/ToolButton.h"

namespace {

// The window and application title expected when the settings file has no Tit key.
const QString kTitle = QString::fromUtf8(companion::kApplicationTitle);

// A press and release in the middle of `widget`.
void Click(QWidget* widget, Qt::MouseButton button) {
    // The events are sent directly with sendEvent, so the widget handles them synchronously even
    // if it is not shown. The release carries NoButton as the held buttons because nothing remains
    // pressed.
    const QPointF at(widget->width() / 2, widget->height() / 2);
    const QPointF global(widget->mapToGlobal(at.toPoint()));
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The executable sits in dir, so the settings file the window reads is dir/Quillet.dll beside it.
// The presenter collects message boxes into boxes instead of showing dialogs.
class OrrelCGTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = "/opt/orrel";
        fake.shell.executablePath = dir + "/Quillet";
        settings = dir + "/Quillet.dll";
        // The title is reset for each test because a Tit value in the settings changes the
        // application title.
        ui::Application().Title = kTitle;
        ui::Application().SetPresenter(
            [this](ui::BoxKind kind, const QString&, const QString& text) {
                boxes.push_back({kind, text});
            });
    }
    void TearDown() override {
        // The window is destroyed before the presenter is cleared.
        form.reset();
        ui::Application().SetPresenter(nullptr);
    }
    // Writing the map directly is not recorded in fake.files.writes, so writes counts only what
    // the window itself writes.
    void Settings(const std::string& text) { fake.files.files[settings] = text; }
    // A missing file reads as an empty string.
    std::string SettingsText() const {
        const auto file = fake.files.files.find(settings);
        return file == fake.files.files.end() ? std::string() : file->second;
    }
    // make_unique builds the new window before the assignment destroys the previous one, so a loop
    // that reopens briefly holds two windows.
    CompanionWindow& Open(std::vector<std::string> arguments,
                          text::Layout layout = text::Layout::Portable) {
        form = std::make_unique<CompanionWindow>(fake.shell, fake.files, fake.windowTitles,
                                                 std::move(arguments), layout);
        return *form;
    }
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < form->pages->PageCount(); ++i) captions << form->pages->PageCaption(i);
        return captions;
    }
    // Callers check topLevelItemCount first, because a missing row would make item null.
    QStringList Row(int index) const {
        const QTreeWidgetItem* item = form->honourList->topLevelItem(index);
        return {item->text(0), item->text(1), item->text(2)};
    }

    struct Box {
        ui::BoxKind kind;
        QString text;
    };
    std::string dir;
    std::string settings;
    os::fake::FakeProvider fake;
    std::unique_ptr<CompanionWindow> form;
    std::vector<Box> boxes;
};

// These are the captions with no Tab keys; Tab1 and Tab2 replace the first two in order.
const QStringList kDesignCaptions{"软件特色",  "联系方式", "荣誉榜",  "Orrel简介",
                                  "Orrel软件", "公益广告", "战略合作"};

TEST_F(OrrelCGTest, WithoutSettingsEverythingTakesItsDefault) {
    CompanionWindow& f = Open({"2"});
    EXPECT_EQ(f.windowTitle(), kTitle);
    EXPECT_EQ(ui::Application().Title, kTitle);
    EXPECT_EQ(f.headerLabel->text(), "");
    EXPECT_EQ(Captions(), kDesignCaptions);
    EXPECT_EQ(f.featureText->toPlainText(), "");  // replaced by the (absent) feature lines
    EXPECT_EQ(f.honourList->topLevelItemCount(), 0);
    EXPECT_EQ(f.pages->ActivePageIndex(), 0);
    EXPECT_FALSE(f.dontShowAgain->isChecked());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(fake.files.writes.empty());  // reading never creates the file
}

TEST_F(OrrelCGTest, WindowAndComponentsAsDesigned) {
    CompanionWindow& f = Open({});
    // The client area, 550 x 409, inside the 4-pixel border.
    EXPECT_EQ(f.size(), QSize(558, 417));
    // Equal minimum and maximum sizes make the window fixed in size.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    const Qt::WindowFlags flags = f.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f.font().pixelSize(), 13);

    // Frame: 4-pixel border, strip 20 left, 12 right; banner 68 high, bottom bar 37.
    EXPECT_EQ(f.sideStrip->geometry(), QRect(4, 4, 20, 409));
    // 542 = 4 + 20 + 518: the right strip follows the side strip and the 518-wide body, which
    // together with 12 fill the 550-pixel client width.
    EXPECT_EQ(f.rightStrip->geometry(), QRect(542, 4, 12, 409));
    EXPECT_EQ(f.body->geometry(), QRect(24, 4, 518, 409));
    // Banner and motto are placed inside the body, aligned to its right edge: 518 - 285 = 233 and
    // 518 - 170 = 348.
    EXPECT_EQ(f.banner->geometry(), QRect(518 - 285, 0, 285, 68));
    EXPECT_EQ(f.motto->geometry(), QRect(518 - 170, 0, 170, 37));
    // The footer fills the last 37 of the body's 409 pixels, starting at y = 372.
    EXPECT_EQ(f.footerPanel->geometry(), QRect(0, 409 - 37, 518, 37));
    EXPECT_EQ(f.dontShowAgain->geometry(), QRect(154, 11, 151, 17));
    for (QLabel* picture : {f.sidePicture, f.banner, f.motto, f.labPicture, f.earthPicture})
        EXPECT_FALSE(picture->pixmap().isNull()) << picture->accessibleName().toStdString();
    EXPECT_EQ(f.motto->toolTip(), "Orrel软件实验室的尊旨");
    EXPECT_EQ(f.closeButton->text(), "关闭");
    EXPECT_EQ(f.closeButton->toolTip(), "关闭此窗口");
    EXPECT_FALSE(f.closeButton->icon().isNull());
    EXPECT_EQ(f.dontShowAgain->text(), "下次运行时不要显示。");

    EXPECT_EQ(f.supportCaption->text(), "技术支持/联系方式：");
    EXPECT_EQ(f.qqCaption->text(), "QQ:");
    EXPECT_EQ(f.mailCaption->text(), "E-Mail:");
    EXPECT_TRUE(f.webLink->text().startsWith("网址："));
    EXPECT_EQ(f.honourHeading->Caption(), "Orrel软件实验室荣誉榜");
    EXPECT_EQ(f.labHeading->Caption(), "Orrel软件实验室简介");
    const QTreeWidgetItem* header = f.honourList->headerItem();
    EXPECT_EQ(QStringList({header->text(0), header->text(1), header->text(2)}),
              QStringList({"姓名：", "工作地址：", "荣耀等级："}));
    EXPECT_EQ(QList<int>({f.honourList->columnWidth(0), f.honourList->columnWidth(1),
                          f.honourList->columnWidth(2)}),
              QList<int>({80, 310, 90}));

    EXPECT_EQ(f.earthSlogan->text(), "珍视地球，保护环境！");
    // The six verse lines, in the order their labels must show them from top to bottom.
    const QStringList publicService{
        "当保护环境只是一种口号，每个人都这样喊，",     "那样做，我们得到了什么，大家都能感受。",
        "当你、我、他不认为这是耻辱时，你、我、",       "他的耻辱由空气、阳光……传递给我们，",
        "记住，那不是环境的污染，而是我们灵魂的丑恶！", "——Orrel软件.Yeskel"};
    const QList<QLabel*> labels{f.verseLines[0], f.verseLines[1], f.verseLines[2],
                                f.verseLines[3], f.verseLines[4], f.verseLines[5]};
    for (int i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i]->text(), publicService[i]);
        if (i > 0) {
            EXPECT_GT(labels[i]->y(), labels[i - 1]->y());  // top to bottom
        }
        EXPECT_EQ(labels[i]->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    }
    // All four text panes are read-only; the last three hold built-in text even without settings.
    for (QPlainTextEdit* pane : {f.featureText, f.programsText, f.labText, f.partnerText})
        EXPECT_TRUE(pane->isReadOnly());
    for (QPlainTextEdit* pane : {f.programsText, f.labText, f.partnerText})
        EXPECT_FALSE(pane->toPlainText().isEmpty());
}

// The first argument decides whether the box shows and what it holds; the stored choice only
// ticks it for "2".
struct ArgumentCase {
    std::vector<std::string> arguments;
    // Whether the settings file stores ShowGG=1.
    bool showGG;
    // Whether the don't-show-again box is visible.
    bool shown;
    // Whether the box starts ticked.
    bool ticked;
};

// The box is shown only for a first argument of "1" or "2", and it is ticked only for "2" with the
// choice stored.
TEST_F(OrrelCGTest, ArgumentsAndStoredChoice) {
    const ArgumentCase cases[] = {
        {{"1"}, false, true, false}, {{"1"}, true, true, false}, {{"2"}, false, true, false},
        {{"2"}, true, true, true},   {{}, false, false, false},  {{}, true, false, false},
        {{"3"}, true, false, false}, {{""}, true, false, false},
    };
    for (const auto& c : cases) {
        // Without ShowGG the file still has a SET section, so only the key's presence differs
        // between the cases.
        const std::string text = c.showGG ? "[SET]\nShowGG=1\n" : "[SET]\nTit1=x\n";
        Settings(text);
        CompanionWindow& f = Open(c.arguments);
        const std::string label =
            (c.arguments.empty() ? "none" : c.arguments[0]) + (c.showGG ? " ShowGG" : "");
        EXPECT_EQ(!f.dontShowAgain->isHidden(), c.shown) << label;
        EXPECT_EQ(f.dontShowAgain->isChecked(), c.ticked) << label;
        EXPECT_EQ(SettingsText(), text) << label;  // the choice written back is the one stored
    }
    // Only the start with "2" and the choice stored ticks the box, which writes it back.
    EXPECT_EQ(fake.files.writes, std::vector<std::string>{settings});
    EXPECT_TRUE(boxes.empty());
}

// Unticking removes only the ShowGG line, keeping the comment and the other sections. Ticking
// again puts it back at the end of SET, before [ry].
TEST_F(OrrelCGTest, ClearingAndSettingTheTickEditsOnlyShowGG) {
    const std::string rest = "; note\n[SET]\nTit1=Header\n[ry]\nc=0\n";
    Settings("; note\n[SET]\nTit1=Header\nShowGG=1\n[ry]\nc=0\n");
    CompanionWindow& f = Open({"2"});
    ASSERT_TRUE(f.dontShowAgain->isChecked());
    f.dontShowAgain->click();
    EXPECT_FALSE(f.dontShowAgain->isChecked());
    EXPECT_EQ(SettingsText(), rest);
    f.dontShowAgain->click();
    EXPECT_EQ(SettingsText(), "; note\n[SET]\nTit1=Header\nShowGG=1\n[ry]\nc=0\n");
    EXPECT_TRUE(boxes.empty());
}

// With no file present, ticking writes a new file that holds just the SET section and ShowGG=1.
TEST_F(OrrelCGTest, TickingCreatesTheFile) {
    CompanionWindow& f = Open({"1"});
    f.dontShowAgain->click();
    EXPECT_EQ(SettingsText(), "[SET]\nShowGG=1\n");
}

// Installed for the whole system: the installed announcements are read, the tick goes into the
// user's own copy of them.
TEST_F(OrrelCGTest, TheSystemLayoutKeepsTheTickInTheUsersCopy) {
    // The user's copy is expected under the third user folder, /run/config, in a vantrel folder
    // that the window creates.
    fake.shell.executablePath = "/usr/lib/vantrel/Quillet";
    fake.shell.userFolders = {"/home/zs", "", "/run/config"};
    const std::string installed = "/usr/lib/vantrel/Quillet.dll";
    const std::string copy = "/run/config/vantrel/Quillet.dll";
    fake.files.files[installed] = "[SET]\nTit=Shipped\nTab1=Shipped tab\n";
    CompanionWindow& f = Open({"1"}, text::Layout::System);
    // The settings path already names the copy before anything is written, while the values shown
    // come from the installed file.
    EXPECT_EQ(f.SettingsPath(), copy);
    EXPECT_EQ(f.windowTitle(), "Shipped");
    EXPECT_EQ(f.pages->PageCaption(0), "Shipped tab");
    EXPECT_TRUE(fake.files.writes.empty());

    f.dontShowAgain->click();
    // The copy starts as the installed text with ShowGG appended, and the installed file stays
    // unchanged.
    EXPECT_EQ(fake.files.files.at(copy), "[SET]\nTit=Shipped\nTab1=Shipped tab\nShowGG=1\n");
    EXPECT_EQ(fake.files.files.at(installed), "[SET]\nTit=Shipped\nTab1=Shipped tab\n");
    EXPECT_EQ(fake.files.writes, std::vector<std::string>{copy});
    EXPECT_EQ(fake.files.folders, (std::set<std::string, std::less<>>{"/run/config/vantrel"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(OrrelCGTest, AnUnwritableFileShowsTheErrorAndTheTickStays) {
    // The executable is moved into a folder whose settings path refuses writes, so the tick cannot
    // be saved.
    fake.shell.executablePath = dir + "/missing/Quillet";
    fake.files.unwritable.insert(dir + "/missing/Quillet.dll");
    CompanionWindow& f = Open({"1"});
    f.dontShowAgain->click();
    // The box stays ticked even though the write failed; the only sign of failure is the error
    // box.
    EXPECT_TRUE(f.dontShowAgain->isChecked());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text.toStdString(), "Unable to write to " + dir + "/missing/Quillet.dll");
    f.dontShowAgain->click();  // removing reports nothing
    EXPECT_FALSE(f.dontShowAgain->isChecked());
    EXPECT_EQ(boxes.size(), 1u);
}

// Title, three header lines, two page captions, three feature lines and two honour rows come from
// one file.
TEST_F(OrrelCGTest, SettingsFillCaptionHeaderPagesFeaturesAndHonourRoll) {
    Settings(
        "[SET]\nTit=Orrel 公告\nTit1=第一行\nTit2=第二行\nTit3=第三行\nTab1=特色\nTab2=联系\n"
        "[Txt1]\ncon=3\n0=小巧快速\n1=k\n2=\n"
        "[ry]\nc=2\n1=张三\n1a=北京某公司\n1x=★★★\n");
    CompanionWindow& f = Open({"2"});
    EXPECT_EQ(f.windowTitle(), "Orrel 公告");
    EXPECT_EQ(ui::Application().Title, "Orrel 公告");  // a different caption becomes the title
    // HeaderText keeps the CR separators, and the label shows each of them as a line break.
    EXPECT_EQ(f.HeaderText(), "第一行\r第二行\r第三行");
    EXPECT_EQ(f.headerLabel->text(), "第一行\n第二行\n第三行");
    QStringList captions = kDesignCaptions;
    captions[0] = "特色";
    captions[1] = "联系";
    EXPECT_EQ(Captions(), captions);
    // The text line and one empty line; the empty value "2" is skipped.
    EXPECT_EQ(f.featureText->toPlainText(), "小巧快速\n");
    // The two blocks are the text line and the empty line from "k"; the empty value of key 2 adds
    // none.
    EXPECT_EQ(f.featureText->document()->blockCount(), 2);
    // "c" = 2 with only row 1 set: the second row is there, empty.
    ASSERT_EQ(f.honourList->topLevelItemCount(), 2);
    EXPECT_EQ(Row(0), QStringList({"张三", "北京某公司", "★★★"}));
    EXPECT_EQ(Row(1), QStringList({"", "", ""}));
}

TEST_F(OrrelCGTest, TheStoredTickWrittenBackToAReadOnlyFileShowsTheError) {
    // Ticking the box from the file raises its click handler, which writes the same value back.
    Settings("[SET]\r\nShowGG=1\r\n");
    fake.files.unwritable.insert(settings);
    CompanionWindow& f = Open({"2"});
    EXPECT_TRUE(f.dontShowAgain->isChecked());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text.toStdString(), "Unable to write to " + settings);
    EXPECT_EQ(SettingsText(), "[SET]\r\nShowGG=1\r\n");
}

// Two arguments of "2" put the honour roll on the shown page, so the column widths are checked
// after a real layout.
TEST_F(OrrelCGTest, HonourRollColumnsKeepTheirWidthsOnScreen) {
    Settings("[ry]\nc=1\n1=张三\n1a=北京\n1x=★\n");
    CompanionWindow& f = Open({"2", "2"});
    f.show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.honourList->isVisible());
    EXPECT_EQ(QList<int>({f.honourList->columnWidth(0), f.honourList->columnWidth(1),
                          f.honourList->columnWidth(2)}),
              QList<int>({80, 310, 90}));
}

TEST_F(OrrelCGTest, QuotedValuesLoseTheirQuotes) {
    // Double and single quotes are stripped, while spaces inside the single quotes are kept.
    Settings("[SET]\nTit=\"Orrel 公告\"\nTit1=' 第一行 '\nTab1=\"特色\"\n[ry]\nc=1\n1=\"张三\"\n");
    CompanionWindow& f = Open({});
    EXPECT_EQ(f.windowTitle(), "Orrel 公告");
    EXPECT_EQ(f.HeaderText(), " 第一行 ");
    EXPECT_EQ(f.pages->PageCaption(0), "特色");
    ASSERT_EQ(f.honourList->topLevelItemCount(), 1);
    EXPECT_EQ(Row(0)[0], "张三");
}

// An empty Tit gives an empty title rather than the default one.
TEST_F(OrrelCGTest, AnEmptyTitleKeyGivesAnEmptyWindowTitle) {
    Settings("[SET]\nTit=\n");
    CompanionWindow& f = Open({});
    EXPECT_EQ(f.windowTitle(), "");
    EXPECT_EQ(ui::Application().Title, "");
    f.show();
    QCoreApplication::processEvents();
    // The toolkit would show its program name for an empty title: the window system is told.
    ASSERT_FALSE(fake.windowTitles.set.empty());
    // The last recorded title call pairs this window's id with an empty string.
    EXPECT_EQ(fake.windowTitles.set.back(),
              std::make_pair(std::uint64_t(f.winId()), std::string()));
}

TEST_F(OrrelCGTest, ATitleThatIsThereIsLeftToTheToolkit) {
    Settings("[SET]\nTit=Orrel\n");
    CompanionWindow& f = Open({});
    f.show();
    QCoreApplication::processEvents();
    // A non-empty title makes no direct window-system title call.
    EXPECT_TRUE(fake.windowTitles.set.empty());
}

TEST_F(OrrelCGTest, Tit2WithoutTit1StartsTheHeaderWithALineBreak) {
    Settings("[SET]\nTit2=Second\n");
    CompanionWindow& f = Open({});
    // A header that starts at Tit2 begins with the CR that AppendHeaderLine adds after an empty
    // header.
    EXPECT_EQ(f.HeaderText(), "\rSecond");
    EXPECT_EQ(f.headerLabel->text(), "\nSecond");
}

// The second argument is read as an integer, with hex accepted. 7 and -1 leave no page active
// (index -1), and an empty argument selects page 0.
TEST_F(OrrelCGTest, SecondArgumentSelectsThePage) {
    const struct {
        const char* argument;
        int page;
    } cases[] = {{"2", 2}, {"0", 0}, {"6", 6}, {"0x3", 3}, {"7", -1}, {"-1", -1}, {"", 0}};
    for (const auto& c : cases) {
        CompanionWindow& f = Open({"2", c.argument});
        EXPECT_EQ(f.pages->ActivePageIndex(), c.page) << c.argument;
    }
    // After the last case, the empty argument, the active page is the features page.
    EXPECT_EQ(form->pages->Page(form->pages->ActivePageIndex()), form->featuresPage);
    Open({"1", "2"});
    EXPECT_EQ(form->pages->Page(2), form->honourPage);  // the honour roll
    // The tab of the selected page is checked as well.
    EXPECT_TRUE(form->pages->Tab(2)->isChecked());
    EXPECT_TRUE(boxes.empty());
}

// "abc" fails the integer conversion after the stored tick was applied. Header, captions, feature
// text, honour roll and page selection then keep their designed values.
TEST_F(OrrelCGTest, ABadPageIndexShowsTheErrorAndSkipsTheRest) {
    Settings("[SET]\nShowGG=1\nTit1=Header\nTab1=特色\n[Txt1]\ncon=1\n0=line\n[ry]\nc=1\n1=张三\n");
    CompanionWindow& f = Open({"2", "abc"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::BoxKind::Error);
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid integer value");
    EXPECT_TRUE(f.dontShowAgain->isChecked());  // steps before the conversion did run
    EXPECT_EQ(f.headerLabel->text(), "");
    EXPECT_EQ(Captions(), kDesignCaptions);
    // The feature pane keeps its built-in text, because the step that replaces it never ran.
    EXPECT_TRUE(f.featureText->toPlainText().startsWith("Tovikrizi"));  // as designed
    EXPECT_EQ(f.honourList->topLevelItemCount(), 0);
    EXPECT_EQ(f.pages->ActivePageIndex(), 0);
}

TEST_F(OrrelCGTest, WebAddressLabelHoverAndClick) {
    CompanionWindow& f = Open({});
    // Entering sets bold, italic and underline; leaving clears all three.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f.webLink, &enter);
    EXPECT_TRUE(f.webLink->font().bold());
    EXPECT_TRUE(f.webLink->font().italic());
    EXPECT_TRUE(f.webLink->font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.webLink, &leave);
    EXPECT_FALSE(f.webLink->font().bold() || f.webLink->font().italic() ||
                 f.webLink->font().underline());

    Click(f.webLink, Qt::LeftButton);
    ASSERT_EQ(fake.shell.openedUrls.size(), 1u);
    const std::string url = fake.shell.openedUrls[0];
    EXPECT_EQ(url, "http://" + f.webLink->text().mid(3).toStdString() + "/");
    // A right click opens nothing.
    Click(f.webLink, Qt::RightButton);
    EXPECT_EQ(fake.shell.openedUrls.size(), 1u);
}

// Each handle gets a press at (5,5), a move of (30,20) with the left button held, and a release.
// This moves the window from (100,100) to (130,120).
TEST_F(OrrelCGTest, DraggingByTheListedComponentsMovesTheWindow) {
    CompanionWindow& f = Open({});
    for (QWidget* handle : std::initializer_list<QWidget*>{f.banner, f.headerLabel, f.footerPanel,
                                                           f.motto, f.sidePicture, f.rightStrip}) {
        // The window is moved back before each handle so every drag starts from the same place.
        f.move(100, 100);
        const QPoint start = handle->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(start), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        const QPoint to = start + QPoint(30, 20);
        QMouseEvent moveEvent(QEvent::MouseMove, QPointF(handle->mapFromGlobal(to)), QPointF(to),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &moveEvent);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(handle->mapFromGlobal(to)),
                            QPointF(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
        EXPECT_EQ(f.pos(), QPoint(130, 120)) << handle->accessibleName().toStdString();
    }
    // Other buttons and double clicks do nothing.
    f.move(100, 100);
    // The second argument marks a double click; neither it nor a right press starts a drag.
    EXPECT_FALSE(f.DragPressed(Qt::RightButton, false, QPoint(0, 0)));
    EXPECT_FALSE(f.DragPressed(Qt::LeftButton, true, QPoint(0, 0)));
    // A move with no button held after those presses leaves the window where it is.
    QMouseEvent moveEvent(QEvent::MouseMove, QPointF(1, 1), QPointF(300, 300), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.banner, &moveEvent);
    EXPECT_EQ(f.pos(), QPoint(100, 100));
}

TEST_F(OrrelCGTest, CloseButtonClosesTheWindow) {
    CompanionWindow& f = Open({});
    f.show();
    ASSERT_TRUE(f.isVisible());
    // Clicking the close button hides the window.
    f.closeButton->Click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(OrrelCGTest, TabsSelectTheirPages) {
    CompanionWindow& f = Open({});
    // Tabs are clicked from last to first, and after each click exactly that tab is checked.
    for (int i = f.pages->PageCount() - 1; i >= 0; --i) {
        f.pages->Tab(i)->click();
        EXPECT_EQ(f.pages->ActivePageIndex(), i);
        for (int j = 0; j < f.pages->PageCount(); ++j)
            EXPECT_EQ(f.pages->Tab(j)->isChecked(), i == j);
    }
}

// From the keyboard: Escape closes the window from any control, Tab reaches the close button
// and Return or Space press it; only a start on demand takes the focus from the main program.
TEST_F(OrrelCGTest, KeyboardClosesTheWindow) {
    const struct {
        const char* name;
        Qt::Key key;
        bool onCloseButton;
    } cases[] = {{"Escape on the pages", Qt::Key_Escape, false},
                 {"Escape on the close button", Qt::Key_Escape, true},
                 {"Return on the close button", Qt::Key_Return, true},
                 {"Space on the close button", Qt::Key_Space, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompanionWindow& w = Open({"2"});
        w.show();
        // The test waits for activation because key events reach the focused widget only in an
        // active window.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_TRUE(w.closeButton->focusPolicy() & Qt::TabFocus);
        // The cast gives both branches of the conditional one type.
        QWidget* target = c.onCloseButton ? static_cast<QWidget*>(w.closeButton) : w.featureText;
        target->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(target, c.key);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(OrrelCGTest, OnlyAStartOnDemandTakesTheFocus) {
    const struct {
        std::vector<std::string> arguments;
        bool takesFocus;
    } cases[] = {{{"1"}, false}, {{"2"}, true}, {{"2", "3"}, true}, {{}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("none") : c.arguments.front());
        CompanionWindow& w = Open(c.arguments);
        // Only a first argument of "1" shows the window without activating it; "2" and no
        // arguments take the focus.
        EXPECT_EQ(w.testAttribute(Qt::WA_ShowWithoutActivating), !c.takesFocus);
    }
}

// A screen reader reads the page buttons as page tabs, the shown one selected, and pressing
// one shows its page.
TEST_F(OrrelCGTest, PageButtonsAreReadAsPageTabs) {
    // The window opens on page 2, so only tab 2 should be reported as selected.
    CompanionWindow& w = Open({"2", "2"});
    ASSERT_EQ(w.pages->ActivePageIndex(), 2);
    for (int i = 0; i < w.pages->PageCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(w.pages->Tab(i));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), w.pages->PageCaption(i));
        EXPECT_EQ(tab->state().selected, i == 2);
        EXPECT_FALSE(tab->state().checkable);
    }
    // The accessible press action on tab 4 switches the page just as a click does.
    QAccessible::queryAccessibleInterface(w.pages->Tab(4))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.pages->ActivePageIndex(), 4);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(w.pages->Tab(4))->state().selected);
}

}  // namespace
