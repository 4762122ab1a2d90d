#include "app/AboutWindow.h"

#include <qdrawutil.h>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

#include "app/AboutFigures.h"
#include "platform/os/Memory.h"
#include "platform/ui/Application.h"
#include "platform/ui/TextPane.h"

namespace {

using ui::Bevel;

constexpr int kBorderWidth = 2;
constexpr QSize kClient(247, 359);

QFont PaneFontOf(int pixels, bool bold = false) {
    QFont font = ui::PaneFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A brush-stroke face for the product name where one is installed, else the pane font.
QFont KaiFont(int pixels) {
    for (const char* name : {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UKai TW"}) {
        if (QFontDatabase::hasFamily(QString::fromUtf8(name))) {
            QFont font(QString::fromUtf8(name));
            font.setPixelSize(pixels);
            return font;
        }
    }
    return PaneFontOf(pixels);
}

QLabel* NewLabel(QWidget* parent, int left, int top, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(PaneFontOf(12));
    label->move(left, top);
    label->adjustSize();
    return label;
}

void DrawBevel(QPainter& p, const QRect& r, const QPalette& palette, Bevel bevel) {
    if (bevel == Bevel::None) return;
    qDrawShadeRect(&p, r, palette, bevel == Bevel::Lowered, 1);
}

}  // namespace

BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int borderWidth,
                       const QString& caption)
    : ui::Panel(parent, Bevel::None, caption),
      outer_(outer),
      inner_(inner),
      borderWidth_(borderWidth) {}

void BevelPanel::SetBevels(Bevel outer, Bevel inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));  // the single border
    r.adjust(1, 1, -1, -1);
    DrawBevel(p, r, palette(), outer_);
    if (outer_ != Bevel::None) r.adjust(1, 1, -1, -1);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    DrawBevel(p, r, palette(), inner_);
    if (!Caption().isEmpty()) {
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignCenter, Caption());
    }
}

AboutWindow::AboutWindow(QWidget* owner, const os::Memory& memory)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), memory_(memory) {
    setObjectName(QStringLiteral("gywm"));
    setWindowTitle(QStringLiteral("关于"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // the opener frees it
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setFixedSize(kClient + QSize(2 * kBorderWidth, 2 * kBorderWidth));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    layout->setSpacing(0);

    Panel1 =
        new BevelPanel(this, Bevel::Raised, Bevel::Raised, 0, QStringLiteral("Orrel软件实验室"));
    Panel1->setFont(PaneFontOf(14, true));
    Panel1->setFixedHeight(46);
    layout->addWidget(Panel1);

    Panel3 = new BevelPanel(this, Bevel::Raised, Bevel::Lowered, 2);
    layout->addWidget(Panel3, 1);

    Panel4 = new BevelPanel(this, Bevel::Raised, Bevel::Raised, 0, QStringLiteral("关闭"));
    Panel4->setFont(PaneFontOf(12, true));
    Panel4->setFixedHeight(25);
    Panel4->setCursor(Qt::PointingHandCursor);
    layout->addWidget(Panel4);

    Bevel1 = new QFrame(Panel3);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setGeometry(22, 19, 65, 100);
    Image1 = new QLabel(Panel3);
    Image1->setGeometry(23, 21, 62, 96);
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/logo.png")));
    Image1->setCursor(Qt::WhatsThisCursor);
    Image1->setAccessibleName(QStringLiteral("Orrel软件实验室"));

    Label2 = new QLabel(QStringLiteral("TovikriziV2.0"), Panel3);
    Label2->setFont(KaiFont(16));
    Label2->move(104, 24);
    Label2->adjustSize();
    Label4 = NewLabel(Panel3, 137, 53, QStringLiteral("简体中文"));
    Label5 = NewLabel(Panel3, 137, 69, QStringLiteral("免费绿色"));
    RuleLabel = NewLabel(Panel3, 121, 89, QString());
    Label3 = NewLabel(Panel3, 117, 106, QStringLiteral("Orrel软件·Yeskel"));
    Label1 = NewLabel(
        Panel3, 12, 154,
        QStringLiteral("    尽管有一种境界永远不能达到，因为这个世界有太多的偶然，"
                       "太多的无奈，太多的不理解......但我相信有了真诚，梦想将不再遥远！"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // 62 pixels hold four lines of a 12-pixel face with tight leading; ours may need more.
    Label1->resize(220, std::max(62, Label1->heightForWidth(220)));
    Label6 = NewLabel(Panel3, 32, 229, QStringLiteral("本机物理内存："));
    PhysMem = NewLabel(Panel3, 160, 229, QString());
    Label7 = NewLabel(Panel3, 33, 250, QStringLiteral("已经使用："));
    mm = NewLabel(Panel3, 160, 250, QString());

    // Presses on every picture and label stop there, as on the component library's graphic
    // controls; only the ones with handlers react.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, Panel3, Panel4, Image1, Bevel1,
                                                      Label2, Label4, Label5, RuleLabel, Label3,
                                                      Label1, Label6, PhysMem, Label7, mm})
        w->installEventFilter(this);

    if (owner) move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void AboutWindow::FormShow() {
    const os::MemoryStatus status = memory_.Status();
    PhysMem->setText(QString::fromStdString(PhysMemText(status.totalPhys)));
    PhysMem->adjustSize();
    mm->setText(QString::fromStdString(MemoryLoadText(status.memoryLoad)));
    mm->adjustSize();
}

void AboutWindow::Panel1MouseDown(Qt::MouseButton button, const QPointF& globalPos) {
    if (button != Qt::LeftButton) return;
    // Hand the move to the window manager as a press on a title bar would; without one, we
    // follow the pointer ourselves until the button is released.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = globalPos.toPoint() - pos();
}

void AboutWindow::Panel1DblClick() {
    dragging_ = false;
    close();
}

void AboutWindow::Panel4MouseDown(Qt::MouseButton) {
    Panel4->SetBevels(Bevel::Lowered, Bevel::Lowered);
}

void AboutWindow::Panel4MouseUp(Qt::MouseButton) {
    Panel4->SetBevels(Bevel::Raised, Bevel::Raised);
    close();
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) ui::Dispatch([this] { FormShow(); });
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QDialog::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;

    if (watched == Panel4) {
        if (press) ui::Dispatch([this, mouse] { Panel4MouseDown(mouse->button()); });
        if (type == QEvent::MouseButtonRelease)
            ui::Dispatch([this, mouse] { Panel4MouseUp(mouse->button()); });
        return true;
    }
    if (type == QEvent::MouseMove) {
        if (dragging_) move(mouse->globalPosition().toPoint() - dragOffset_);
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        dragging_ = false;
        return true;
    }
    if (type == QEvent::MouseButtonDblClick && watched == Panel1) {
        ui::Dispatch([this] { Panel1DblClick(); });
    } else if (press && (watched == Panel1 || watched == Panel3 || watched == Label2)) {
        const QPointF global = mouse->globalPosition();
        const Qt::MouseButton button = mouse->button();
        ui::Dispatch([this, button, global] { Panel1MouseDown(button, global); });
    }
    return true;
}
