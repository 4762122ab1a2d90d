#pragma once
// The machine folders of tests/scan/hardware/data/machines: the files of /sys, /proc and
// udev's database as a machine shows them.

#include <fstream>
#include <iterator>
#include <string>

namespace hardware_test {

inline std::string MachineFolder(const std::string& name) {
    return std::string(VANTREL_SOURCE_DIR "/tests/scan/hardware/data/machines/") + name;
}

inline std::string ReadMachineFile(const std::string& machine, const std::string& path) {
    std::ifstream in(MachineFolder(machine) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hardware_test
