/*
 * Keeps the process-wide application object in a function-local static and routes every box
 * through Show, which normalises line breaks and then either calls the installed presenter or runs
 * a modal CopyableBox. Dispatch and Guarded funnel exceptions from handlers into ShowException,
 * and Terminate posts the loop's exit instead of calling it directly.
 */
#include "platform/ui/Application.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <exception>

namespace ui {
namespace {

// A message box that copies its caption, text and button with Ctrl+C, as the system's message
// boxes do.
class CopyableBox final : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            // Copy is handled before the base class sees the key, so its default handling never
            // runs for Ctrl+C.
            QApplication::clipboard()->setText(BoxCopyText(windowTitle(), text()));
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

}  // namespace

QString BoxCopyText(const QString& caption, const QString& text) {
    const QString rule = QStringLiteral("---------------------------\n");
    return rule + caption + QLatin1Char('\n') + rule + text + QLatin1Char('\n') + rule +
           QStringLiteral("OK   \n") + rule;
}

ApplicationObject& Application() {
    static ApplicationObject application;
    return application;
}

void ApplicationObject::SetHint(const QString& hint) {
    // An unchanged hint fires no OnHint, so listeners see only changes.
    if (hint == hint_) return;
    hint_ = hint;
    if (OnHint) OnHint(hint_);
}

void ApplicationObject::Terminate() {
    terminated_ = true;
    // Queued, the exit runs only once an event loop processes events, not inside the caller.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void ApplicationObject::ShowException(const QString& message) {
    Show(BoxKind::Error, message);
}

void ApplicationObject::MessageBox(const QString& text) {
    Show(BoxKind::Plain, text);
}

void ApplicationObject::Show(BoxKind kind, const QString& rawText) {
    // Windows' messages break lines with a bare carriage return.
    QString text = rawText;
    // CR LF is replaced first, so it becomes one line break rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (presenter_) {
        presenter_(kind, Title, text);
        return;
    }
    CopyableBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, Title,
                    text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        // Only std::exception is caught; its what() text is read as UTF-8.
        Application().ShowException(QString::fromUtf8(e.what()));
    }
}

}  // namespace ui
