// PIDs: whatever a line holds, only a PID that may be signalled comes back, and a line built
// from a window gives back exactly that window's PID.

#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "scan/process/ProcessLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto pid = ParsePid(text)) FUZZ_CHECK(*pid > 0);

    if (size < 4) return 0;
    std::uint32_t pid = 0;
    std::memcpy(&pid, data, 4);
    const std::string_view rest = text.substr(4);
    const size_t half = rest.size() / 2;
    const std::string line = ProcessLine(pid, rest.substr(0, half), rest.substr(half));
    const auto parsed = ParsePid(line);
    if (pid == 0 || pid > 0x7fffffffu)
        FUZZ_CHECK(!parsed);
    else
        FUZZ_CHECK(parsed && static_cast<std::uint32_t>(*parsed) == pid);
    return 0;
}
