#pragma once
// The real provider: owns one implementation per data area and hands them out as os::Provider.

#include <memory>

#include "platform/os/Provider.h"

namespace os::linux_ {

class XSession;

class LinuxProvider final {
  public:
    // `x11` false: the readers of the X display never connect (one found unusable).
    explicit LinuxProvider(bool x11 = true);
    ~LinuxProvider();
    LinuxProvider(const LinuxProvider&) = delete;
    LinuxProvider& operator=(const LinuxProvider&) = delete;

    const Provider& Get() const { return provider_; }

  private:
    std::unique_ptr<XSession> x_;  // the X connection the readers share; outlives them
    std::unique_ptr<Mutexes> mutexes_;
    std::unique_ptr<AppWindows> appWindows_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<TopLevelWindows> topLevelWindows_;
    std::unique_ptr<NativeWindows> nativeWindows_;
    std::unique_ptr<Processes> processes_;
    std::unique_ptr<Memory> memory_;
    std::unique_ptr<Environment> environment_;
    std::unique_ptr<Processors> processors_;
    std::unique_ptr<SystemInfo> systemInfo_;
    std::unique_ptr<DesktopSettings> desktopSettings_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Files> files_;
    std::unique_ptr<Cpu> cpu_;
    std::unique_ptr<Pointer> pointer_;
    std::unique_ptr<Drives> drives_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<TimeZone> timeZone_;
    std::unique_ptr<Locale> locale_;
    std::unique_ptr<Printers> printers_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<WindowTree> windowTree_;
    std::unique_ptr<WindowTitles> windowTitles_;
    std::unique_ptr<IntervalTimers> intervalTimers_;
    std::unique_ptr<Hardware> hardware_;
    Provider provider_;
};

}  // namespace os::linux_
