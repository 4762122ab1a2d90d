#include "platform/os/linux/LinuxProvider.h"

#include "platform/os/linux/FlockMutexes.h"
#include "platform/os/linux/PosixShell.h"
#include "platform/os/linux/ProcSystem.h"
#include "platform/os/linux/XcbAppWindows.h"

namespace os::linux_ {

LinuxProvider::LinuxProvider()
    : mutexes_(std::make_unique<FlockMutexes>()),
      appWindows_(std::make_unique<XcbAppWindows>()),
      shell_(std::make_unique<PosixShell>()),
      memory_(std::make_unique<ProcMemory>()),
      environment_(std::make_unique<ProcEnvironment>()),
      processors_(std::make_unique<ProcProcessors>()),
      version_(std::make_unique<UnameVersion>()) {
    provider_.mutexes = mutexes_.get();
    provider_.appWindows = appWindows_.get();
    provider_.shell = shell_.get();
    provider_.memory = memory_.get();
    provider_.environment = environment_.get();
    provider_.processors = processors_.get();
    provider_.version = version_.get();
}

LinuxProvider::~LinuxProvider() = default;

}  // namespace os::linux_
