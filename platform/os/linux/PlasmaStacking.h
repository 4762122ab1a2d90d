#pragma once
// The order of KDE Plasma's windows. The compositor names its stacking order bottom first, by
// the windows' ids or UUIDs; a listing shows the top first.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace os::linux_ {

// The UUIDs of a stacking_order_uuid_changed event: separated by ';', empty parts dropped.
std::vector<std::string> SplitStackingUuids(std::string_view uuids);

// The places in `windows` (each window's key, in the order the compositor announced them),
// top first: the windows `stackingBottomFirst` names, from its top down; after them the
// windows it does not name, in the order they were announced. A key named twice stands at its
// higher place.
std::vector<std::size_t> TopFirst(const std::vector<std::string>& windows,
                                  const std::vector<std::string>& stackingBottomFirst);

}  // namespace os::linux_
