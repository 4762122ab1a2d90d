#pragma once
// Single-instance guard: a named mutex made from the executable's file name, and the
// hidden "TApplication" window through which a second start brings the first one forward.

#include <QObject>
#include <functional>
#include <memory>
#include <string>

namespace os {
class AppWindows;
class MutexHandle;
class Mutexes;
}  // namespace os

class QSocketNotifier;

namespace widgets {

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    // Creates the mutex `mutexName` at once; another holder makes AnotherInstance() true.
    SingleInstance(os::Mutexes& mutexes, os::AppWindows& appWindows, const std::string& mutexName);
    ~SingleInstance() override;

    bool AnotherInstance() const;

    // The check after the main window's components are loaded: when another instance runs,
    // clears our own application window's title, asks the first instance's window (class
    // "TApplication" titled `title`) to come forward, and calls `postQuit`.
    void Check(const std::string& title, const std::function<void()>& postQuit);

    // Called when another instance asks this one to bring its main window forward.
    std::function<void()> OnActivateRequest;

  private:
    os::AppWindows& appWindows_;
    std::unique_ptr<os::MutexHandle> mutex_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace widgets
