/*
 * Turns raw memory status counts into the about window's two texts: truncated MiB and percent
 * load.
 */
#include "app/AboutFigures.h"

#include <cstdio>

std::string PhysMemText(uint64_t totalPhysBytes) {
    return std::to_string(totalPhysBytes / 1048576) + " MB";
}

std::string MemoryLoadText(uint32_t memoryLoad) {
    char text[16];
    std::snprintf(text, sizeof text, "%d %%", static_cast<int>(memoryLoad));
    return text;
}
