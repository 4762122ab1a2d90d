#include "platform/os/linux/ProcessorIdentity.h"

namespace os::linux_ {

// x86 identifies itself through CPUID; elsewhere the report keeps its no-CPUID lines.
std::optional<ProcessorIdentity> ReadProcessorIdentity() {
    return std::nullopt;
}

}  // namespace os::linux_
