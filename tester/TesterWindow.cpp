#include "tester/TesterWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <optional>

#include "platform/os/Shell.h"
#include "platform/ui/Application.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextPane.h"
#include "platform/ui/Timer.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/FillView.h"
#include "platform/widgets/LiveCanvas.h"
#include "platform/widgets/ScrollingText.h"
#include "tester/TesterPictures.h"

namespace {

constexpr int kPanelHeight = 139;
constexpr int kBevelWidth = 2;

const QColor kSkyBlue(0xA6, 0xCA, 0xF0);
const QColor kBlue(0x00, 0x00, 0xFF);

const tester::TesterButton& Entry(const QString& name) {
    for (const auto& b : tester::Buttons())
        if (name == QLatin1String(b.name)) return b;
    throw std::logic_error("unknown tester button");
}

// The test-picture buttons, in the order they are made: the still row, then the moving row. A
// still one shows its catalogue picture; a moving one starts its test, whose tick runs `tick`.
struct PictureRow {
    PictureButton* TesterWindow::*button;
    const char* name;  // its object name, which keys the catalogue
    std::optional<tester::MovingPicture> moving = std::nullopt;
    void (TesterWindow::*tick)() = nullptr;
};

using M = tester::MovingPicture;
const PictureRow kPictureRows[] = {
    {&TesterWindow::whiteButton, "whiteButton"},
    {&TesterWindow::blackButton, "blackButton"},
    {&TesterWindow::edgeFocusButton, "edgeFocusButton"},
    {&TesterWindow::edgesButton, "edgesButton"},
    {&TesterWindow::contrastButton, "contrastButton"},
    {&TesterWindow::verticalStripesButton, "verticalStripesButton"},
    {&TesterWindow::horizontalStripesButton, "horizontalStripesButton"},
    {&TesterWindow::slantButton, "slantButton"},
    {&TesterWindow::crossSlantButton, "crossSlantButton"},
    {&TesterWindow::verticalLinesButton, "verticalLinesButton"},
    {&TesterWindow::horizontalLinesButton, "horizontalLinesButton"},
    {&TesterWindow::gridButton, "gridButton"},
    {&TesterWindow::colourFlashButton, "colourFlashButton", M::ColorFlash,
     &TesterWindow::ColorFlashTimer},
    {&TesterWindow::colourCrossButton, "colourCrossButton", M::ColorCross,
     &TesterWindow::ColorCrossTimer},
    {&TesterWindow::crossLinesButton, "crossLinesButton", M::CrossLines,
     &TesterWindow::CrossLinesTimer},
    {&TesterWindow::contrastSwapButton, "contrastSwapButton", M::ContrastSwap,
     &TesterWindow::ContrastSwapTimer},
    {&TesterWindow::verticalSweepButton, "verticalSweepButton", M::VerticalSweep,
     &TesterWindow::VerticalSweepTimer},
    {&TesterWindow::horizontalSweepButton, "horizontalSweepButton", M::HorizontalSweep,
     &TesterWindow::HorizontalSweepTimer},
};

QFont LabelFont() {
    QFont f = ui::PaneFont();
    f.setBold(true);
    return f;
}

QLabel* NewLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(LabelFont());
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, kBlue);
    label->setPalette(pal);
    return label;
}

void Colour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The bevel under the still-test row: a raised line along its bottom.
class BottomLine : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawLine(0, height() - 2, width() - 1, height() - 2);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

const char kMarquee[] =
    "Orrel软件：真诚为本，自由为尊！     敬请关注其它作品！"
    "如有任何建议，欢迎发送到我们的即时通讯号码：20030606！"
    "您的任何提示对我们都很重要！ 我们的大多数软件都力图不用安装，经典实用，稳定为主！"
    "使用了动态内封装，所以工作稳定，不必也没有直接使用DLL.BPL文件！";

}  // namespace

PictureButton::PictureButton(QWidget* parent, int left, int top, const QString& glyph,
                             const QString& name)
    : QAbstractButton(parent), glyph_(glyph) {
    setGeometry(left, top, 32, 32);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(name);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Flat: the glyph alone; pressed, it sinks by a pixel.
    p.drawPixmap(isDown() ? QPoint(1, 1) : QPoint(0, 0), glyph_);
    if (hasFocus()) {
        // Nothing else frames the button: a dotted frame shows where the keyboard is.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain =
        event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    std::optional<Qt::MouseButton> as;
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        as = Qt::LeftButton;
    else if ((plain && key == Qt::Key_Menu) ||
             (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        as = Qt::RightButton;
    if (!as || event->isAutoRepeat()) {
        if (as) return event->accept();  // a held key acts once
        return event->ignore();          // the window moves the focus and handles Escape
    }
    event->accept();
    if (OnMouseDown) ui::Dispatch([&] { OnMouseDown(*as); });
}

void PictureButton::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    if (button == Qt::LeftButton) QAbstractButton::mousePressEvent(event);
    event->accept();
    if (OnMouseDown) ui::Dispatch([&] { OnMouseDown(button); });
}

TesterWindow::TesterWindow(QWidget* owner, const os::Provider& provider, QSize screen)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      provider_(provider) {
    setObjectName(QStringLiteral("testerWindow"));
    setWindowTitle(QStringLiteral("显示器检测小精灵"));
    Colour(this, Qt::white);
    // The canvas paints every pixel of the window, in white where nothing is drawn.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Canvas = new widgets::LiveCanvas(this, widgets::clWhite);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    surface = new widgets::FillView(this);
    widgets::FillSettings look;
    tester::ApplyCreationLook(look);
    surface->SetSettings(look);
    surface->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { SurfacePressed(b, x, y); };

    testPanel = new ui::Panel(this, ui::Bevel::Lowered);
    testPanel->setLineWidth(kBevelWidth);
    Colour(testPanel, kSkyBlue);
    testPanel->installEventFilter(this);  // presses on its bare area stay with it
    stillCaption =
        NewLabel(testPanel, QStringLiteral("静态检测 ( 注：进入后点击鼠标左或右键即返回！)"));
    stillRule = new BottomLine(testPanel);
    movingCaption = NewLabel(
        testPanel, QStringLiteral("动态检测 ( 注：进入后点击鼠标左键返回，右键暂停或继续！)"));
    controlPanel = new ui::Panel(testPanel, ui::Bevel::None);
    Colour(controlPanel, kSkyBlue);
    marquee = new widgets::ScrollingText(testPanel, QString::fromUtf8(kMarquee), 300);

    for (const PictureRow& row : kPictureRows) {
        PictureButton* button = NewButton(row.name, testPanel, nullptr);
        button->OnMouseDown = [this, button](Qt::MouseButton b) { PictureDown(button, b); };
        this->*row.button = button;
    }
    dotsButton = NewButton("dotsButton", testPanel, nullptr);
    dotsButton->hide();
    settingsButton = NewButton("settingsButton", controlPanel, &TesterWindow::SettingsDown);
    exitButton = NewButton("exitButton", controlPanel, &TesterWindow::ExitDown);
    helpButton = NewButton("helpButton", controlPanel, &TesterWindow::HelpDown);

    tickTimer = new ui::Timer(this, 1000, false);
    // The sweeps run at 1 ms, faster than a busy machine wakes a program: a counting timer
    // lets a late tick catch up instead of dropping the intervals it missed.
    if (provider_.intervalTimers) tickTimer->CountWith(provider_.intervalTimers->Create());
    ui::Dispatch([&] {
        screenWidth = screen.width();
        screenHeight = screen.height();
        FormCreate();
    });
    balloon = new widgets::BalloonHint(this, QRect(0, 0, screenWidth, screenHeight));

    // Maximised and borderless: the window is the screen, so client and screen coordinates
    // agree. A window manager is asked for full screen when the size is the real screen's.
    // The keyboard starts on the first picture button.
    whiteButton->setFocus(Qt::OtherFocusReason);
    setGeometry(0, 0, screenWidth, screenHeight);
    if (const QScreen* real = QGuiApplication::primaryScreen();
        real && real->geometry().size() == screen)
        setWindowState(Qt::WindowFullScreen);
    Realign();
}

TesterWindow::~TesterWindow() = default;

PictureButton* TesterWindow::NewButton(const char* name, QWidget* parent,
                                       void (TesterWindow::*handler)(Qt::MouseButton)) {
    const tester::TesterButton& e = Entry(QLatin1String(name));
    auto* button =
        new PictureButton(parent, e.left, e.top, QStringLiteral(":/pictures/tester/") + e.glyph,
                          QString::fromUtf8(e.balloon));
    button->setObjectName(QLatin1String(name));
    if (handler) button->OnMouseDown = [this, handler](Qt::MouseButton b) { (this->*handler)(b); };
    return button;
}

void TesterWindow::FormCreate() {
    marquee->SetScroll(true);
    movingTest = false;
    // screenWidth and screenHeight are read by the constructor from the screen it was given.
}

void TesterWindow::Realign() {
    const int w = width(), h = height();
    const bool panel = !testPanel->isHidden();
    testPanel->setGeometry(0, h - kPanelHeight, w, kPanelHeight);
    surface->setGeometry(0, 0, w, panel ? h - kPanelHeight : h);

    const int inner = w - 2 * kBevelWidth;
    stillCaption->setGeometry(kBevelWidth, kBevelWidth, inner, 15);
    stillRule->setGeometry(kBevelWidth, kBevelWidth + 15, inner, 41);
    movingCaption->setGeometry(kBevelWidth, kBevelWidth + 56, inner, 12);
    marquee->setGeometry(kBevelWidth, kPanelHeight - kBevelWidth - 19, inner, 19);
    controlPanel->setGeometry(w - kBevelWidth - 124, kBevelWidth + 68, 124, 44);
}

bool TesterWindow::Explained(PictureButton* button, Qt::MouseButton pressed) {
    if (pressed != Qt::RightButton) return false;
    balloon->ShowControlMessage(button->accessibleName(), button);
    return true;
}

void TesterWindow::StartStill(PictureButton* button, Qt::MouseButton pressed) {
    if (Explained(button, pressed)) return;
    lastPressed_ = button;
    widgets::FillSettings s = surface->Settings();
    tester::ApplyStillPicture(s, Entry(button->objectName()).still);
    testPanel->hide();
    movingTest = false;
    surface->SetSettings(s);
    Realign();
}

void TesterWindow::PictureDown(PictureButton* button, Qt::MouseButton pressed) {
    for (const PictureRow& row : kPictureRows) {
        if (this->*row.button != button) continue;
        if (row.moving) {
            StartMoving(button, pressed, *row.moving, row.tick);
        } else {
            StartStill(button, pressed);
        }
        return;
    }
}

void TesterWindow::StartMoving(PictureButton* button, Qt::MouseButton pressed,
                               tester::MovingPicture picture, void (TesterWindow::*tick)()) {
    if (Explained(button, pressed)) return;
    lastPressed_ = button;
    const tester::MovingStart start = tester::StartOf(picture);
    if (start.onWindow) {
        surface->hide();
    } else {
        widgets::FillSettings s = surface->Settings();
        s.Caption.clear();
        surface->SetSettings(s);
    }
    testPanel->hide();
    movingTest = true;
    if (start.resetsLinePos) linePos = 0;
    if (start.intervalMs > 0) tickTimer->SetInterval(start.intervalMs);
    tickTimer->SetEnabled(true);
    tickTimer->OnTimer = [this, tick] { (this->*tick)(); };
    Realign();
}

// The surface tests change surface's settings, starting from what it shows now.
void TesterWindow::ContrastSwapTimer() {
    widgets::FillSettings s = surface->Settings();
    tester::ContrastSwapTick(s);
    surface->SetSettings(s);
}

void TesterWindow::ColorFlashTimer() {
    widgets::FillSettings s = surface->Settings();
    tester::ColorFlashTick(s, *provider_.clock, *provider_.random);
    surface->SetSettings(s);
}

void TesterWindow::ColorCrossTimer() {
    widgets::FillSettings s = surface->Settings();
    tester::ColorCrossTick(s, *provider_.clock, *provider_.random);
    surface->SetSettings(s);
}

// The line tests draw on the window with the size read at creation, in the monitor's own
// pixels: one step of a sweep is one pixel of the monitor at any scale factor.
QSize TesterWindow::ScreenInDevicePixels() const {
    const qreal ratio = devicePixelRatioF();
    return {qRound(screenWidth * ratio), qRound(screenHeight * ratio)};
}

void TesterWindow::CrossLinesTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(tester::CrossLinesTick(*provider_.random, screen.width(), screen.height()));
}

// A late tick moves the line once for every interval that ended and draws its last place only.
void TesterWindow::VerticalSweepTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(tester::VerticalSweepTicks(linePos, tickTimer->Intervals(), screen.width(),
                                    screen.height()));
}

void TesterWindow::HorizontalSweepTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(tester::HorizontalSweepTicks(linePos, tickTimer->Intervals(), screen.width(),
                                      screen.height()));
}

void TesterWindow::Draw(std::span<const tester::CanvasLine> lines) {
    for (const tester::CanvasLine& line : lines) {
        Canvas->Pen.Color = line.colour;
        Canvas->Pen.Style = widgets::PenStyle::psSolid;
        Canvas->MoveTo(line.from.x, line.from.y);
        Canvas->LineTo(line.to.x, line.to.y);
    }
}

void TesterWindow::SettingsDown(Qt::MouseButton b) {
    if (Explained(settingsButton, b)) return;
    // The desktop's own display settings, the first we find; none found: nothing happens.
    os::Shell& shell = *provider_.shell;
    for (const tester::ProgramCommand& command : tester::DisplaySettingsPrograms()) {
        const std::string path = shell.FindProgram(command.program);
        if (path.empty()) continue;
        shell.StartDetached(path, command.args);
        return;
    }
}

void TesterWindow::ExitDown(Qt::MouseButton b) {
    if (Explained(exitButton, b)) return;
    close();
}

void TesterWindow::HelpDown(Qt::MouseButton b) {
    if (Explained(helpButton, b)) return;
    ui::Application().MessageBox(QStringLiteral(
        "显示器检测精灵提示您：\r\r当您在任何图标上按住鼠标右键，就会出现相关提示信息！"));
}

void TesterWindow::SurfacePressed(Qt::MouseButton button, int x, int y) {
    PressOnTestScreen(button, surface->mapToGlobal(QPoint(x, y)), false);
}

void TesterWindow::FormMouseDown(Qt::MouseButton button, int x, int y) {
    PressOnTestScreen(button, mapToGlobal(QPoint(x, y)), true);
}

void TesterWindow::PressOnTestScreen(Qt::MouseButton button, QPoint global, bool onBareWindow) {
    if (button == Qt::RightButton && movingTest) {
        // Pause or resume the moving test where it stands.
        if (tickTimer->Enabled()) {
            tickTimer->SetEnabled(false);
            balloon->ShowMessage(QStringLiteral(">>暂停检测！<<"), global.x(), global.y());
        } else {
            tickTimer->SetEnabled(true);
            balloon->ShowMessage(QStringLiteral(">>继续检测！<<"), global.x(), global.y());
        }
        return;
    }
    testPanel->show();
    if (onBareWindow) surface->show();
    tickTimer->SetInterval(1000);
    if (tickTimer->Enabled()) tickTimer->SetEnabled(false);
    widgets::FillSettings s = surface->Settings();
    tester::ApplyReturnLook(s);
    surface->SetSettings(s);
    Realign();
    // The keyboard is back where it was when the picture started.
    if (lastPressed_) lastPressed_->setFocus(Qt::OtherFocusReason);
}

void TesterWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Canvas->Paint(painter, event->region());
}

void TesterWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Qt::MouseButton button = event->button();
    event->accept();
    ui::Dispatch([&] { FormMouseDown(button, at.x(), at.y()); });
}

void TesterWindow::keyPressEvent(QKeyEvent* event) {
    // Every key stays here: a dialog's own Escape and Return would close it behind a picture.
    event->accept();
    const int key = event->key();
    ui::Dispatch([&] { FormKeyDown(key); });
}

void TesterWindow::FormKeyDown(int key) {
    const bool onPanel = !testPanel->isHidden();
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (onPanel) focusNextPrevChild(false);
            return;
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (onPanel) focusNextPrevChild(true);
            return;
        case Qt::Key_Escape:
            break;
        default:
            return;
    }
    // As a left press: with a balloon up it only closes the balloon; on a test picture it
    // returns to the panel, through the handler of whatever the press would land on.
    if (balloon->Visible()) {
        balloon->HideMessage();
        return;
    }
    // On the panel there is nothing to return from: Escape leaves the tester, which no window
    // manager may be there to close.
    if (onPanel) {
        close();
        return;
    }
    // A left press acts the same wherever it lands.
    if (surface->isHidden()) {
        FormMouseDown(Qt::LeftButton, 0, 0);
    } else {
        SurfacePressed(Qt::LeftButton, 0, 0);
    }
}

void TesterWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Realign();
}

bool TesterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == testPanel && (event->type() == QEvent::MouseButtonPress ||
                                 event->type() == QEvent::MouseButtonDblClick ||
                                 event->type() == QEvent::MouseButtonRelease))
        return true;
    return QDialog::eventFilter(watched, event);
}
