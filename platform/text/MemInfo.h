#pragma once
// Memory figures from the text of /proc/meminfo and /proc/self/statm.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/Memory.h"

namespace text {

// The fields of /proc/meminfo the memory status is built from, in kB (0 when absent).
struct MemInfo {
    std::uint64_t memTotalKb = 0;
    std::uint64_t memAvailableKb = 0;  // MemFree on kernels older than 3.14, which lack it
    std::uint64_t swapTotalKb = 0;
    std::uint64_t commitLimitKb = 0;
    std::uint64_t committedAsKb = 0;
};

MemInfo ParseMemInfo(std::string_view text);

// The kernel's overcommit mode from the text of /proc/sys/vm/overcommit_memory: 0 heuristic,
// 1 always, 2 strict; anything unreadable gives 0, the kernel's default.
int ParseOvercommitMode(std::string_view text);

// Size of the whole mapped address space, in pages: the first number of /proc/self/statm.
std::optional<std::uint64_t> StatmSizePages(std::string_view text);

// The status: load is the share of MemTotal that is not available, rounded toward zero; the
// page file is what may be committed with what is not yet committed of it, never below 0
// (overcommit lets Committed_AS exceed any limit): in strict mode (2) CommitLimit, the only
// mode that enforces it; otherwise MemTotal + SwapTotal, since a Windows commit limit is never
// below physical memory. The virtual space is the address-space limit with what this process
// has not mapped of it, never below 0.
os::MemoryStatus MemoryStatusFrom(const MemInfo& info, int overcommitMode,
                                  std::uint64_t addressSpaceBytes, std::uint64_t mappedBytes);

}  // namespace text
