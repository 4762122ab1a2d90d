#pragma once
// Memory status: physical memory, the commit limit (page-file backed memory) and this
// process's address space, read afresh on every call.

#include <cstdint>

namespace os {

struct MemoryStatus {
    std::uint32_t memoryLoad = 0;  // percent of physical memory in use, 0 to 100
    // Bytes.
    std::uint64_t totalPhys = 0, availPhys = 0;
    std::uint64_t totalPageFile = 0, availPageFile = 0;
    std::uint64_t totalVirtual = 0, availVirtual = 0;
};

class Memory {
  public:
    virtual ~Memory() = default;
    // Throws std::runtime_error when the system's figures cannot be read.
    virtual MemoryStatus Status() const = 0;
};

}  // namespace os
