/*
 * Builds bevelled frames with an optional centred caption, and two helpers that make a group's
 * fixed-height toolbar panel and its edge-to-edge page layout.
 */
#include "platform/ui/Panel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui {

Panel::Panel(QWidget* parent, Bevel inner, const QString& caption) : QFrame(parent) {
    SetBevel(inner);
    SetCaption(caption);
}

void Panel::SetCaption(const QString& caption) {
    caption_ = caption;
    // The caption also names the panel for accessibility tools; update() repaints so the new text
    // shows.
    setAccessibleName(caption);
    update();
}

void Panel::SetBevel(Bevel inner) {
    // One-pixel line for each bevel; NoFrame draws none.
    setLineWidth(1);
    switch (inner) {
        case Bevel::None:
            setFrameStyle(QFrame::NoFrame);
            break;
        case Bevel::Lowered:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case Bevel::Raised:
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
    }
}

void Panel::paintEvent(QPaintEvent* event) {
    // The frame is drawn first so the caption lies over it, centred inside the frame's lines.
    QFrame::paintEvent(event);
    if (caption_.isEmpty()) return;
    QPainter p(this);
    p.setFont(font());
    p.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

Panel* NewToolbarPanel(QWidget* group) {
    auto* panel = new Panel(group, Bevel::Lowered);
    panel->setFixedHeight(27);
    return panel;
}

QVBoxLayout* NewGroupPage(QWidget*& page) {
    // The page is created without a parent; the caller is left to give it one.
    page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

}  // namespace ui
