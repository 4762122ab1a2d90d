/*
 * Lets chosen widgets carry a stored accessible role. ExposeAs writes the role into a widget
 * property and installs, once per process, a factory that Qt's accessibility asks for each
 * object's interface. The factory answers only for widgets carrying that property, with an
 * interface that adds a fallback name, page-tab selection and a single press action.
 */
#include "platform/ui/AccessibleRole.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/Panel.h"

namespace ui {
namespace {

constexpr char kRoleProperty[] = "exposedRole";

class ExposedAccessible final : public QAccessibleWidget {
  public:
    ExposedAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        QString shown = QAccessibleWidget::text(t);
        // Only an empty accessible name falls back; a button's text loses its & mnemonic markers,
        // so "&OK" reads "OK".
        if (t != QAccessible::Name || !shown.isEmpty()) return shown;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget()))
            return QString(button->text()).remove(QLatin1Char('&'));
        if (const auto* panel = qobject_cast<const Panel*>(widget())) return panel->Caption();
        return shown;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget());
            button && role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = button->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled()) return;
        if (auto* button = qobject_cast<QAbstractButton*>(widget())) {
            button->click();
            return;
        }
        // Only the key press is sent, with no matching release.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(widget(), &press);
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Returning null leaves unmarked objects to Qt's other factories and built-in interfaces.
    if (!role.isValid()) return nullptr;
    return new ExposedAccessible(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void ExposeAs(QWidget* widget, QAccessible::Role role) {
    // The static initializer runs the install exactly once, on the first call, however many
    // widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace ui
