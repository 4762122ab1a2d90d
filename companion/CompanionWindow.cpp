/*
 * Builds the companion window and fills it from the settings file. The constructor lays out a
 * fixed frame of side strips, a header, a footer and seven tabbed pages with built-in text, then
 * passes FormCreate to ui::Dispatch. FormCreate replaces the title, header, two tab captions,
 * feature text and honour rows from the settings, and shows or hides the check box according to
 * the start mode. Toggling the box writes or removes "ShowGG" in the same file. One eventFilter
 * serves four kinds of watched object: the native window, for the empty title; the web link, for
 * hover and click; the honour list viewport, for hot tracking; and the drag components, which move
 * the window with the pointer.
 */
#include "companion/CompanionWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QWindow>

#include "companion/Announcement.h"
#include "platform/os/Shell.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Application.h"
#include "platform/ui/IniFile.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SharpPixmap.h"
#include "platform/ui/TabbedPages.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/ToolButton.h"

namespace {

// The client area is 550 x 409, so with the 4-pixel border on every side the window is fixed at
// 558 x 417.
constexpr int kClientWidth = 550;
constexpr int kClientHeight = 409;
constexpr int kBorderWidth = 4;

const QString kWebAddress = QStringLiteral("www.orrel.example");
// Built from the same address the contact page shows, so the link text and the page OpenWebPage
// opens agree.
const QString kHomePage = QStringLiteral("http://") + kWebAddress + QStringLiteral("/");
const QColor kGreen(0x00, 0x80, 0x00);  // clGreen
const QColor kLime(0x00, 0xFF, 0x00);   // clLime

// "宋体" 13 px: the CJK face the panes use, at 13 pixels.
QFont SongFont(bool bold = false) {
    // Only the family is taken from the pane font. A pixel size keeps the text at 13
    // device-independent pixels whatever the screen's dots per inch.
    QFont font(ui::PaneFont().family());
    font.setPixelSize(13);
    font.setBold(bold);
    return font;
}

// "楷体_GB2312": a Kai face where one is installed, else the CJK face the panes use.
QFont KaiFont(int pixels) {
    QString family = ui::PaneFont().family();
    // The first family in this list that is installed wins. When none is installed, the pane
    // family chosen above stays.
    for (const char* name : {"楷体_GB2312", "KaiTi", "AR PL UKai CN", "AR PL KaitiM GB"})
        if (QFontDatabase::hasFamily(QString::fromUtf8(name))) {
            family = QString::fromUtf8(name);
            break;
        }
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill the palette's Window colour is never painted, and the widget would show
    // its parent's background.
    widget->setAutoFillBackground(true);
}

ui::Panel* WhitePanel(QWidget* parent) {
    auto* panel = new ui::Panel(parent, ui::Bevel::None);
    Paint(panel, Qt::white);
    return panel;
}

QLabel* Picture(QWidget* parent, const QString& path, const QString& name) {
    auto* label = new QLabel(parent);
    // The parent's device pixel ratio is passed so the picture is prepared for the parent's screen
    // scale.
    label->setPixmap(ui::SharpPixmap(path, parent->devicePixelRatioF()));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(name);
    return label;
}

QLabel* Text(QWidget* parent, const QString& text, const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// A read-only text pane in the button-face colour, flat, without border, with a vertical
// scroll bar.
QPlainTextEdit* TextPane(QWidget* parent, const QString& text) {
    auto* pane = new QPlainTextEdit(parent);
    pane->setReadOnly(true);
    pane->setFrameShape(QFrame::NoFrame);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = pane->palette();
    // Base is the colour of the editing area; setting it to the button colour replaces the usual
    // white.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    pane->setPalette(palette);
    pane->setPlainText(text);
    return pane;
}

// A heading panel with a bold centred caption.
ui::Panel* Heading(QWidget* parent, const QString& caption, int height) {
    auto* panel = new ui::Panel(parent, ui::Bevel::None, caption);
    panel->setFont(SongFont(true));
    panel->setFixedHeight(height);
    return panel;
}

// Lays `children` out to fill `page`, top to bottom (or left to right).
void Fill(QWidget* page, std::initializer_list<QWidget*> children, bool across = false) {
    // The layout becomes the page's own, and a widget takes only one layout, so each page must be
    // filled once.
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget* child : children) layout->addWidget(child);
}

QLineEdit* Field(QWidget* parent, const QString& text, int x, int y) {
    auto* field = new QLineEdit(text, parent);
    field->setReadOnly(true);
    field->setFrame(false);
    field->setGeometry(x, y, 200, 18);
    // Paint colours the frame area. The Base change below does the same for the text area, so the
    // read-only field blends into the panel while its text stays selectable.
    Paint(field, parent->palette().color(QPalette::Window));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    return field;
}

}  // namespace

CompanionWindow::CompanionWindow(os::Shell& shell, os::Files& files, os::WindowTitles& titles,
                                 std::vector<std::string> arguments, text::Layout installLayout)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      shell_(shell),
      files_(files),
      titles_(titles),
      arguments_(std::move(arguments)),
      settingsFile_(
          text::CompanionSettingsFile(installLayout, shell.ExecutablePath(), shell.UserFolders())) {
    // The object name lets the window be found by name.
    setObjectName(QStringLiteral("companionWindow"));
    setWindowTitle(ui::Application().Title);
    setFont(SongFont());
    // The 4-pixel border lies around the client area, as the form's border width does.
    setFixedSize(kClientWidth + 2 * kBorderWidth, kClientHeight + 2 * kBorderWidth);
    // The form colour shows in the border around the panels; the active caption's colour has
    // no X11 counterpart, the selection colour stands in for it.
    Paint(this, palette().color(QPalette::Active, QPalette::Highlight));
    // BuildFrame creates `pages` and every page widget the later builders fill, so it must run
    // first.
    BuildFrame();
    BuildFeaturePage();
    BuildContactPage();
    BuildHonourPage();
    BuildLabPage();
    BuildProgramsPage();
    BuildPublicServicePage();
    BuildPartnerPage();
    // Page 0 is the default. FormCreate may replace it with the page named by the second argument.
    pages->SetActivePageIndex(0);
    // Centres the window on the primary screen. With the fixed 558 x 417 size, the top-left corner
    // lands 279 x 208 pixels up and left of the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Escape closes the window from anywhere in it, as the close button does.
    auto* closeKey = new QAction(this);
    closeKey->setShortcut(QKeySequence(Qt::Key_Escape));
    // WindowShortcut lets the key work from any child of this window, not only from the focused
    // widget.
    closeKey->setShortcutContext(Qt::WindowShortcut);
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, ui::Guarded([this] { CloseClicked(); }));
    // Started with the main program, it shows on top without taking the keyboard from it; only
    // a start the user asked for gets the focus.
    const std::string first = arguments_.empty() ? std::string() : arguments_.front();
    // The attribute is read when the window is shown, so it is set here in the constructor.
    setAttribute(Qt::WA_ShowWithoutActivating,
                 companion::ModeOf(first) == companion::StartMode::Automatic);
    // FormCreate runs through ui::Dispatch rather than inline, and only after every widget it
    // changes has been built above.
    ui::Dispatch([this] { FormCreate(); });
}

CompanionWindow::~CompanionWindow() = default;

void CompanionWindow::BuildFrame() {
    // Every piece of the frame is placed in this client area, offset by the border width.
    const int innerW = kClientWidth;
    const int innerH = kClientHeight;

    sideStrip = WhitePanel(this);
    // A 20-pixel white strip on the left holds the side picture at full height.
    sideStrip->setGeometry(kBorderWidth, kBorderWidth, 20, innerH);
    sidePicture =
        Picture(sideStrip, QStringLiteral(":/companion/side.png"), QStringLiteral("Orrel"));
    sidePicture->setGeometry(0, 0, 20, innerH);

    rightStrip = WhitePanel(this);
    // The right strip starts at 4 + 550 - 12 = 542, so it is 12 pixels wide and ends at the client
    // area's edge.
    rightStrip->setGeometry(kBorderWidth + innerW - 12, kBorderWidth, 12, innerH);

    body = new ui::Panel(this, ui::Bevel::None);
    // The panels keep the usual face colour; only the border shows the form's.
    Paint(body, QApplication::palette().color(QPalette::Window));
    // The body fills the space between the strips: x from 24, width 550 - 32 = 518.
    body->setGeometry(kBorderWidth + 20, kBorderWidth, innerW - 32, innerH);
    // w is 518. The header, footer and pages frame below all use it.
    const int w = body->width();

    headerPanel = WhitePanel(body);
    headerPanel->setGeometry(0, 0, w, 68);
    banner = Picture(headerPanel, QStringLiteral(":/companion/banner.png"),
                     QStringLiteral("Orrel软件实验室"));
    // The banner takes the right 285 pixels of the header; the header label gets the other 518 -
    // 285 = 233.
    banner->setGeometry(w - 285, 0, 285, 68);
    headerLabel = Text(headerPanel, QString(), SongFont(true), kGreen);
    headerLabel->setGeometry(0, 0, w - 285, 68);
    headerLabel->setAlignment(Qt::AlignCenter);
    headerLabel->setWordWrap(true);

    footerPanel = WhitePanel(body);
    // The footer takes the last 37 pixels of the body, starting at y = 409 - 37 = 372.
    footerPanel->setGeometry(0, innerH - 37, w, 37);
    motto = Picture(footerPanel, QStringLiteral(":/companion/motto.png"),
                    QStringLiteral("Orrel软件实验室的尊旨"));
    motto->setGeometry(w - 170, 0, 170, 37);
    motto->setToolTip(QStringLiteral("Orrel软件实验室的尊旨"));
    // Raised inner and lowered outer bevel: an etched frame around the button.
    closeFrame = new ui::Panel(footerPanel, ui::Bevel::None);
    closeFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The frame is 4 pixels larger each way than the 77 x 25 button, which sits 2 pixels in from
    // each edge.
    closeFrame->setGeometry(24, 4, 77 + 4, 25 + 4);
    closeButton = new ui::ToolButton(closeFrame, 2, 2, 77, QStringLiteral(":/companion/close.png"),
                                     QStringLiteral("关闭此窗口"));
    closeButton->setText(QStringLiteral("关闭"));
    closeButton->setAccessibleName(QStringLiteral("关闭"));
    closeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    closeButton->setFont(SongFont(true));
    QPalette buttonPalette = closeButton->palette();
    buttonPalette.setColor(QPalette::ButtonText, kGreen);
    closeButton->setPalette(buttonPalette);
    // The button calls CloseClicked directly, as the Escape shortcut does through ui::Guarded.
    closeButton->SetOnClick([this] { CloseClicked(); });

    dontShowAgain = new QCheckBox(QStringLiteral("下次运行时不要显示。"), footerPanel);
    dontShowAgain->setGeometry(154, 11, 151, 17);
    dontShowAgain->setFont(SongFont());
    QPalette boxPalette = dontShowAgain->palette();
    boxPalette.setColor(QPalette::WindowText, kGreen);
    dontShowAgain->setPalette(boxPalette);
    dontShowAgain->setCursor(Qt::PointingHandCursor);
    // Only user changes reach this handler. FormCreate sets the box with its signals blocked and
    // calls the handler itself.
    connect(dontShowAgain, &QCheckBox::toggled, this,
            ui::Guarded([this] { DontShowAgainToggled(); }));

    // Lowered inner and outer bevels with a single border.
    pagesFrame = new ui::Panel(body, ui::Bevel::None);
    pagesFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pagesFrame->setLineWidth(3);
    // The pages frame fills what the header and footer leave: 409 - 68 - 37 = 304 pixels high.
    pagesFrame->setGeometry(0, 68, w, innerH - 68 - 37);
    pages = new ui::TabbedPages(pagesFrame);
    pages->setCursor(Qt::PointingHandCursor);
    pages->setFont(SongFont());
    // The pages fill the frame's contents rectangle, inside its 3-pixel line.
    pages->setGeometry(pagesFrame->contentsRect());
    featuresPage = pages->AddPage(QStringLiteral("featuresPage"), QStringLiteral("软件特色"));
    contactPage = pages->AddPage(QStringLiteral("contactPage"), QStringLiteral("联系方式"));
    honourPage = pages->AddPage(QStringLiteral("honourPage"), QStringLiteral("荣誉榜"));
    labPage = pages->AddPage(QStringLiteral("labPage"), QStringLiteral("Orrel简介"));
    programsPage = pages->AddPage(QStringLiteral("programsPage"), QStringLiteral("Orrel软件"));
    publicServicePage =
        pages->AddPage(QStringLiteral("publicServicePage"), QStringLiteral("公益广告"));
    partnerPage = pages->AddPage(QStringLiteral("partnerPage"), QStringLiteral("战略合作"));
    // The pointing hand set on `pages` would otherwise show on the pages too; this limits it to
    // the tabs.
    for (QWidget* page : {featuresPage, contactPage, honourPage, labPage, programsPage,
                          publicServicePage, partnerPage})
        page->setCursor(Qt::ArrowCursor);

    // These six match none of the earlier watched objects in eventFilter, so their presses fall
    // through to its drag branch.
    for (QWidget* dragger : std::initializer_list<QWidget*>{banner, headerLabel, footerPanel, motto,
                                                            sidePicture, rightStrip})
        dragger->installEventFilter(this);
}

void CompanionWindow::BuildFeaturePage() {
    // Shown as designed when the settings cannot be applied.
    featureText = TextPane(
        featuresPage, QStringLiteral("Tovikrizi 系统信息检测工具，Orrel软件实验室出品，完全免费。\n"
                                     "系统进程管理：列出全部顶层窗口及所属进程，可结束指定进程。\n"
                                     "动态资源扫描：实时显示内存、处理器占用和磁盘空间。\n"
                                     "固态信息扫描：用户与系统设置、处理器、驱动器、时区与区域、"
                                     "打印机与字体。\n"
                                     "显示器检测精灵：十二种静态和六种动态测试画面。\n"
                                     "窗口类扫描：列出各窗口及其子窗口所用的窗口类。"));
    // FormCreate replaces this text with the settings' feature lines.
    Fill(featuresPage, {featureText});
    featureText->setObjectName(QStringLiteral("featureText"));
}

void CompanionWindow::BuildContactPage() {
    contactPanel = new ui::Panel(contactPage, ui::Bevel::None);
    // The panel takes the page's size as it is at this moment; the placements below are absolute
    // within it.
    contactPanel->setGeometry(contactPage->rect());
    const int w = contactPanel->width();
    supportCaption = Text(contactPanel, QStringLiteral("技术支持/联系方式："), SongFont(true),
                          palette().color(QPalette::WindowText));
    supportCaption->setGeometry(0, 8, w, 18);
    supportCaption->setAlignment(Qt::AlignCenter);

    qqCaption = Text(contactPanel, QStringLiteral("QQ:"), SongFont(),
                     palette().color(QPalette::WindowText));
    qqCaption->setGeometry(40, 36, 60, 18);
    qqField = Field(contactPanel, QStringLiteral("20030606"), 110, 36);
    qqGroupField = Field(contactPanel, QStringLiteral("20030607"), 110, 56);
    mailCaption = Text(contactPanel, QStringLiteral("E-Mail:"), SongFont(),
                       palette().color(QPalette::WindowText));
    mailCaption->setGeometry(40, 82, 60, 18);
    supportMail = Field(contactPanel, QStringLiteral("support@orrel.example"), 110, 82);
    labMail = Field(contactPanel, QStringLiteral("lab@orrel.example"), 110, 102);
    authorMail = Field(contactPanel, QStringLiteral("yeskel@orrel.example"), 110, 122);
    for (QLineEdit* field : {qqField, qqGroupField}) field->setAccessibleName(QStringLiteral("QQ"));
    for (QLineEdit* field : {supportMail, labMail, authorMail})
        field->setAccessibleName(QStringLiteral("E-Mail"));

    // The label is the link: eventFilter changes its font on hover and opens the home page on a
    // left release.
    webLink = Text(contactPanel, QStringLiteral("网址：") + kWebAddress, SongFont(), kGreen);
    webLink->setGeometry(40, 148, 260, 18);
    webLink->setCursor(Qt::PointingHandCursor);
    webLink->installEventFilter(this);

    invitation = Text(
        contactPanel,
        QStringLiteral("使用中发现任何问题，或者有好的想法，欢迎通过以上方式告诉我们。凡被采纳的"
                       "建议，提出者的名字都将登上Orrel软件实验室荣誉榜；荣耀等级达到三星及以上"
                       "者，还将在新软件发布之前抢先得到它们。"),
        SongFont(), palette().color(QPalette::WindowText));
    invitation->setWordWrap(true);
    // The invitation starts at y = 176 and ends 4 pixels above the panel's bottom.
    invitation->setGeometry(40, 176, w - 70, contactPanel->height() - 180);
    invitation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CompanionWindow::BuildHonourPage() {
    honourHeading = Heading(honourPage, QStringLiteral("Orrel软件实验室荣誉榜"), 41);
    honourList = new QTreeWidget(honourPage);
    // The heading has a fixed 41-pixel height, so the list takes the rest of the page.
    Fill(honourPage, {honourHeading, honourList});
    honourList->setRootIsDecorated(false);
    honourList->setItemsExpandable(false);
    honourList->setSelectionBehavior(QAbstractItemView::SelectRows);
    honourList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    honourList->setHeaderLabels(
        {QStringLiteral("姓名："), QStringLiteral("工作地址："), QStringLiteral("荣耀等级：")});
    honourList->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    // The columns keep their widths; the last one is not stretched to the list's edge.
    honourList->header()->setStretchLastSection(false);
    honourList->setColumnWidth(0, 80);
    honourList->setColumnWidth(1, 310);
    honourList->setColumnWidth(2, 90);
    honourList->setAccessibleName(QStringLiteral("Orrel软件实验室荣誉榜"));
    // Hot tracking: the row under the pointer is underlined.
    honourList->setMouseTracking(true);
    connect(honourList, &QTreeWidget::itemEntered, this,
            [this](QTreeWidgetItem* item) { HotTrack(item); });
    // A Leave on the viewport reaches eventFilter, which clears the underline.
    honourList->viewport()->installEventFilter(this);
}

void CompanionWindow::BuildLabPage() {
    labHeading = Heading(labPage, QStringLiteral("Orrel软件实验室简介"), 30);
    labPicture = Picture(labPage, QStringLiteral(":/companion/logo.png"), QStringLiteral("Orrel"));
    labPicture->setFixedWidth(94);
    labPicture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    labText = TextPane(
        labPage,
        QStringLiteral("Orrel软件实验室成立于2003年夏天，最初只是几位业余编程爱好者组成的小组。\n"
                       "性质：非营利的个人软件工作室，成员都利用业余时间开发。\n"
                       "信念：好软件应当小巧、可靠、说真话，让每一位普通用户都用得明白。\n"
                       "目标：为大家提供实用、免费、没有广告打扰的小工具，并长期维护下去。\n"
                       "经费来源：用户和朋友的自愿捐助，以及战略合作伙伴的赞助。\n"
                       "经费用途：购置测试用的机器和正版开发工具，支付网站空间费用，"
                       "其余全部用于新软件的开发。\n"
                       "捐助账户：\n"
                       "　　户名：Orrel软件实验室\n"
                       "　　账号：0000 2003 0606 0000\n"
                       "　　开户银行以网站公布为准。"));
    // The picture and text are moved from the page into this row widget, so the page's own layout
    // holds just the heading and the row.
    auto* body = new QWidget(labPage);
    labPicture->setParent(body);
    labText->setParent(body);
    Fill(body, {labPicture, labText}, true);
    Fill(labPage, {labHeading, body});
}

void CompanionWindow::BuildProgramsPage() {
    programsText =
        TextPane(programsPage,
                 QStringLiteral("一、Tovikrizi 系统信息检测工具\n"
                                "　　适用平台：Windows 9x/NT 系列，Linux 桌面\n"
                                "　　特色：进程管理，动态与固态资源扫描，显示器检测，窗口类扫描。\n"
                                "二、Orrel记事本\n"
                                "　　适用平台：Windows 9x/NT 系列\n"
                                "　　特色：多文档编辑，GBK 与 UTF-8 互转，打开超大文件不卡顿。\n"
                                "三、Orrel闹钟\n"
                                "　　适用平台：Windows 9x/NT 系列\n"
                                "　　特色：多组定时提醒，整点报时，几乎不占系统资源。\n"
                                "四、Orrel屏幕取色器\n"
                                "　　适用平台：Windows 9x/NT 系列，Linux 桌面\n"
                                "　　特色：放大镜取色，十六进制与 RGB 数值一键复制。"));
    Fill(programsPage, {programsText});
}

void CompanionWindow::BuildPublicServicePage() {
    earthPicture = new QLabel(publicServicePage);
    // The picture is stretched over the whole page, beneath the slogan and verse labels created
    // after it.
    earthPicture->setPixmap(QPixmap(QStringLiteral(":/companion/meadow.jpg")));
    earthPicture->setScaledContents(true);
    earthPicture->setGeometry(publicServicePage->rect());
    earthPicture->setAccessibleName(QStringLiteral("公益广告"));
    const int w = publicServicePage->width();
    const int h = publicServicePage->height();

    earthSlogan =
        Text(publicServicePage, QStringLiteral("珍视地球，保护环境！"), KaiFont(21), kLime);
    earthSlogan->setGeometry(0, 8, w, 28);
    earthSlogan->setAlignment(Qt::AlignCenter);
    // Lower right, top to bottom.
    const QStringList lines{QStringLiteral("当保护环境只是一种口号，每个人都这样喊，"),
                            QStringLiteral("那样做，我们得到了什么，大家都能感受。"),
                            QStringLiteral("当你、我、他不认为这是耻辱时，你、我、"),
                            QStringLiteral("他的耻辱由空气、阳光……传递给我们，"),
                            QStringLiteral("记住，那不是环境的污染，而是我们灵魂的丑恶！"),
                            QStringLiteral("——Orrel软件.Yeskel")};
    // The verse column is 300 pixels from the right edge; each label is 296 wide, leaving 4 pixels
    // of margin.
    const int left = w - 300;
    // The lines are stacked up from the bottom: 6 lines of 17 pixels give 102, so the first starts
    // at h - 108 and the last ends 6 pixels above the bottom.
    int y = h - 6 - 17 * static_cast<int>(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QLabel* label = Text(publicServicePage, lines[i], SongFont(), kLime);
        label->setGeometry(left, y, 296, 17);
        // Only the last line, the signature, is right-aligned.
        if (i == lines.size() - 1) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // verseLines needs one slot for each of the six lines.
        verseLines[i] = label;
        y += 17;
    }
}

void CompanionWindow::BuildPartnerPage() {
    partnerText = TextPane(
        partnerPage,
        QStringLiteral("诚邀战略合作伙伴\n"
                       "Orrel软件实验室欢迎企业、网站和个人以下列方式赞助我们的软件开发：\n"
                       "　　一、资金赞助：一次性赞助或按年度赞助；\n"
                       "　　二、设备赞助：提供测试用的计算机、显示器及其他硬件；\n"
                       "　　三、技术合作：共同开发，或为我们的软件提供技术支持；\n"
                       "　　四、发行合作：在光盘、网站或杂志上推荐和发行我们的软件。\n"
                       "合作伙伴将得到：\n"
                       "　　在本窗口“战略合作”页和我们的网站上展示伙伴的名称与标志；\n"
                       "　　新软件发布之前的优先试用；\n"
                       "　　为伙伴定制专用版本时的优惠。\n"
                       "详情请通过“联系方式”页中的电子邮件与我们联系。"));
    Fill(partnerPage, {partnerText});
}

void CompanionWindow::FormCreate() {
    const ui::IniFile settings(files_, settingsFile_);
    const std::string title = ui::Application().Title.toStdString();
    // The current application title is the default, so a missing "Tit" leaves the title unchanged.
    // The application title is only rewritten when the two differ.
    const std::string caption = settings.ReadString("SET", "Tit", title);
    setWindowTitle(QString::fromStdString(caption));
    if (caption != title) ui::Application().Title = QString::fromStdString(caption);

    const std::string first = arguments_.empty() ? std::string() : arguments_[0];
    const companion::StartMode mode = companion::ModeOf(first);
    // The box stays visible only in Automatic and OnDemand starts; OnDemand shows it again below
    // after setting its tick.
    if (mode != companion::StartMode::Automatic) dontShowAgain->hide();
    if (mode == companion::StartMode::OnDemand) {
        const bool tick = settings.ReadBool("SET", "ShowGG", false);
        // Computed before setChecked, so the handler runs only when the stored choice differs from
        // the box's current state.
        const bool changed = dontShowAgain->isChecked() != tick;
        {
            // The change handler is called here directly, so that its error leaves FormCreate
            // as it would from a click handler raised inside it.
            const QSignalBlocker blocker(dontShowAgain);
            dontShowAgain->setChecked(tick);
        }
        dontShowAgain->show();
        if (changed) DontShowAgainToggled();
    }
    // A non-empty second argument chooses the page by number through ui::StrToInt.
    if (arguments_.size() > 1 && !arguments_[1].empty())
        pages->SetActivePageIndex(ui::StrToInt(arguments_[1]));

    std::string header;
    if (const std::string t = settings.ReadString("SET", "Tit1", ""); !t.empty()) header = t;
    // AppendHeaderLine puts a CR before each line even when the header is empty. So with "Tit1"
    // missing, "Tit2" = "a" and "Tit3" = "b", the header is "\ra\rb", and its first shown line is
    // blank.
    for (const char* key : {"Tit2", "Tit3"})
        if (const std::string t = settings.ReadString("SET", key, ""); !t.empty())
            header = companion::AppendHeaderLine(header, t);
    // The built-in header stays when all three keys are empty or missing.
    if (!header.empty()) SetHeaderText(header);
    if (const std::string t = settings.ReadString("SET", "Tab1", ""); !t.empty())
        pages->SetPageCaption(0, QString::fromStdString(t));
    if (const std::string t = settings.ReadString("SET", "Tab2", ""); !t.empty())
        pages->SetPageCaption(1, QString::fromStdString(t));

    QStringList features;
    for (const auto& line : companion::FeatureLines(settings))
        features << QString::fromStdString(line);
    // This runs even when FeatureLines returns nothing, so a settings file without feature lines
    // empties the pane.
    featureText->setPlainText(features.join(QLatin1Char('\n')));

    // HonourRows caps the count, and every row up to it is added, even one whose keys are empty.
    for (const auto& row : companion::HonourRows(settings)) {
        auto* item = new QTreeWidgetItem(
            honourList, {QString::fromStdString(row.name), QString::fromStdString(row.address),
                         QString::fromStdString(row.level)});
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

void CompanionWindow::showEvent(QShowEvent* event) {
    // The base class is called first, so the window handle exists before the filter is installed
    // on it.
    QWidget::showEvent(event);
    // The window exists now; its first exposure tells that the window system has the
    // toolkit's title, which an empty caption then replaces.
    if (QWindow* handle = windowHandle()) handle->installEventFilter(this);
}

void CompanionWindow::SetHeaderText(std::string text) {
    // header_ keeps the CR form, while the label and its accessible name show each CR as a line
    // break.
    header_ = std::move(text);
    QString shown = QString::fromStdString(header_);
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    headerLabel->setText(shown);
    headerLabel->setAccessibleName(shown);
}

void CompanionWindow::DontShowAgainToggled() {
    ui::IniFile settings(files_, settingsFile_);
    // An unticked box removes the key rather than writing "0", so ReadBool's default of false
    // applies afterwards.
    if (dontShowAgain->isChecked()) {
        settings.WriteString("SET", "ShowGG", "1");
    } else {
        settings.DeleteKey("SET", "ShowGG");
    }
}

void CompanionWindow::CloseClicked() {
    // close() is also reached through the Escape shortcut.
    close();
}

void CompanionWindow::WebLinkEntered() {
    // Bold, italic and underline are set together here and cleared together in WebLinkLeft, so
    // hovering toggles the link's look and nothing else.
    QFont font = webLink->font();
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    webLink->setFont(font);
}

void CompanionWindow::WebLinkLeft() {
    QFont font = webLink->font();
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    webLink->setFont(font);
}

void CompanionWindow::OpenWebPage() {
    // Opening the page is left to the shell object given to the constructor.
    shell_.OpenUrl(kHomePage.toStdString());
}

bool CompanionWindow::DragPressed(Qt::MouseButton button, bool doubleClick,
                                  const QPoint& globalPos) {
    // Returning false lets a right press or a double click through to the watched widget.
    if (button != Qt::LeftButton || doubleClick) return false;
    // The window manager moves the window with the pointer, as a press on the caption would.
    if (QWindow* handle = windowHandle(); handle && handle->startSystemMove()) return true;
    // Without a window manager that can, the window follows the pointer by hand.
    dragging_ = true;
    // The offset keeps the grab point under the pointer. With the window at (100, 100) and a press
    // at (150, 120), the offset is (50, 20); a move to (200, 200) then puts the window at (150,
    // 180).
    dragOffset_ = globalPos - pos();
    return true;
}

void CompanionWindow::HotTrack(QTreeWidgetItem* item) {
    // Re-entering the same row changes nothing; otherwise the old hot row loses its underline and
    // the new one gains it.
    if (item == hotItem_) return;
    for (QTreeWidgetItem* row : {hotItem_, item}) {
        if (!row) continue;
        // Every column's font is changed, so the whole row is underlined, not just the cell under
        // the pointer.
        for (int c = 0; c < honourList->columnCount(); ++c) {
            QFont font = row->font(c);
            font.setUnderline(row == item);
            row->setFont(c, font);
        }
    }
    // A null item, sent when the pointer leaves the viewport, leaves no hot row.
    hotItem_ = item;
}

bool CompanionWindow::eventFilter(QObject* watched, QEvent* event) {
    // The native window is checked first, because its filter is installed in showEvent apart from
    // the widget filters.
    if (watched == windowHandle()) {
        // The toolkit shows its program's name for an empty title; the caption stays empty.
        if (event->type() == QEvent::Expose && windowTitle().isEmpty() && !emptyTitleShown_) {
            emptyTitleShown_ = true;
            titles_.SetTitle(winId(), "");
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == webLink) {
        switch (event->type()) {
            case QEvent::Enter:
                ui::Dispatch([this] { WebLinkEntered(); });
                break;
            case QEvent::Leave:
                ui::Dispatch([this] { WebLinkLeft(); });
                break;
            case QEvent::MouseButtonRelease: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                // A release counts only when it is the left button and falls inside the link, so
                // pressing on the link and releasing outside it opens nothing.
                if (mouse->button() == Qt::LeftButton &&
                    webLink->rect().contains(mouse->position().toPoint()))
                    ui::Dispatch([this] { OpenWebPage(); });
                break;
            }
            default:
                break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (honourList && watched == honourList->viewport()) {
        // Leaving the list clears the underline, since no itemEntered follows the last row.
        if (event->type() == QEvent::Leave) HotTrack(nullptr);
        return QWidget::eventFilter(watched, event);
    }
    // The dragging components.
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        bool handled = false;
        // The press is consumed only if the lambda has set `handled` by the time ui::Dispatch
        // returns.
        ui::Dispatch([&] {
            handled = DragPressed(mouse->button(), type == QEvent::MouseButtonDblClick,
                                  mouse->globalPosition().toPoint());
        });
        return handled;
    }
    // Reached only after DragPressed fell back to moving by hand, since only that fallback sets
    // dragging_.
    if (type == QEvent::MouseMove && dragging_) {
        move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - dragOffset_);
        return true;
    }
    // The release ends the manual drag and is consumed, so the watched widget never sees it.
    if (type == QEvent::MouseButtonRelease && dragging_) {
        dragging_ = false;
        return true;
    }
    // Events not used for dragging go on to the base class as usual.
    return QWidget::eventFilter(watched, event);
}
