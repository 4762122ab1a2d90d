#include "platform/os/linux/LinuxProvider.h"

#include "platform/os/linux/FlockMutexes.h"
#include "platform/os/linux/LinuxSystemInfo.h"
#include "platform/os/linux/PosixShell.h"
#include "platform/os/linux/XcbAppWindows.h"

namespace os::linux_ {

LinuxProvider::LinuxProvider()
    : mutexes_(std::make_unique<FlockMutexes>()),
      appWindows_(std::make_unique<XcbAppWindows>()),
      shell_(std::make_unique<PosixShell>()),
      systemInfo_(std::make_unique<LinuxSystemInfo>()) {
    provider_.mutexes = mutexes_.get();
    provider_.appWindows = appWindows_.get();
    provider_.shell = shell_.get();
    provider_.systemInfo = systemInfo_.get();
}

LinuxProvider::~LinuxProvider() = default;

}  // namespace os::linux_
