/*
 * Collects the E: property lines of a udev database record into a name-sorted map, skipping every
 * other line.
 */
#include "platform/text/UdevRecord.h"

namespace text {

std::map<std::string, std::string> UdevRecordProperties(std::string_view record) {
    std::map<std::string, std::string> properties;
    while (!record.empty()) {
        const std::size_t end = record.find('\n');
        const std::string_view line = record.substr(0, end);
        record = end == std::string_view::npos ? std::string_view() : record.substr(end + 1);
        if (line.substr(0, 2) != "E:") continue;
        const std::size_t equals = line.find('=');
        // A line with '=' right after "E:" has an empty name and is dropped; a repeated name keeps
        // its last value.
        if (equals == std::string_view::npos || equals == 2) continue;
        properties[std::string(line.substr(2, equals - 2))] = std::string(line.substr(equals + 1));
    }
    return properties;
}

}  // namespace text
