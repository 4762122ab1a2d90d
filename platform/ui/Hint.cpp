/*
 * Splits a hint at its first bar, giving the tooltip the part before it and the status tip the
 * rest.
 */
#include "platform/ui/Hint.h"

#include <QAction>
#include <QWidget>

namespace ui {

QString ShortHint(const QString& hint) {
    return hint.section(QLatin1Char('|'), 0, 0);
}

QString LongHint(const QString& hint) {
    const auto bar = hint.indexOf(QLatin1Char('|'));
    // "a|b|c" gives "b|c"; a hint with no bar gives the whole hint.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(ShortHint(hint));
    control->setStatusTip(LongHint(hint));
}

void SetHint(QAction* action, const QString& hint) {
    action->setToolTip(ShortHint(hint));
    action->setStatusTip(LongHint(hint));
}

}  // namespace ui
