/*
 * Draws the frameless about box and routes all its input through one event filter. BevelPanel
 * paints, from the outside in, a black one-pixel border, an optional outer bevel, a gap of
 * borderWidth pixels, an optional inner bevel, a dotted focus rectangle and a centred caption.
 * AboutWindow stacks three such panels in a vertical layout and places its picture and labels on
 * the middle one at fixed pixel positions. Its filter, installed on every child it creates, turns
 * presses, releases, moves and keys into handlers that it hands to ui::Dispatch. FormShow fills
 * the memory texts on each showing that the program itself makes.
 */
#include "app/AboutWindow.h"

#include <qdrawutil.h>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "app/AboutFigures.h"
#include "platform/os/Memory.h"
#include "platform/ui/AccessibleRole.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextPane.h"

namespace {

using ui::Bevel;

// Layout margin on every side of the stacked panels; it is also added twice to each side of
// kClient, so the dialog is fixed at 251 by 363 pixels.
constexpr int kBorderWidth = 2;
constexpr QSize kClient(247, 359);

// Sizes are set in pixels, not points, so the fixed label positions below keep matching the text
// whatever the screen's resolution.
QFont PaneFontOf(int pixels, bool bold = false) {
    QFont font = ui::PaneFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A brush-stroke face for the product name where one is installed, else the pane font.
QFont KaiFont(int pixels) {
    // The families are tried in this order and the first one the font database knows is used; if
    // none is installed, the program name falls back to the plain pane face.
    for (const char* name : {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UKai TW"}) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(name))) {
            QFont font(QString::fromUtf8(name));
            font.setPixelSize(pixels);
            return font;
        }
    }
    return PaneFontOf(pixels);
}

// Labels are placed by absolute position with no layout. adjustSize fits each label to its text,
// so a label created with empty text starts at its smallest size and must be fitted again whenever
// its text is set.
QLabel* NewLabel(QWidget* parent, int left, int top, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(PaneFontOf(12));
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Bevel::None draws nothing; otherwise qDrawShadeRect draws a one-pixel shaded frame, sunken for
// Lowered and raised for Raised.
void DrawBevel(QPainter& p, const QRect& r, const QPalette& palette, Bevel bevel) {
    if (bevel == Bevel::None) return;
    qDrawShadeRect(&p, r, palette, bevel == Bevel::Lowered, 1);
}

}  // namespace

// The base Panel gets Bevel::None and keeps only the caption. The bevels that appear are this
// class's own, drawn by its paintEvent, which does not call the base's.
BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int borderWidth,
                       const QString& caption)
    : ui::Panel(parent, Bevel::None, caption),
      outer_(outer),
      inner_(inner),
      borderWidth_(borderWidth) {}

// update() only schedules a repaint, so the pressed or raised look shows on the next paint.
void BevelPanel::SetBevels(Bevel outer, Bevel inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

// For the body (borderWidth 2), the outline takes the outer pixel, the outer bevel the next one
// and the gap two more, so the lowered inner bevel starts 4 pixels in from each edge. With
// Bevel::None as the outer bevel, it would start 3 pixels in.
void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.setPen(Qt::black);
    // A one-pixel pen drawing a rectangle covers width+1 by height+1 pixels, hence the shrink by
    // one at the right and bottom.
    p.drawRect(r.adjusted(0, 0, -1, -1));  // the single border
    r.adjust(1, 1, -1, -1);
    DrawBevel(p, r, palette(), outer_);
    // The outer bevel takes up a pixel only when it is drawn.
    if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(p, r, palette(), inner_);
    if (hasFocus()) {
        // A panel that acts as a button shows the keyboard's focus as a button does.
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    if (!Caption().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        // The caption is centred on the whole widget, not on the inner rectangle, so bevels of
        // unequal widths do not shift it.
        p.drawText(rect(), Qt::AlignCenter, Caption());
    }
}

AboutWindow::AboutWindow(QWidget* owner, const os::Memory& memory)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), memory_(memory) {
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(QStringLiteral("关于"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // the opener frees it
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    // 247 by 359 for the client plus 2 pixels on each side gives 251 by 363. The title panel (46)
    // and the close panel (25) are fixed, so the body gets the remaining 288 pixels of height.
    setFixedSize(kClient + QSize(2 * kBorderWidth, 2 * kBorderWidth));

    auto* layout = new QVBoxLayout(this);
    // Margins equal to kBorderWidth keep the panels inside the border strip that the fixed size
    // leaves for them.
    layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    layout->setSpacing(0);

    titleBar =
        new BevelPanel(this, Bevel::Raised, Bevel::Raised, 0, QStringLiteral("Orrel软件实验室"));
    titleBar->setFont(PaneFontOf(14, true));
    titleBar->setFixedHeight(46);
    layout->addWidget(titleBar);

    body = new BevelPanel(this, Bevel::Raised, Bevel::Lowered, 2);
    // A stretch of 1 gives the body all the height the two fixed-height panels leave free.
    layout->addWidget(body, 1);

    closePanel = new BevelPanel(this, Bevel::Raised, Bevel::Raised, 0, QStringLiteral("关闭"));
    closePanel->setFont(PaneFontOf(12, true));
    closePanel->setFixedHeight(25);
    closePanel->setCursor(Qt::PointingHandCursor);
    // The keyboard starts here: Space or Return close the window, as Escape does anywhere.
    closePanel->setFocusPolicy(Qt::TabFocus);
    // Focus is set before the window is shown, so the close panel holds the keyboard from the
    // start. Its paintEvent then draws the dotted focus rectangle.
    closePanel->setFocus(Qt::OtherFocusReason);
    ui::ExposeAs(closePanel, QAccessible::Button);
    layout->addWidget(closePanel);

    // The frame and the picture are children of the body and are placed in its coordinates. The 62
    // by 96 picture at (23,21) sits just inside the 65 by 100 raised frame at (22,19).
    logoFrame = new QFrame(body);
    logoFrame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    logoFrame->setGeometry(22, 19, 65, 100);
    logo = new QLabel(body);
    logo->setGeometry(23, 21, 62, 96);
    logo->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));
    logo->setCursor(Qt::WhatsThisCursor);
    logo->setAccessibleName(QStringLiteral("Orrel软件实验室"));

    programName = new QLabel(QStringLiteral("TovikriziV2.0"), body);
    programName->setFont(KaiFont(16));
    programName->move(104, 24);
    programName->adjustSize();
    languageLabel = NewLabel(body, 137, 53, QStringLiteral("简体中文"));
    licenceLabel = NewLabel(body, 137, 69, QStringLiteral("免费绿色"));
    RuleLabel = NewLabel(body, 121, 89, QString());
    makerLabel = NewLabel(body, 117, 106, QStringLiteral("Orrel软件·Yeskel"));
    mottoLabel = NewLabel(
        body, 12, 154,
        QStringLiteral("    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，"
                       "太多的无奈，太多的不理解......但我相信有了真诚，梦想将不再遥远！"));
    mottoLabel->setWordWrap(true);
    mottoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 62 pixels hold four lines of a 12-pixel face with tight leading; ours may need more.
    mottoLabel->resize(220, std::max(62, mottoLabel->heightForWidth(220)));
    physicalCaption = NewLabel(body, 32, 229, QStringLiteral("本机物理内存："));
    // The value labels stay empty until FormShow fills and refits them.
    physicalMemory = NewLabel(body, 160, 229, QString());
    usedCaption = NewLabel(body, 33, 250, QStringLiteral("已经使用："));
    usedMemory = NewLabel(body, 160, 250, QString());

    // Presses on every picture and label stop there, as on the component library's graphic
    // controls; only the ones with handlers react.
    for (QWidget* w : std::initializer_list<QWidget*>{
             titleBar, body, closePanel, logo, logoFrame, programName, languageLabel, licenceLabel,
             RuleLabel, makerLabel, mottoLabel, physicalCaption, physicalMemory, usedCaption,
             usedMemory})
        w->installEventFilter(this);

    // With no owner, the dialog keeps its default position. For an owner frame centred at
    // (500,400), the top-left corner goes to (500-125, 400-181) = (375,219).
    if (owner) move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

// The status is read anew on every call, so the figures are current each time the window is
// opened. Both labels are refitted because the length of each text varies.
void AboutWindow::FormShow() {
    const os::MemoryStatus status = memory_.Status();
    physicalMemory->setText(QString::fromStdString(PhysMemText(status.totalPhys)));
    physicalMemory->adjustSize();
    usedMemory->setText(QString::fromStdString(MemoryLoadText(status.memoryLoad)));
    usedMemory->adjustSize();
}

// startSystemMove returns false when the platform cannot move the window, and only then is
// dragging_ set. With the pointer at (400,300) and the window at (375,219), the offset is (25,81);
// a later move to (410,310) puts the window at (385,229).
void AboutWindow::TitlePressed(Qt::MouseButton button, const QPointF& globalPos) {
    if (button != Qt::LeftButton) return;
    // Hand the move to the window manager as a press on a title bar would; without one, we
    // follow the pointer ourselves until the button is released.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = globalPos.toPoint() - pos();
}

// The drag is cleared before closing, so no later move event can shift the closed window.
void AboutWindow::TitleDoubleClicked() {
    dragging_ = false;
    close();
}

// The pressed look is the same for any button; the button argument is not used.
void AboutWindow::ClosePressed(Qt::MouseButton) {
    closePanel->SetBevels(Bevel::Lowered, Bevel::Lowered);
}

// The raised bevels come back before close() ends the modal loop, so the panel never stays drawn
// as pressed.
void AboutWindow::CloseReleased(Qt::MouseButton) {
    closePanel->SetBevels(Bevel::Raised, Bevel::Raised);
    close();
}

// Non-spontaneous shows come from show() or exec() in the program. Shows that the window system
// makes, such as a restore, do not read the memory again.
void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) ui::Dispatch([this] { FormShow(); });
}

// The order of the checks matters. Keys on the close panel come first; everything that is not a
// mouse event goes to the base filter; then the close panel takes all of its mouse events before
// any drag handling. Every mouse event on a watched widget is consumed here, so none reaches the
// widget itself.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == closePanel && type == QEvent::KeyPress) {
        // Escape is not handled here; QDialog's own key handling rejects the dialog on Escape.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::Dispatch([this] { CloseReleased(Qt::NoButton); });
            return true;
        }
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A double-click counts as a press, so the second click of a quick pair on the close panel
    // presses it again.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;

    if (watched == closePanel) {
        if (press) ui::Dispatch([this, mouse] { ClosePressed(mouse->button()); });
        if (type == QEvent::MouseButtonRelease)
            ui::Dispatch([this, mouse] { CloseReleased(mouse->button()); });
        return true;
    }
    // Mouse tracking is not enabled here, so moves reach the filter only while a button is held on
    // a watched widget.
    if (type == QEvent::MouseMove) {
        if (dragging_) move(mouse->globalPosition().toPoint() - dragOffset_);
        return true;
    }
    // A release on any watched widget ends a drag that this class moves itself.
    if (type == QEvent::MouseButtonRelease) {
        dragging_ = false;
        return true;
    }
    // A double-click on the title closes the window. A double-click on the body or on the program
    // name falls through to the next branch and is treated as a press.
    if (type == QEvent::MouseButtonDblClick && watched == titleBar) {
        ui::Dispatch([this] { TitleDoubleClicked(); });
    } else if (press && (watched == titleBar || watched == body || watched == programName)) {
        const QPointF global = mouse->globalPosition();
        const Qt::MouseButton button = mouse->button();
        ui::Dispatch([this, button, global] { TitlePressed(button, global); });
    }
    return true;
}
