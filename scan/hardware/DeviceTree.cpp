/*
 * Splits the device tree's model and compatible bytes at NUL into DeviceTreeFacts, passing each
 * kept piece through PrintableSmbiosString.
 */
#include "scan/hardware/DeviceTree.h"

#include "scan/hardware/SmbiosTable.h"

namespace hardware {

DeviceTreeFacts ReadDeviceTree(std::string_view model, std::string_view compatible) {
    DeviceTreeFacts facts;
    facts.model = PrintableSmbiosString(model.substr(0, model.find('\0')));
    while (!compatible.empty()) {
        const std::size_t end = compatible.find('\0');
        const std::string_view piece = compatible.substr(0, end);
        if (!piece.empty()) facts.compatible.push_back(PrintableSmbiosString(piece));
        // A last piece with no ending NUL stops the loop here. Otherwise the piece and its NUL are
        // removed, so "a\0\0b\0" yields "a" and "b".
        if (end == std::string_view::npos) break;
        compatible.remove_prefix(end + 1);
    }
    return facts;
}

}  // namespace hardware
