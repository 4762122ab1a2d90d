// Listing the top-level windows of $DISPLAY with the Linux provider. bench/process_list.sh
// fills the display with 2,000 windows and compares with xwininfo and wmctrl.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbTopLevelWindows.h"
#include "scan/process/ProcessLine.h"

namespace {

// A fresh connection each time, as a peer tool pays for one at every run.
void BM_ListTopLevelWindows(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    size_t lines = 0;
    for (auto _ : state) {
        os::linux_::XSession x;
        os::linux_::XcbTopLevelWindows windows(x);
        lines = ProcessLines(windows.List()).size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["windows"] = static_cast<double>(lines);
}
BENCHMARK(BM_ListTopLevelWindows)->Unit(benchmark::kMillisecond);

// What the automatic refresh pays once a second: the connection stays open.
void BM_RelistTopLevelWindows(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    os::linux_::XSession x;
    os::linux_::XcbTopLevelWindows windows(x);
    for (auto _ : state) benchmark::DoNotOptimize(ProcessLines(windows.List()));
}
BENCHMARK(BM_RelistTopLevelWindows)->Unit(benchmark::kMillisecond);

}  // namespace
