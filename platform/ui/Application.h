#pragma once
// The application object: title, current hint, the standard error box and the plain message
// box. One per process, like the component library's own; tests replace the presenter so
// that no modal box blocks them.

#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class BoxKind { Plain, Error };

class ApplicationObject {
  public:
    QString Title;

    // Called with the new hint whenever the current hint changes.
    std::function<void(const QString&)> OnHint;
    void SetHint(const QString& hint);
    const QString& Hint() const { return hint_; }

    // Shows a box with the title as caption; modal unless a presenter is installed.
    using Presenter = std::function<void(BoxKind, const QString& caption, const QString& text)>;
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    void ShowException(const QString& message);
    void MessageBox(const QString& text);

    // Ends the program's message loop: the running one at once, else the one about to start
    // (the caller checks Terminated() before it). A modal box whose loop runs at that moment
    // closes, and the end stays asked for.
    void Terminate();
    bool Terminated() const { return terminated_; }

  private:
    void Show(BoxKind kind, const QString& text);

    QString hint_;
    Presenter presenter_;
    bool terminated_ = false;
};

ApplicationObject& Application();

// What Ctrl+C in a shown box copies: caption, text and button between rules, as the system's
// message boxes give it.
QString BoxCopyText(const QString& caption, const QString& text);

// Runs `handler`; an exception that escapes it goes to the standard error box and the
// program carries on. Every handler the toolkit calls goes through here.
void Dispatch(const std::function<void()>& handler);

// Wraps `handler` for connecting to a Qt signal.
template <typename F>
auto Guarded(F handler) {
    return [handler = std::move(handler)](auto&&...) { Dispatch(handler); };
}

}  // namespace ui
