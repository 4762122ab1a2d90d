// Listing a Wayland compositor's native windows with the Linux provider, as each refresh of
// the process list does. bench/process_list.sh starts a headless sway with 200 native windows
// and compares with swaymsg -t get_tree.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "platform/os/linux/WaylandNativeWindows.h"

namespace {

void BM_ListNativeWindows(benchmark::State& state) {
    if (!std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no Wayland display");
        return;
    }
    os::linux_::WaylandNativeWindows source;
    size_t native = 0;
    for (auto _ : state) {
        const os::NativeListing listing = source.List();
        if (listing.status != os::NativeListing::Status::kListed) {
            state.SkipWithError(("not listed: " + listing.problem).c_str());
            return;
        }
        native = static_cast<size_t>(
            std::count_if(listing.windows.begin(), listing.windows.end(),
                          [](const os::NativeWindow& w) { return !w.xwayland; }));
    }
    state.counters["windows"] = static_cast<double>(native);
}
BENCHMARK(BM_ListNativeWindows)->Unit(benchmark::kMillisecond);

}  // namespace
