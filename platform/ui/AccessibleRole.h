#pragma once
// Screen readers meet some controls by what they are drawn from, not by what they do: a panel
// that closes a window when pressed reads as a frame, a flat checkable button that selects a
// page as a check box. Marked here, such a widget is exposed with the role of what it does,
// named by its accessible name, else its text or caption; its press action clicks a button
// and sends anything else Space, as the keyboard does. A page tab is selected while checked.

#include <QAccessible>

class QWidget;

namespace ui {

// Exposes `widget` with `role` from now on; call before anything asks for its accessible
// interface (where it is made).
void ExposeAs(QWidget* widget, QAccessible::Role role);

}  // namespace ui
