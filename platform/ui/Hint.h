#pragma once
// Hints as the component library writes them: "short|long". The tooltip shows the short part,
// the status bar the long part (the whole hint when there is no "|").

#include <QString>

class QAction;
class QWidget;

namespace ui {

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

void SetHint(QWidget* control, const QString& hint);
void SetHint(QAction* action, const QString& hint);

}  // namespace ui
