#pragma once
// Memory status: physical memory, page file and the process's virtual address space, in
// bytes, with the share of physical memory in use.

#include <cstdint>
#include <string_view>

namespace os {

struct MemoryStatusInfo {
    uint64_t totalPhys = 0;      // installed memory the kernel manages
    uint64_t availPhys = 0;      // what can be had without swapping
    uint64_t totalPageFile = 0;  // commit limit: swap plus the part of memory that may be committed
    uint64_t availPageFile = 0;  // commit limit minus what is committed, never below 0
    uint64_t totalVirtual = 0;   // the process's address-space size
    uint64_t availVirtual = 0;   // what of it is not mapped yet
    uint32_t memoryLoad = 0;     // percent of totalPhys not available, 0 to 100
};

class MemoryStatus {
public:
    virtual ~MemoryStatus() = default;
    // A fresh reading at every call; fields the system cannot give are 0.
    virtual MemoryStatusInfo Get() const = 0;
};

// The physical and page-file fields and the load from the text of /proc/meminfo (values in
// kB). A missing MemAvailable (kernels before 3.14) falls back to MemFree; the virtual fields
// stay 0.
MemoryStatusInfo ParseMemInfo(std::string_view text);

}  // namespace os
