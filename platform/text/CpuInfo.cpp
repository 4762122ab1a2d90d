#include "platform/text/CpuInfo.h"

#include <algorithm>
#include <cctype>

#include "platform/text/Trim.h"

namespace text {
namespace {

bool SameKey(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The key and the value of a "key\t: value" line; an empty key when there is no colon.
std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    return {Trim(line.substr(0, colon)), Trim(line.substr(colon + 1))};
}

}  // namespace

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

std::optional<std::string> ProcessorBlockField(std::string_view cpuinfo, std::string_view key) {
    bool processorBlock = false;
    std::optional<std::string> value;
    while (!cpuinfo.empty()) {
        const auto end = cpuinfo.find('\n');
        const std::string_view line = cpuinfo.substr(0, end);
        cpuinfo = end == std::string_view::npos ? std::string_view() : cpuinfo.substr(end + 1);
        if (Trim(line).empty()) {
            if (processorBlock) break;  // the first processor's block ends here
            value.reset();              // a block before the processors'
            continue;
        }
        const auto [name, text] = KeyAndValue(line);
        if (SameKey(name, "processor")) processorBlock = true;
        if (!value && !name.empty() && SameKey(name, key)) value = std::string(text);
    }
    return processorBlock ? value : std::nullopt;
}

}  // namespace text
