// The compositors' replies come from another process: whatever bytes they hold, the parsers
// return, and every window they give has a PID that is 0 or a valid pid_t.

#include <limits>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/os/linux/CompositorReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& windows :
         {os::linux_::ParseSwayTree(text), os::linux_::ParseHyprlandClients(text)}) {
        if (!windows) continue;
        for (const os::NativeWindow& window : *windows)
            FUZZ_CHECK(window.pid <=
                       static_cast<std::uint32_t>(std::numeric_limits<int32_t>::max()));
    }
    return 0;
}
