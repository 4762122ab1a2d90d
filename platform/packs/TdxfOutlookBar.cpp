/*
 * A bar of groups, each a narrow vertical header button paired with one content widget. Headers up
 * to and including the active one line up at the left, the rest at the right, and only the active
 * group's content shows in the gap between them. A header draws its caption down its strip, wide
 * characters upright and the others turned a quarter turn. A header click goes through
 * vcl::Dispatch before SetActiveGroup.
 */
#include "platform/packs/TdxfOutlookBar.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "platform/vcl/Application.h"
#include "platform/vcl/TMemo.h"

namespace packs {
namespace {

QFont HeaderFont() { return vcl::PaneFont(); }

// Wide (CJK) characters stand upright in a vertical strip; narrow ones lie on their side,
// as a vertical-writing face turned a quarter turn clockwise shows them.
bool IsWide(QChar c) { return c.unicode() >= 0x1100; }

}  // namespace

TdxfOutlookHeader::TdxfOutlookHeader(const QString& caption, QWidget* parent)
    : QAbstractButton(parent) {
    setText(caption);
    setFont(HeaderFont());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

QSize TdxfOutlookHeader::sizeHint() const {
    // The strip width is the height of "Wg" plus 8; HeaderWidth computes the same for the bar, so
    // the two must stay equal.
    return {fontMetrics().boundingRect(QStringLiteral("Wg")).height() + 8, 100};
}

void TdxfOutlookHeader::paintEvent(QPaintEvent*) {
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
            // After the turn a glyph reaches descent left of the origin and ascent right of it, so
            // this origin centres the fm.height() wide glyph on centreX.
            p.translate(centreX - fm.height() / 2 + fm.descent(), y);
            p.rotate(90);
            p.drawText(0, 0, QString(c));
            p.restore();
            // A turned glyph takes its advance width of height in the strip.
            y += w;
        }
    }
}

TdxfOutlookBar::TdxfOutlookBar(QWidget* parent) : QWidget(parent) {}

int TdxfOutlookBar::HeaderWidth() const {
    return QFontMetrics(HeaderFont()).boundingRect(QStringLiteral("Wg")).height() + 8;
}

int TdxfOutlookBar::AddGroup(const QString& caption, QWidget* content) {
    const int index = GroupCount();
    auto* header = new TdxfOutlookHeader(caption, this);
    connect(header, &QAbstractButton::clicked, this,
            [this, index] { vcl::Dispatch([this, index] { SetActiveGroup(index); }); });
    content->setParent(this);
    content->hide();
    groups_.push_back({header, content});
    // The first group added becomes the active one.
    if (active_ < 0) active_ = index;
    Relayout();
    return index;
}

void TdxfOutlookBar::SetActiveGroup(int index) {
    if (index < 0 || index >= GroupCount()) return;
    if (index == active_) {
        // Clicking the active header only repaints the headers; no event fires.
        for (const auto& g : groups_) g.header->update();
        return;
    }
    active_ = index;
    Relayout();
    // The change event fires only once loaded_ is set and a handler is attached.
    if (loaded_ && OnChangeActiveGroup) OnChangeActiveGroup();
}

void TdxfOutlookBar::resizeEvent(QResizeEvent*) { Relayout(); }

void TdxfOutlookBar::Relayout() {
    const int strip = HeaderWidth();
    const int count = GroupCount();
    const int right = width();
    for (int i = 0; i < count; ++i) {
        // With strip 20, width 200, four groups and active 1, headers sit at 0, 20, 160 and 180,
        // leaving 40 to 160 for the content.
        const int x = i <= active_ ? i * strip : right - (count - i) * strip;
        groups_[i].header->setGeometry(x, 0, strip, height());
        groups_[i].content->setVisible(i == active_);
    }
    if (active_ >= 0) {
        const int left = (active_ + 1) * strip;
        const int contentRight = right - (count - 1 - active_) * strip;
        // Clamped to 0 when the bar is narrower than all its strips together.
        groups_[active_].content->setGeometry(left, 0, std::max(0, contentRight - left), height());
    }
}

}  // namespace packs
