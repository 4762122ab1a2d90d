#include <string>

#include "platform/os/linux/ProcessorIdentity.h"
#include "platform/os/linux/WholeFile.h"
#include "platform/text/RiscvIdentity.h"

namespace os::linux_ {

// The kernel's /proc/cpuinfo holds all RISC-V tells of itself (mvendorid, marchid and mimpid
// are machine-mode registers that user space cannot read).
std::optional<ProcessorIdentity> ReadProcessorIdentity() {
    return text::RiscvIdentity(ReadWholeFile("/proc/cpuinfo").bytes);
}

}  // namespace os::linux_
