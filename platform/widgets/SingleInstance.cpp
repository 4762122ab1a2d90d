/*
 * Detects a second run of the program through a named mutex, and handles activation requests from
 * later runs. The constructor creates the mutex and, when the window service offers an event
 * descriptor, watches it with a QSocketNotifier. Each readable event takes one activation request
 * and dispatches OnActivateRequest. Check acts only when the mutex already existed: it activates
 * the other instance's window and then calls postQuit.
 */
#include "platform/widgets/SingleInstance.h"

#include <QSocketNotifier>

#include "platform/os/AppWindows.h"
#include "platform/os/Mutexes.h"
#include "platform/ui/Application.h"

namespace widgets {

SingleInstance::SingleInstance(os::Mutexes& mutexes, os::AppWindows& appWindows,
                               const std::string& mutexName)
    : appWindows_(appWindows), mutex_(mutexes.Create(mutexName)) {
    if (const int fd = appWindows_.EventFd(); fd >= 0) {
        notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            // OnActivateRequest is dispatched only when a request was actually taken and a handler
            // is set.
            if (appWindows_.TakeActivationRequest() && OnActivateRequest)
                ui::Dispatch(OnActivateRequest);
            // A connection the server dropped stays readable for ever: stop watching it.
            if (appWindows_.EventFd() < 0) notifier_->setEnabled(false);
        });
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::AnotherInstance() const {
    return mutex_->AlreadyExisted();
}

void SingleInstance::Check(const std::string& title, const std::function<void()>& postQuit) {
    if (!AnotherInstance()) return;
    appWindows_.SetTitle("");  // so that the search below cannot find ourselves
    // postQuit follows the activation attempt unconditionally.
    appWindows_.ActivateOther("TApplication", title);
    postQuit();
}

}  // namespace widgets
