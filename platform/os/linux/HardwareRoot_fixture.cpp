/*
 * In a test build the root is VANTREL_TEST_HARDWARE_ROOT, and an unset variable gives an empty
 * root.
 */
#include "platform/os/linux/EnvironmentValue.h"
#include "platform/os/linux/HardwareRoot.h"

namespace os::linux_ {

std::string HardwareRoot() {
    return EnvironmentValue("VANTREL_TEST_HARDWARE_ROOT");
}

}  // namespace os::linux_
