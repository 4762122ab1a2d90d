#pragma once
// The device tree's identification of an arm64 or other device-tree machine: /model and
// /compatible, both NUL-ended strings as the kernel exposes them.

#include <string>
#include <string_view>
#include <vector>

namespace hardware {

struct DeviceTreeFacts {
    std::string model;                    // "Raspberry Pi 4 Model B Rev 1.4"
    std::vector<std::string> compatible;  // most specific first: "raspberrypi,4-model-b", ...
};

// `model` up to its first NUL; `compatible` split at each NUL, empty pieces dropped. Bytes
// below 32 are shown as '.', as the firmware's strings are.
DeviceTreeFacts ReadDeviceTree(std::string_view model, std::string_view compatible);

}  // namespace hardware
