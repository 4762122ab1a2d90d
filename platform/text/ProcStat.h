#pragma once
// Processor counters from the text of /proc/stat.

#include <string_view>

#include "platform/os/Processors.h"

namespace text {

// One entry per "cpuN" line, indexed by N (numbers the text skips, offline CPUs, stay absent),
// then the "cpu" line of all processors. Busy time is user + nice + system + irq + softirq +
// steal (guest time is already inside user and nice); the total adds idle and iowait. Fields
// a kernel does not print count 0. No "cpu" lines at all give an empty sample.
os::CpuSample ParseProcStat(std::string_view text);

// Busy share, 0.0 to 1.0, of the interval between two samples of one entry. 0 when either
// is absent or both carry the same time stamp. Counters are taken modulo 2^64, so a wrapped
// counter still gives the right interval.
double BusyFraction(const os::CpuTimes& before, const os::CpuTimes& after);

}  // namespace text
