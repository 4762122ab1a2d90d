#pragma once
// Where the machine's files are read from: "" (the real /sys, /proc and /run) in the program;
// a test build also takes a fixture folder from VANTREL_TEST_HARDWARE_ROOT, which holds the
// same paths. The build picks the file that defines it.

#include <string>

namespace os::linux_ {

std::string HardwareRoot();

}  // namespace os::linux_
