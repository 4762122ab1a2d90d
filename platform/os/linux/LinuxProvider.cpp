/*
 * Builds the Linux provider: it constructs one implementation per data area, hands the shared X
 * session to the readers of the X display, and fills the Provider table with pointers to those
 * objects. The LinuxProvider owns every object, and the table only borrows them, so nothing taken
 * from Get() may outlive the LinuxProvider. Ending a process is limited to clients of the local X
 * server and of the Wayland compositor, and this file gathers the compositor's socket addresses
 * for that.
 */
#include "platform/os/linux/LinuxProvider.h"

#include "platform/os/linux/CompositorSockets.h"
#include "platform/os/linux/CupsPrinters.h"
#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/FlockMutexes.h"
#include "platform/os/linux/FontconfigFonts.h"
#include "platform/os/linux/HardwareRoot.h"
#include "platform/os/linux/LibcRandom.h"
#include "platform/os/linux/LinuxCpu.h"
#include "platform/os/linux/LinuxDrives.h"
#include "platform/os/linux/LinuxFiles.h"
#include "platform/os/linux/LinuxSystemInfo.h"
#include "platform/os/linux/PidfdProcesses.h"
#include "platform/os/linux/PosixShell.h"
#include "platform/os/linux/ProcSystem.h"
#include "platform/os/linux/SysfsHardware.h"
#include "platform/os/linux/SystemClock.h"
#include "platform/os/linux/SystemLocale.h"
#include "platform/os/linux/SystemTimeZone.h"
#include "platform/os/linux/TimerfdTimers.h"
#include "platform/os/linux/UnixPeers.h"
#include "platform/os/linux/WaylandNativeWindows.h"
#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbAppWindows.h"
#include "platform/os/linux/XcbDesktopSettings.h"
#include "platform/os/linux/XcbPointer.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "platform/os/linux/XcbWindowTitles.h"
#include "platform/os/linux/XcbWindowTree.h"

#include <filesystem>

namespace os::linux_ {
namespace {

// The compositor's socket as our environment spells it, and as the file system resolves it:
// the compositor bound it under its own spelling of the runtime folder (a link, a doubled
// slash), which the kernel reports as it was given.
std::vector<std::string> CompositorAddresses() {
    // With no Wayland socket the list is empty, and an empty list makes PidfdProcesses refuse
    // every process asked about as a compositor client.
    const std::optional<std::string> wayland = WaylandSocketPath();
    if (!wayland) return {};
    std::vector<std::string> addresses{*wayland};
    std::error_code error;
    // The error_code overload does not throw: if the socket cannot be resolved, only the
    // environment's spelling is kept.
    const std::string resolved = std::filesystem::canonical(*wayland, error).string();
    // A second entry is added only when the spellings differ. For example,
    // "/run/user/1000//wayland-0" adds "/run/user/1000/wayland-0", but an already canonical path
    // is not listed twice.
    if (!error && resolved != *wayland) addresses.push_back(resolved);
    return addresses;
}

}  // namespace

// Members are initialised in their declaration order, and x_ is declared first. So x_ exists
// before the readers that take *x_, and it is destroyed after them.
LinuxProvider::LinuxProvider(bool x11)
    : x_(std::make_unique<XSession>()),
      mutexes_(std::make_unique<FlockMutexes>()),
      appWindows_(std::make_unique<XcbAppWindows>(x11)),
      shell_(std::make_unique<PosixShell>()),
      topLevelWindows_(std::make_unique<XcbTopLevelWindows>(*x_)),
      nativeWindows_(std::make_unique<WaylandNativeWindows>()),
      // A window's process is ended only while it is a client of the server that listed it.
      processes_(std::make_unique<PidfdProcesses>(
          LocalXServerAddresses(EnvironmentValue("DISPLAY")), CompositorAddresses())),
      memory_(std::make_unique<ProcMemory>()),
      environment_(std::make_unique<ProcEnvironment>()),
      processors_(std::make_unique<ProcProcessors>()),
      systemInfo_(std::make_unique<LinuxSystemInfo>()),
      desktopSettings_(std::make_unique<XcbDesktopSettings>(*x_)),
      clock_(std::make_unique<SystemClock>()),
      files_(std::make_unique<LinuxFiles>()),
      cpu_(std::make_unique<LinuxCpu>()),
      pointer_(std::make_unique<XcbPointer>(*x_)),
      drives_(std::make_unique<LinuxDrives>()),
      random_(std::make_unique<LibcRandom>()),
      timeZone_(std::make_unique<SystemTimeZone>()),
      locale_(std::make_unique<SystemLocale>()),
      printers_(std::make_unique<CupsPrinters>()),
      fonts_(std::make_unique<FontconfigFonts>()),
      windowTree_(std::make_unique<XcbWindowTree>(*x_)),
      windowTitles_(std::make_unique<XcbWindowTitles>(*x_)),
      intervalTimers_(std::make_unique<TimerfdTimers>()),
      hardware_(std::make_unique<SysfsHardware>(HardwareRoot())) {
    // The flag goes to the shared session, not to each reader: the top-level window, desktop
    // settings, pointer, window tree and window title readers all hold *x_, while appWindows_
    // received `x11` directly.
    if (!x11) x_->NeverConnect();
    // The table holds plain pointers, and ownership stays with the unique_ptr members. A new area
    // needs its member, an initializer above and an assignment here.
    provider_.mutexes = mutexes_.get();
    provider_.appWindows = appWindows_.get();
    provider_.shell = shell_.get();
    provider_.topLevelWindows = topLevelWindows_.get();
    provider_.nativeWindows = nativeWindows_.get();
    provider_.processes = processes_.get();
    provider_.memory = memory_.get();
    provider_.environment = environment_.get();
    provider_.processors = processors_.get();
    provider_.systemInfo = systemInfo_.get();
    provider_.desktopSettings = desktopSettings_.get();
    provider_.clock = clock_.get();
    provider_.files = files_.get();
    provider_.cpu = cpu_.get();
    provider_.pointer = pointer_.get();
    provider_.drives = drives_.get();
    provider_.random = random_.get();
    provider_.timeZone = timeZone_.get();
    provider_.locale = locale_.get();
    provider_.printers = printers_.get();
    provider_.fonts = fonts_.get();
    provider_.windowTree = windowTree_.get();
    provider_.windowTitles = windowTitles_.get();
    provider_.intervalTimers = intervalTimers_.get();
    provider_.hardware = hardware_.get();
}

// The destructor is defined here, where the concrete types are complete, because the header only
// forward-declares XSession and unique_ptr needs a complete type to delete it.
LinuxProvider::~LinuxProvider() = default;

}  // namespace os::linux_
