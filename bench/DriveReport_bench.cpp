// Wall time of one drive report: the report over 24 scripted drives (what 30 mounts give),
// the Linux provider over a table of 30 mounts and over this machine, and with a FUSE mount
// that never answers (bench/drive_report.sh mounts one where only this benchmark sees it).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/os/fake/FakeDrives.h"
#include "platform/os/linux/LinuxDrives.h"
#include "scan/static/DriveReport.h"

namespace {

std::size_t ReportLines(os::Drives& drives) {
    std::size_t lines = 0;
    WriteDriveReport(drives, [&lines](const std::string&) { ++lines; });
    return lines;
}

void BM_DriveReport_Fake24Drives(benchmark::State& state) {
    os::fake::FakeDrives drives;
    drives.drives.clear();
    for (char letter = 'C'; letter <= 'Z'; ++letter)
        drives.drives.push_back({std::string(1, letter) + ":\\",
                                 {os::kDriveFixed, 500LL << 30, 200LL << 30, 8, 512},
                                 {"DATA", 0x1234ABCD, 0x00E0006F, "ext4"},
                                 {},
                                 {}});
    for (auto _ : state) benchmark::DoNotOptimize(ReportLines(drives));
}
BENCHMARK(BM_DriveReport_Fake24Drives)->Unit(benchmark::kMicrosecond);

// A table of 30 mounts of distinct disks on folders that exist here, so every statvfs is real.
std::string ThirtyMountTable() {
    const char* folders[] = {"/",          "/usr",           "/usr/bin",       "/usr/lib",
                             "/usr/share", "/usr/include",   "/usr/local",     "/etc",
                             "/var",       "/var/lib",       "/var/cache",     "/var/log",
                             "/tmp",       "/opt",           "/srv",           "/home",
                             "/root",      "/bin",           "/lib",           "/sbin",
                             "/boot",      "/media",         "/mnt",           "/usr/sbin",
                             "/usr/src",   "/usr/share/doc", "/usr/share/man", "/etc/default",
                             "/var/tmp",   "/var/backups"};
    std::ostringstream text;
    for (int i = 0; i < 30; ++i)
        text << i + 1 << " 1 8:" << i * 16 << " / " << folders[i] << " rw - ext4 /dev/sd"
             << char('a' + i % 26) << " rw\n";
    return text.str();
}

void BM_DriveReport_Linux30Mounts(benchmark::State& state) {
    char path[] = "/tmp/vantrel-bench-mountinfo-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return state.SkipWithError("no temporary file");
    close(fd);
    std::ofstream(path) << ThirtyMountTable();
    os::linux_::LinuxDrives drives(path);
    for (auto _ : state) benchmark::DoNotOptimize(ReportLines(drives));
    std::remove(path);
}
BENCHMARK(BM_DriveReport_Linux30Mounts)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DriveReport_ThisMachine(benchmark::State& state) {
    os::linux_::LinuxDrives drives;
    for (auto _ : state) benchmark::DoNotOptimize(ReportLines(drives));
}
BENCHMARK(BM_DriveReport_ThisMachine)->Unit(benchmark::kMicrosecond)->UseRealTime();

bool HungMountPresent() {
    std::ifstream in("/proc/self/mountinfo");
    for (std::string line; std::getline(in, line);)
        if (line.find(" - fuse.hung ") != std::string::npos) return true;
    return false;
}

// A program's first report with the hung mount: the whole bound, once.
void BM_DriveReport_HungFuseFirst(benchmark::State& state) {
    if (!HungMountPresent())
        return state.SkipWithError("no hung FUSE mount: run bench/drive_report.sh");
    for (auto _ : state) {
        os::linux_::LinuxDrives drives;  // a fresh program: nothing known to be stuck
        benchmark::DoNotOptimize(ReportLines(drives));
    }
}
BENCHMARK(BM_DriveReport_HungFuseFirst)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Later reports of the same program: the stuck query is not asked again.
void BM_DriveReport_HungFuseAgain(benchmark::State& state) {
    if (!HungMountPresent())
        return state.SkipWithError("no hung FUSE mount: run bench/drive_report.sh");
    os::linux_::LinuxDrives drives;
    ReportLines(drives);
    for (auto _ : state) benchmark::DoNotOptimize(ReportLines(drives));
}
BENCHMARK(BM_DriveReport_HungFuseAgain)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
