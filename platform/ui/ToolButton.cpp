#include "platform/ui/ToolButton.h"

#include "platform/ui/Application.h"
#include "platform/ui/Hint.h"

namespace ui {

ToolButton::ToolButton(QWidget* parent, int x, int y, int width, const QString& iconPath,
                       const QString& hint)
    : QToolButton(parent) {
    setGeometry(x, y, width, 25);
    setAutoRaise(true);
    setIcon(QIcon(iconPath));
    setIconSize(QSize(16, 16));
    setCursor(Qt::PointingHandCursor);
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

void ToolButton::Click() {
    if (isEnabled()) click();
}

}  // namespace ui
