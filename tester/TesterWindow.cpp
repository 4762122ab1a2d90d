#include "tester/TesterWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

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
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Flat: the glyph alone; pressed, it sinks by a pixel.
    p.drawPixmap(isDown() ? QPoint(1, 1) : QPoint(0, 0), glyph_);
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
    setObjectName(QStringLiteral("LEDxxx"));
    setWindowTitle(QStringLiteral("显示器检测小精灵"));
    Colour(this, Qt::white);
    // The canvas paints every pixel of the window, in white where nothing is drawn.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Canvas = new widgets::LiveCanvas(this, widgets::clWhite);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    Fiw1 = new widgets::FillView(this);
    widgets::FillSettings look;
    tester::ApplyCreationLook(look);
    Fiw1->SetSettings(look);
    Fiw1->OnMouseDown = [this](Qt::MouseButton b, int x, int y) { Fiw1MouseDown(b, x, y); };

    Panel2 = new ui::Panel(this, ui::Bevel::Lowered);
    Panel2->setLineWidth(kBevelWidth);
    Colour(Panel2, kSkyBlue);
    Panel2->installEventFilter(this);  // presses on its bare area stay with it
    Label1 = NewLabel(Panel2, QStringLiteral("静态检测 ( 注：进入后点击鼠标左或右键即返回！)"));
    Bevel1 = new BottomLine(Panel2);
    Label2 = NewLabel(Panel2,
                      QStringLiteral("动态检测 ( 注：进入后点击鼠标左键返回，右键暂停或继续！)"));
    Panel1 = new ui::Panel(Panel2, ui::Bevel::None);
    Colour(Panel1, kSkyBlue);
    LMDScrollText1 = new widgets::ScrollingText(Panel2, QString::fromUtf8(kMarquee), 300);

    SpeedButton24 = NewButton("SpeedButton24", Panel2, &TesterWindow::SpeedButton24MouseDown);
    SpeedButton23 = NewButton("SpeedButton23", Panel2, &TesterWindow::SpeedButton23MouseDown);
    SpeedButton1 = NewButton("SpeedButton1", Panel2, &TesterWindow::SpeedButton1MouseDown);
    SpeedButton10 = NewButton("SpeedButton10", Panel2, &TesterWindow::SpeedButton10MouseDown);
    SpeedButton7 = NewButton("SpeedButton7", Panel2, &TesterWindow::SpeedButton7MouseDown);
    SpeedButton5 = NewButton("SpeedButton5", Panel2, &TesterWindow::SpeedButton5MouseDown);
    SpeedButton6 = NewButton("SpeedButton6", Panel2, &TesterWindow::SpeedButton6MouseDown);
    SpeedButton2 = NewButton("SpeedButton2", Panel2, &TesterWindow::SpeedButton2MouseDown);
    SpeedButton3 = NewButton("SpeedButton3", Panel2, &TesterWindow::SpeedButton3MouseDown);
    SpeedButton21 = NewButton("SpeedButton21", Panel2, &TesterWindow::SpeedButton21MouseDown);
    SpeedButton20 = NewButton("SpeedButton20", Panel2, &TesterWindow::SpeedButton20MouseDown);
    SpeedButton25 = NewButton("SpeedButton25", Panel2, &TesterWindow::SpeedButton25MouseDown);
    SpeedButton26 = NewButton("SpeedButton26", Panel2, &TesterWindow::SpeedButton26MouseDown);
    SpeedButton27 = NewButton("SpeedButton27", Panel2, &TesterWindow::SpeedButton27MouseDown);
    SpeedButton14 = NewButton("SpeedButton14", Panel2, &TesterWindow::SpeedButton14MouseDown);
    SpeedButton22 = NewButton("SpeedButton22", Panel2, &TesterWindow::SpeedButton22MouseDown);
    SpeedButton16 = NewButton("SpeedButton16", Panel2, &TesterWindow::SpeedButton16MouseDown);
    SpeedButton12 = NewButton("SpeedButton12", Panel2, &TesterWindow::SpeedButton12MouseDown);
    SpeedButton19 = NewButton("SpeedButton19", Panel2, nullptr);
    SpeedButton19->hide();
    SpeedButton17 = NewButton("SpeedButton17", Panel1, &TesterWindow::SpeedButton17MouseDown);
    SpeedButton4 = NewButton("SpeedButton4", Panel1, &TesterWindow::SpeedButton4MouseDown);
    SpeedButton13 = NewButton("SpeedButton13", Panel1, &TesterWindow::SpeedButton13MouseDown);

    Timer1 = new ui::Timer(this, 1000, false);
    // The sweeps run at 1 ms, faster than a busy machine wakes a program: a counting timer
    // lets a late tick catch up instead of dropping the intervals it missed.
    if (provider_.intervalTimers) Timer1->CountWith(provider_.intervalTimers->Create());
    ui::Dispatch([&] {
        FScreenWidth = screen.width();
        FScreenHeight = screen.height();
        FormCreate();
    });
    Mess = new widgets::BalloonHint(this, QRect(0, 0, FScreenWidth, FScreenHeight));

    // Maximised and borderless: the window is the screen, so client and screen coordinates
    // agree. A window manager is asked for full screen when the size is the real screen's.
    setGeometry(0, 0, FScreenWidth, FScreenHeight);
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
    LMDScrollText1->SetScroll(true);
    FDynamicTest = false;
    // FScreenWidth and FScreenHeight are read by the constructor from the screen it was given.
}

void TesterWindow::Realign() {
    const int w = width(), h = height();
    const bool panel = !Panel2->isHidden();
    Panel2->setGeometry(0, h - kPanelHeight, w, kPanelHeight);
    Fiw1->setGeometry(0, 0, w, panel ? h - kPanelHeight : h);

    const int inner = w - 2 * kBevelWidth;
    Label1->setGeometry(kBevelWidth, kBevelWidth, inner, 15);
    Bevel1->setGeometry(kBevelWidth, kBevelWidth + 15, inner, 41);
    Label2->setGeometry(kBevelWidth, kBevelWidth + 56, inner, 12);
    LMDScrollText1->setGeometry(kBevelWidth, kPanelHeight - kBevelWidth - 19, inner, 19);
    Panel1->setGeometry(w - kBevelWidth - 124, kBevelWidth + 68, 124, 44);
}

bool TesterWindow::Explained(PictureButton* button, Qt::MouseButton pressed) {
    if (pressed != Qt::RightButton) return false;
    Mess->ShowControlMessage(button->accessibleName(), button);
    return true;
}

void TesterWindow::StartStill(PictureButton* button, Qt::MouseButton pressed) {
    if (Explained(button, pressed)) return;
    widgets::FillSettings s = Fiw1->Settings();
    tester::ApplyStillPicture(s, Entry(button->objectName()).still);
    Panel2->hide();
    FDynamicTest = false;
    Fiw1->SetSettings(s);
    Realign();
}

void TesterWindow::SpeedButton24MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton24, b);
}
void TesterWindow::SpeedButton23MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton23, b);
}
void TesterWindow::SpeedButton1MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton1, b);
}
void TesterWindow::SpeedButton10MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton10, b);
}
void TesterWindow::SpeedButton7MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton7, b);
}
void TesterWindow::SpeedButton5MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton5, b);
}
void TesterWindow::SpeedButton6MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton6, b);
}
void TesterWindow::SpeedButton2MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton2, b);
}
void TesterWindow::SpeedButton3MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton3, b);
}
void TesterWindow::SpeedButton21MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton21, b);
}
void TesterWindow::SpeedButton20MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton20, b);
}
void TesterWindow::SpeedButton25MouseDown(Qt::MouseButton b) {
    StartStill(SpeedButton25, b);
}

void TesterWindow::StartMoving(PictureButton* button, Qt::MouseButton pressed,
                               tester::MovingPicture picture, void (TesterWindow::*tick)()) {
    if (Explained(button, pressed)) return;
    const tester::MovingStart start = tester::StartOf(picture);
    if (start.onWindow) {
        Fiw1->hide();
    } else {
        widgets::FillSettings s = Fiw1->Settings();
        s.Caption.clear();
        Fiw1->SetSettings(s);
    }
    Panel2->hide();
    FDynamicTest = true;
    if (start.resetsLinePos) FLinePos = 0;
    if (start.intervalMs > 0) Timer1->SetInterval(start.intervalMs);
    Timer1->SetEnabled(true);
    Timer1->OnTimer = [this, tick] { (this->*tick)(); };
    Realign();
}

void TesterWindow::SpeedButton26MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton26, b, tester::MovingPicture::ColorFlash,
                &TesterWindow::ColorFlashTimer);
}
void TesterWindow::SpeedButton27MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton27, b, tester::MovingPicture::ColorCross,
                &TesterWindow::ColorCrossTimer);
}
void TesterWindow::SpeedButton14MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton14, b, tester::MovingPicture::CrossLines,
                &TesterWindow::CrossLinesTimer);
}
void TesterWindow::SpeedButton22MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton22, b, tester::MovingPicture::ContrastSwap,
                &TesterWindow::ContrastSwapTimer);
}
void TesterWindow::SpeedButton16MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton16, b, tester::MovingPicture::VerticalSweep,
                &TesterWindow::VerticalSweepTimer);
}
void TesterWindow::SpeedButton12MouseDown(Qt::MouseButton b) {
    StartMoving(SpeedButton12, b, tester::MovingPicture::HorizontalSweep,
                &TesterWindow::HorizontalSweepTimer);
}

// The surface tests change Fiw1's settings, starting from what it shows now.
void TesterWindow::ContrastSwapTimer() {
    widgets::FillSettings s = Fiw1->Settings();
    tester::ContrastSwapTick(s);
    Fiw1->SetSettings(s);
}

void TesterWindow::ColorFlashTimer() {
    widgets::FillSettings s = Fiw1->Settings();
    tester::ColorFlashTick(s, *provider_.clock, *provider_.random);
    Fiw1->SetSettings(s);
}

void TesterWindow::ColorCrossTimer() {
    widgets::FillSettings s = Fiw1->Settings();
    tester::ColorCrossTick(s, *provider_.clock, *provider_.random);
    Fiw1->SetSettings(s);
}

// The line tests draw on the window with the size read at creation, in the monitor's own
// pixels: one step of a sweep is one pixel of the monitor at any scale factor.
QSize TesterWindow::ScreenInDevicePixels() const {
    const qreal ratio = devicePixelRatioF();
    return {qRound(FScreenWidth * ratio), qRound(FScreenHeight * ratio)};
}

void TesterWindow::CrossLinesTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(tester::CrossLinesTick(*provider_.random, screen.width(), screen.height()));
}

// A late tick moves the line once for every interval that ended and draws its last place only.
void TesterWindow::VerticalSweepTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(
        tester::VerticalSweepTicks(FLinePos, Timer1->Intervals(), screen.width(), screen.height()));
}

void TesterWindow::HorizontalSweepTimer() {
    const QSize screen = ScreenInDevicePixels();
    Draw(tester::HorizontalSweepTicks(FLinePos, Timer1->Intervals(), screen.width(),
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

void TesterWindow::SpeedButton17MouseDown(Qt::MouseButton b) {
    if (Explained(SpeedButton17, b)) return;
    // The desktop's own display settings, the first we find; none found: nothing happens.
    os::Shell& shell = *provider_.shell;
    for (const tester::ProgramCommand& command : tester::DisplaySettingsPrograms()) {
        const std::string path = shell.FindProgram(command.program);
        if (path.empty()) continue;
        shell.StartDetached(path, command.args);
        return;
    }
}

void TesterWindow::SpeedButton4MouseDown(Qt::MouseButton b) {
    if (Explained(SpeedButton4, b)) return;
    close();
}

void TesterWindow::SpeedButton13MouseDown(Qt::MouseButton b) {
    if (Explained(SpeedButton13, b)) return;
    ui::Application().MessageBox(QStringLiteral(
        "显示器检测精灵提示您：\r\r当您在任何图标上按住鼠标右键，就会出现相关提示信息！"));
}

void TesterWindow::Fiw1MouseDown(Qt::MouseButton button, int x, int y) {
    PressOnTestScreen(button, Fiw1->mapToGlobal(QPoint(x, y)), false);
}

void TesterWindow::FormMouseDown(Qt::MouseButton button, int x, int y) {
    PressOnTestScreen(button, mapToGlobal(QPoint(x, y)), true);
}

void TesterWindow::PressOnTestScreen(Qt::MouseButton button, QPoint global, bool onBareWindow) {
    if (button == Qt::RightButton && FDynamicTest) {
        // Pause or resume the moving test where it stands.
        if (Timer1->Enabled()) {
            Timer1->SetEnabled(false);
            Mess->ShowMessage(QStringLiteral(">>暂停检测！<<"), global.x(), global.y());
        } else {
            Timer1->SetEnabled(true);
            Mess->ShowMessage(QStringLiteral(">>继续检测！<<"), global.x(), global.y());
        }
        return;
    }
    Panel2->show();
    if (onBareWindow) Fiw1->show();
    Timer1->SetInterval(1000);
    if (Timer1->Enabled()) Timer1->SetEnabled(false);
    widgets::FillSettings s = Fiw1->Settings();
    tester::ApplyReturnLook(s);
    Fiw1->SetSettings(s);
    Realign();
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
    // Every key stays here: not even Escape closes the tester.
    event->accept();
    const int key = event->key();
    ui::Dispatch([&] { FormKeyDown(key); });
}

void TesterWindow::FormKeyDown(int key) {
    if (key != Qt::Key_Escape) return;
    // As a left press: with a balloon up it only closes the balloon; on a test picture it
    // returns to the panel, through the handler of whatever the press would land on. On the
    // panel there is nothing to return from.
    if (Mess->Visible()) {
        Mess->HideMessage();
        return;
    }
    if (!Panel2->isHidden()) return;
    // A left press acts the same wherever it lands.
    if (Fiw1->isHidden()) {
        FormMouseDown(Qt::LeftButton, 0, 0);
    } else {
        Fiw1MouseDown(Qt::LeftButton, 0, 0);
    }
}

void TesterWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Realign();
}

bool TesterWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel2 && (event->type() == QEvent::MouseButtonPress ||
                              event->type() == QEvent::MouseButtonDblClick ||
                              event->type() == QEvent::MouseButtonRelease))
        return true;
    return QDialog::eventFilter(watched, event);
}
