// CPU time of one monitor tick without the widgets: memory status, processor sample and the
// four texts, read from this machine.

#include <benchmark/benchmark.h>

#include "platform/os/linux/ProcSystem.h"
#include "platform/widgets/CpuUsage.h"
#include "scan/dynamic/MonitorText.h"

namespace {

void BM_DynamicTick(benchmark::State& state) {
    os::linux_::ProcMemory memory;
    os::linux_::ProcProcessors processors;
    widgets::CpuUsage cpu(processors);
    // A first sample outside the timed loop, so every timed tick follows an earlier sample, as the
    // monitor's ticks do.
    cpu.CollectCPUData();
    for (auto _ : state) {
        const MemoryLines lines = MemoryLinesOf(memory.Status());
        cpu.CollectCPUData();
        // The percent may be absent; then no CPU line is built and an empty string stands in its
        // place.
        const auto percent =
            CpuPercentToShow(cpu.GetCPUCount(), [&](int i) { return cpu.GetCPUUsage(i); });
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(percent ? CpuLine(*percent) : std::string());
    }
}
// Counts the whole process's processor time rather than wall time.
BENCHMARK(BM_DynamicTick)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The memory status and the processor sample are timed apart too, to show which part of a tick
// costs most.
void BM_MemoryStatus(benchmark::State& state) {
    os::linux_::ProcMemory memory;
    for (auto _ : state) benchmark::DoNotOptimize(memory.Status());
}
BENCHMARK(BM_MemoryStatus)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_ProcessorSample(benchmark::State& state) {
    os::linux_::ProcProcessors processors;
    for (auto _ : state) benchmark::DoNotOptimize(processors.Sample());
}
BENCHMARK(BM_ProcessorSample)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
