// The font list and the font sample list with the Linux provider, on the fonts fontconfig is
// set up for (bench/font_samples.sh points it at thousands of generated families). The sample
// list is wired as the static group wires fontSamples and runs on $DISPLAY (or Qt's offscreen
// platform); run each benchmark in a process of its own for cold figures.

#include <benchmark/benchmark.h>

#include <time.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <memory>

#include "platform/os/linux/FontconfigFonts.h"
#include "platform/ui/Collation.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TextPane.h"
#include "scan/static/FontList.h"
#include "scan/static/FontSampleFaces.h"

namespace {

// The application, with what the program has loaded by the time a user opens a list: Qt's
// font database, the panes' font and its own.
QApplication& App() {
    static int argc = 1;
    static char name[] = "benchmarks";
    static char* argv[] = {name, nullptr};
    static QApplication& app = *new QApplication(argc, argv);  // lives until the process ends
    static const bool warm = [] {
        QFontDatabase::families();
        QFontMetrics(ui::PaneFont()).height();
        QFontInfo(QApplication::font()).family();
        return true;
    }();
    (void)warm;
    return app;
}

std::vector<std::string> SortedFontList(os::Fonts& fonts) {
    std::vector<std::string> list = FontListEntries(fonts.Families(), fonts.Language());
    ui::SortIgnoringCase(list);
    return list;
}

// Gathering and sorting the list, as the font tab does on every run.
void BM_FontList(benchmark::State& state) {
    App();
    os::linux_::FontconfigFonts fonts;
    std::size_t entries = 0;
    for (auto _ : state) entries = SortedFontList(fonts).size();
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_FontList)->Unit(benchmark::kMillisecond);

// The sample list as fontSamples: every row measured and drawn through the faces.
struct SampleList {
    SampleList() {
        list.resize(560, 480);  // about fontSamples's size in the main window
        faces.DrawOn(list.viewport());
        list.OnMeasureItem = [this](int i) { return faces.RowHeight(list.Item(i)); };
        list.OnDrawItem = [this](QPainter& canvas, int i, const QRect& rect) {
            faces.DrawRow(canvas, list.Item(i), rect);
        };
        list.OnRowsPainted = [this](int first, int last) {
            const int screen = last - first + 1;
            std::vector<QString> names;
            for (int i = 1; i <= screen; ++i) {
                if (last + i < list.Count()) names.push_back(list.Item(last + i));
                if (first - i >= 0) names.push_back(list.Item(first - i));
            }
            faces.FillAhead(std::move(names));
        };
        list.show();
        QElapsedTimer waited;
        waited.start();
        while (!(list.windowHandle() && list.windowHandle()->isExposed()) &&
               waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ui::ListBox list;
    FontSampleFaces faces;
};

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Processor time of this thread: on a shared machine the wall clock also counts the waits for
// other programs.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Opening: the list gathered, given to the list box and painted once.
void BM_SampleListOpen(benchmark::State& state) {
    App();
    os::linux_::FontconfigFonts fonts;
    for (auto _ : state) {
        state.PauseTiming();
        auto samples = std::make_unique<SampleList>();
        state.ResumeTiming();
        samples->list.SetItems(SortedFontList(fonts));
        samples->list.viewport()->repaint();
        state.counters["faces"] = samples->faces.Count();
        state.counters["rows"] = samples->list.Count();
    }
}
BENCHMARK(BM_SampleListOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

// Scrolling from top to bottom by steps of state.range(0) rows (one: an arrow; three: a wheel
// notch), each step repainted at once; reports the mean and the slowest step. Between steps
// the event loop runs until the faces around the view are made, as it does between a user's
// wheel notches; that work is reported apart (fill_cpu_mean_ms), and faces made during a
// step's paint are counted (faces_in_steps).
void BM_SampleListScroll(benchmark::State& state) {
    App();
    os::linux_::FontconfigFonts fonts;
    for (auto _ : state) {
        state.PauseTiming();
        SampleList samples;
        samples.list.SetItems(SortedFontList(fonts));
        samples.list.viewport()->repaint();
        state.ResumeTiming();
        QScrollBar* bar = samples.list.verticalScrollBar();
        double total = 0, slowest = 0, cpuTotal = 0, cpuSlowest = 0, fillCpu = 0;
        int steps = 0, facesInSteps = 0;
        while (bar->value() < bar->maximum()) {
            const double fillStart = CpuMilliseconds();
            while (samples.faces.Filling()) QApplication::processEvents();
            fillCpu += CpuMilliseconds() - fillStart;
            const int loadsBefore = samples.faces.Loads();
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = CpuMilliseconds();
            bar->setValue(bar->value() + static_cast<int>(state.range(0)));
            samples.list.viewport()->repaint();
            const double ms = Milliseconds(timer), cpu = CpuMilliseconds() - cpuStart;
            total += ms;
            slowest = std::max(slowest, ms);
            cpuTotal += cpu;
            cpuSlowest = std::max(cpuSlowest, cpu);
            facesInSteps += samples.faces.Loads() - loadsBefore;
            ++steps;
        }
        state.counters["steps"] = steps;
        state.counters["step_mean_ms"] = steps ? total / steps : 0;
        state.counters["step_max_ms"] = slowest;
        state.counters["step_cpu_mean_ms"] = steps ? cpuTotal / steps : 0;
        state.counters["step_cpu_max_ms"] = cpuSlowest;
        state.counters["fill_cpu_mean_ms"] = steps ? fillCpu / steps : 0;
        state.counters["faces_in_steps"] = facesInSteps;
        state.counters["faces"] = samples.faces.Count();
    }
}
BENCHMARK(BM_SampleListScroll)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(3);

}  // namespace
