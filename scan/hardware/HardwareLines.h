#pragma once
// The lines of the hardware group's pages, as (label, value) pairs: the pane shows them as
// "label：value", and the detection report and the shared report take them as they are.

#include <string>
#include <vector>

#include "scan/hardware/MachineFacts.h"

namespace hardware {

struct HardwareLine {
    std::string label, value;
    // A serial number or UUID: what a report's privacy option leaves out.
    bool identifying = false;
    bool operator==(const HardwareLine&) const = default;
};

// The 整机信息 page: the computer, its board, chassis and firmware, the boot mode and the
// virtual machine, or the device tree's model; one line says why the tables are missing.
std::vector<HardwareLine> MachineLines(const MachineFacts& facts);

// The 内存条 page: the board's slots and largest memory, each slot and its module, the total
// against the kernel's; one line says why nothing could be read.
std::vector<HardwareLine> MemoryLines(const MemoryFacts& facts);

// "label：value", or the label alone for a heading of empty value.
std::string PaneLine(const HardwareLine& line);

}  // namespace hardware
