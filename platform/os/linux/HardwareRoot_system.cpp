/*
 * In the program build the root is always empty, so paths are read as written.
 */
#include "platform/os/linux/HardwareRoot.h"

namespace os::linux_ {

std::string HardwareRoot() {
    return {};
}

}  // namespace os::linux_
