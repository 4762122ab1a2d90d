/*
 * Builds a flat icon button at a fixed place, 25 pixels high, whose clicks run the handler through
 * the dispatch point; Click presses it from code, and does so only while it is enabled.
 */
#include "platform/vcl/TSpeedButton.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Hint.h"

namespace vcl {

TSpeedButton::TSpeedButton(QWidget* parent, int x, int y, int width, const QString& iconPath,
                           const QString& hint)
    : QToolButton(parent) {
    setGeometry(x, y, width, 25);
    setAutoRaise(true);
    setIcon(QIcon(iconPath));
    setIconSize(QSize(16, 16));
    setCursor(Qt::PointingHandCursor);
    // Neither Tab nor a click gives it the focus.
    setFocusPolicy(Qt::NoFocus);
    SetHint(this, hint);
    // An icon-only button names itself by its hint for screen readers.
    setAccessibleName(ShortHint(hint));
    connect(this, &QToolButton::clicked, this, [this] {
        Dispatch([this] {
            if (onClick_) onClick_();
        });
    });
}

void TSpeedButton::Click() {
    if (isEnabled()) click();
}

}  // namespace vcl
