/*
 * Splits Plasma's UUID stacking text and orders announced windows top first by their place in a
 * bottom-first stacking list.
 */
#include "platform/os/linux/PlasmaStacking.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace os::linux_ {

// For example, "a;;b;" gives {"a","b"}, and an empty part, such as the one between the two ';', is
// skipped.
std::vector<std::string> SplitStackingUuids(std::string_view uuids) {
    std::vector<std::string> parts;
    while (!uuids.empty()) {
        // When there is no ';', find returns npos, which is clamped to the size, so the rest
        // becomes one part.
        const std::size_t end = std::min(uuids.find(';'), uuids.size());
        if (end > 0) parts.emplace_back(uuids.substr(0, end));
        uuids.remove_prefix(std::min(end + 1, uuids.size()));
    }
    return parts;
}

std::vector<std::size_t> TopFirst(const std::vector<std::string>& windows,
                                  const std::vector<std::string>& stackingBottomFirst) {
    // A key's height is its last place in the list, counted from the bottom.
    std::unordered_map<std::string_view, std::size_t> place;
    // A later assignment overwrites an earlier one, so a key listed twice keeps its higher place.
    // The views point into stackingBottomFirst, which outlives the map.
    for (std::size_t i = 0; i < stackingBottomFirst.size(); ++i) place[stackingBottomFirst[i]] = i;
    std::vector<std::optional<std::size_t>> height(windows.size());
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (const auto found = place.find(windows[i]); found != place.end())
            height[i] = found->second;
    std::vector<std::size_t> order(windows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The sort is stable, so unnamed windows keep their announced order. For example, windows
    // {A,B,C} with stacking {C,A} give heights A=1 and C=0, and the result is {0,2,1}.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (height[a] && height[b]) return *height[a] > *height[b];
        return height[a].has_value() && !height[b].has_value();  // named ones first
    });
    return order;
}

}  // namespace os::linux_
