#pragma once
// The memory devices udev's memory builtin recorded from the firmware's table, for every user
// to read: MEMORY_ARRAY_* and MEMORY_DEVICE_<n>_* properties of the dmi/id device.

#include <map>
#include <string>

#include "scan/hardware/SmbiosFacts.h"

namespace hardware {

struct UdevMemory {
    std::vector<MemoryArrayFacts> arrays;  // one, when udev recorded a system-memory array
    std::vector<MemoryDeviceFacts> devices;
};

// Devices numbered 0 up to the highest number found (a number with no property between is
// kept as a device of which nothing is known). Sizes are bytes; PRESENT=0 is an empty slot.
// Voltages are kept only where they have a fraction: udev writes 1.2 V as "1" (a whole number
// of volts with one significant digit), which would show a wrong value.
UdevMemory ReadUdevMemory(const std::map<std::string, std::string>& properties);

}  // namespace hardware
