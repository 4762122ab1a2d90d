// Window texts from other programs' properties: whatever the bytes, the decoded text is valid
// UTF-8.

#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/text/WindowTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(os::IsValidUtf8(os::DecodeWindowText(bytes)));
    FUZZ_CHECK(os::IsValidUtf8(os::WmClassName(bytes)));
    return 0;
}
