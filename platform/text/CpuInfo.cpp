#include "platform/text/CpuInfo.h"

#include "platform/text/Trim.h"

namespace text {

std::optional<std::string> FirstProcessorField(std::string_view cpuinfo, std::string_view key) {
    while (!cpuinfo.empty()) {
        const auto end = cpuinfo.find('\n');
        const std::string_view line = cpuinfo.substr(0, end);
        cpuinfo = end == std::string_view::npos ? std::string_view() : cpuinfo.substr(end + 1);
        if (Trim(line).empty()) break;  // the first processor's block ends here
        // "model name\t: Intel(R) ..."; the key is padded with tabs up to the colon.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != key) continue;
        return std::string(Trim(line.substr(colon + 1)));
    }
    return std::nullopt;
}

}  // namespace text
