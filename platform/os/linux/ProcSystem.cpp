#include "platform/os/linux/ProcSystem.h"

#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/os/linux/WholeFile.h"
#include "platform/text/MemInfo.h"
#include "platform/text/ProcStat.h"
#include "platform/text/Utf8OrGbk.h"

extern char** environ;

namespace os::linux_ {
namespace {

// The user part of the address space when no limit is set (the kernel's TASK_SIZE).
#if defined(__x86_64__)
constexpr std::uint64_t kUserAddressSpace = 0x7FFFFFFFF000ull;  // 47 bits less a guard page
#elif defined(__aarch64__)
constexpr std::uint64_t kUserAddressSpace = 1ull << 48;
#else
constexpr std::uint64_t kUserAddressSpace = sizeof(void*) == 4 ? 0xC0000000ull : 1ull << 47;
#endif

// The text of a /proc file; what cannot be had is an error the user is shown.
std::string ReadProcFile(const char* path) {
    WholeFile file = ReadWholeFile(path);
    if (file.failure == WholeFile::Failure::kOpen)
        throw std::runtime_error(std::string("Cannot open ") + path);
    if (!file) throw std::runtime_error(std::string("Cannot read ") + path);
    return std::move(file.bytes);
}

}  // namespace

MemoryStatus ProcMemory::Status() const {
    const text::MemInfo info = text::ParseMemInfo(ReadProcFile("/proc/meminfo"));
    // Without the mode (an old or restricted /proc) the kernel's default applies.
    int overcommit = 0;
    try {
        overcommit = text::ParseOvercommitMode(ReadProcFile("/proc/sys/vm/overcommit_memory"));
    } catch (const std::runtime_error&) {
    }
    rlimit limit{};
    std::uint64_t space = kUserAddressSpace;
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        space = std::min<std::uint64_t>(limit.rlim_cur, kUserAddressSpace);
    const std::uint64_t pages = text::StatmSizePages(ReadProcFile("/proc/self/statm")).value_or(0);
    return text::MemoryStatusFrom(info, overcommit, space,
                                  pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)));
}

std::vector<std::string> ProcEnvironment::Strings() const {
    std::vector<std::string> strings;
    // Nothing records the entries' encoding: UTF-8 as the desktop writes them, else GBK.
    for (char** entry = environ; entry && *entry; ++entry)
        strings.push_back(text::Utf8OrGbk(*entry));
    return strings;
}

CpuSample ProcProcessors::Sample() {
    CpuSample sample = text::ParseProcStat(ReadProcFile("/proc/stat"));
    if (sample.empty()) throw std::runtime_error("/proc/stat holds no processor counters");
    return sample;
}

}  // namespace os::linux_
