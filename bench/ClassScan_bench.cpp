// The window-class scan of $DISPLAY: the provider's walk with the line building, and filling
// the pane with the lines. bench/class_scan.sh fills the display with 2,000 top-level windows
// of two children and two grandchildren each and compares with xwininfo -root -tree.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "platform/os/linux/XSession.h"
#include "platform/os/linux/XcbWindowTree.h"
#include "platform/ui/TextPane.h"
#include "scan/process/ClassLines.h"

namespace {

// A fresh connection each time, as the peer tool pays for one at every run.
void BM_ScanWindowClasses(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    size_t windows = 0, lines = 0;
    for (auto _ : state) {
        os::linux_::XSession x;
        os::linux_::XcbWindowTree tree(x);
        const std::vector<os::TreeWindow> scanned = tree.Scan({}).windows;
        const std::vector<std::string> text = ClassScanLines(scanned);
        windows = scanned.size();
        lines = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["windows"] = static_cast<double>(windows);
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ScanWindowClasses)->Unit(benchmark::kMillisecond);

// Filling the pane with the lines of a scan, its drawing off as the scan keeps it: what the
// pane adds to a scan. On Qt's offscreen platform unless another benchmark made the
// application first.
void BM_FillClassPane(benchmark::State& state) {
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "benchmarks";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives until the process ends
    }
    std::vector<os::TreeWindow> windows;
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) {
        windows.push_back({0, "TreeTop", "tree " + std::to_string(i)});
        for (int k = 0; k < 2; ++k) {
            windows.push_back({1, "TreeChild", ""});
            windows.push_back({2, "TreeGrandchild", ""});
        }
    }
    const std::vector<std::string> lines = ClassScanLines(windows);
    ui::TextPane memo;
    memo.resize(503, 300);
    memo.show();
    for (auto _ : state) {
        memo.setUpdatesEnabled(false);
        memo.SetLines(lines);
        memo.setUpdatesEnabled(true);
        QApplication::processEvents();  // the one repaint
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_FillClassPane)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
