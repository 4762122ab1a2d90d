#include "platform/os/linux/ProcMemoryStatus.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace os::linux_ {
namespace {

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Size of the user address space when no limit is set: 47 bits on x86-64 and on arm64 with
// 48-bit tables, the common configurations.
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 47;

}  // namespace

MemoryStatusInfo ProcMemoryStatus::Get() const {
    MemoryStatusInfo info = ParseMemInfo(ReadFile("/proc/meminfo"));

    rlimit limit{};
    info.totalVirtual = getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? static_cast<uint64_t>(limit.rlim_cur)
                            : kUserAddressSpace;
    // VmSize in /proc/self/status has the same "key: n kB" form as /proc/meminfo.
    const std::string status = ReadFile("/proc/self/status");
    const auto at = status.find("\nVmSize:");
    uint64_t mapped = 0;
    if (at != std::string::npos)
        mapped = std::strtoull(status.c_str() + at + 8, nullptr, 10) * 1024;
    info.availVirtual = mapped < info.totalVirtual ? info.totalVirtual - mapped : 0;
    return info;
}

}  // namespace os::linux_
