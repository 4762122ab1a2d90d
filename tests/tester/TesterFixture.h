#pragma once
// A display tester over the fake provider on a fixed 1024 x 768 screen, and the presses and
// looks its form tests share.

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "platform/ui/Panel.h"
#include "platform/widgets/FillView.h"
#include "tester/TesterPictures.h"
#include "tester/TesterWindow.h"
#include "tests/support/FormFixture.h"

namespace tester_forms {

// Mouse and key events delivered through the application, as the toolkit delivers them to a
// widget (application event filters see them first).
inline void Send(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at) {
    QMouseEvent event(type, at, w->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

inline void Show(QWidget* w) {
    w->show();
    QApplication::processEvents();
}

inline widgets::FillSettings CreationLook() {
    widgets::FillSettings s;
    tester::ApplyCreationLook(s);
    return s;
}

inline widgets::FillSettings ReturnLook() {
    widgets::FillSettings s = CreationLook();
    tester::ApplyReturnLook(s);
    return s;
}

// The surface shows what `look` shows: same caption, same pixels. Settings that no picture
// uses may differ.
inline bool Shows(TesterWindow& t, const widgets::FillSettings& look) {
    const widgets::Picture& shown = t.surface->CurrentPicture();
    return t.surface->Settings().Caption == look.Caption &&
           shown.pixels == widgets::RenderFill(look, shown.width, shown.height).pixels;
}

class TesterTest : public FormFixture {
  protected:
    TesterWindow& Tester() {
        if (!tester) {
            tester = std::make_unique<TesterWindow>(&Form(), fake.Get(), QSize(1024, 768));
            Show(tester.get());
        }
        return *tester;
    }
    void TearDown() override {
        tester.reset();
        FormFixture::TearDown();
    }
    // A real press (and release) through the toolkit, as the user makes it.
    static void Press(QWidget* w, Qt::MouseButton button, QPoint at = {}) {
        if (at.isNull()) at = w->rect().center();
        Send(w, QEvent::MouseButtonPress, button, at);
        Send(w, QEvent::MouseButtonRelease, button, at);
    }
    bool InPanel() { return !Tester().testPanel->isHidden(); }

    std::unique_ptr<TesterWindow> tester;
};

}  // namespace tester_forms
