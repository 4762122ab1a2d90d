#pragma once
// The two memory figures of the about window, from the memory status.

#include <cstdint>
#include <string>

// Total physical memory in whole MiB (cut, not rounded) followed by " MB": "2047 MB".
std::string PhysMemText(uint64_t totalPhysBytes);

// The memory load as "%d %%": the number, one blank, the percent sign: "37 %".
std::string MemoryLoadText(uint32_t memoryLoad);
