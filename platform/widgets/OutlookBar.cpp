#include "platform/widgets/OutlookBar.h"

#include <QLayout>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform/ui/Application.h"
#include "platform/ui/Faces.h"

namespace widgets {
namespace {

QFont HeaderFont() {
    return ui::WindowsFaceFont(QStringLiteral("@宋体"), 12);
}

// The text height of "Wg" in the header font: its character height (12 pixels for the 12-pixel
// face), without the leading that Qt's line height adds.
int TextHeight() {
    return QFontInfo(HeaderFont()).pixelSize();
}

// Wide (CJK) characters stand upright in a vertical strip; narrow ones lie on their side,
// as a vertical-writing face turned a quarter turn clockwise shows them.
bool IsWide(QChar c) {
    return c.unicode() >= 0x1100;
}

// Lays out `widget` and the containers inside it now. Qt lays out a hidden widget only when
// it is shown, but scanners write into hidden groups, and their panes wrap at their width.
void LayOutTree(QWidget* widget) {
    if (QLayout* layout = widget->layout())
        layout->setGeometry(widget->testAttribute(Qt::WA_LayoutOnEntireRect)
                                ? widget->rect()
                                : widget->contentsRect());
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->layout()) LayOutTree(child);
}

}  // namespace

OutlookHeader::OutlookHeader(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setFont(HeaderFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize OutlookHeader::sizeHint() const {
    return {TextHeight() + 8, 100};
}

void OutlookHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    p.setPen(Qt::black);
    const QFontMetrics fm = fontMetrics();
    const int centreX = width() / 2;
    int y = 6;
    for (const QChar c : text()) {
        if (IsWide(c)) {
            const int w = fm.horizontalAdvance(c);
            p.drawText(centreX - w / 2, y + fm.ascent(), QString(c));
            y += fm.height();
        } else {
            const int w = fm.horizontalAdvance(c);
            p.save();
            p.translate(centreX - fm.height() / 2 + fm.descent(), y);
            p.rotate(90);
            p.drawText(0, 0, QString(c));
            p.restore();
            y += w;
        }
    }
}

OutlookBar::OutlookBar(QWidget* parent) : QWidget(parent) {}

int OutlookBar::HeaderWidth() const {
    return TextHeight() + 8;
}

int OutlookBar::AddGroup(const QString& caption, QWidget* content) {
    const int index = GroupCount();
    auto* header = new OutlookHeader(caption, this);
    connect(header, &QAbstractButton::clicked, this,
            [this, index] { ui::Dispatch([this, index] { SetActiveGroup(index); }); });
    content->setParent(this);
    content->hide();
    groups_.push_back({header, content});
    if (active_ < 0) active_ = index;
    LayOut();
    return index;
}

void OutlookBar::SetActiveGroup(int index) {
    if (index < 0 || index >= GroupCount()) return;
    if (index == active_) {
        for (const auto& g : groups_) g.header->update();
        return;
    }
    QWidget* const focus = window()->focusWidget();
    const bool focusInBar = !focus || isAncestorOf(focus);
    active_ = index;
    LayOut();
    update();
    // The focus follows the user to the group now shown; it never stays behind in a hidden one,
    // where keys would act unseen.
    if (focusInBar) FocusFirstControl(groups_[index].content);
    if (loaded_ && OnChangeActiveGroup) OnChangeActiveGroup();
}

void OutlookBar::resizeEvent(QResizeEvent*) {
    LayOut();
    if (OnResize) ui::Dispatch(OnResize);
}

QRect OutlookBar::ContentFrame() const {
    const int strip = HeaderWidth();
    return {(active_ + 1) * strip, 0, std::max(0, width() - GroupCount() * strip), height()};
}

void OutlookBar::paintEvent(QPaintEvent*) {
    // The one-pixel frame around the active group's content.
    const QRect frame = ContentFrame();
    if (frame.width() < 2 || frame.height() < 2) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
}

void OutlookBar::LayOut() {
    const int strip = HeaderWidth();
    const int count = GroupCount();
    const int right = width();
    const QRect content = ContentFrame().adjusted(1, 1, -1, -1);
    for (int i = 0; i < count; ++i) {
        const int x = i <= active_ ? i * strip : right - (count - i) * strip;
        groups_[i].header->setGeometry(x, 0, strip, height());
        // Hidden groups keep the content size too, so their controls follow the window.
        groups_[i].content->setGeometry(content.x(), content.y(), std::max(0, content.width()),
                                        std::max(0, content.height()));
        if (i != active_) LayOutTree(groups_[i].content);
    }
    // The new group is shown before the old one is hidden, so a focus inside the old one has a
    // visible place to go.
    if (active_ >= 0 && active_ < count) groups_[active_].content->setVisible(true);
    for (int i = 0; i < count; ++i)
        if (i != active_) groups_[i].content->setVisible(false);
}

void OutlookBar::FocusFirstControl(QWidget* group) {
    for (QWidget* w = group->nextInFocusChain(); w && w != group; w = w->nextInFocusChain()) {
        if (!group->isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window()) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // A group with nothing to focus keeps the focus on the window, out of the hidden groups.
    if (QWidget* focus = window()->focusWidget(); focus && !focus->isVisibleTo(window()))
        window()->setFocus(Qt::OtherFocusReason);
}

}  // namespace widgets
