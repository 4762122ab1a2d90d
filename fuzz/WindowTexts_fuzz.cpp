// Window texts from other programs' properties: whatever the bytes and their type, the decoded
// text is valid UTF-8, and as a field of a line it holds no control character, line break or
// direction override.

#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/text/WindowTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto type = static_cast<text::TextType>(data[0] % 4);
    const bool cut = data[0] & 0x80;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::string text = text::DecodeTextProperty(type, bytes, cut);
    FUZZ_CHECK(text::IsValidUtf8(text));
    FUZZ_CHECK(text::IsValidUtf8(text::WmClassName(bytes, cut)));
    (void)text::UsableNetWmName(bytes, cut);

    const std::string field = text::SingleRowText(text);
    FUZZ_CHECK(text::IsValidUtf8(field));
    for (const std::string_view banned :
         {"\t", "\n", "\r", "\x7f", "\u0085", "\u2028", "\u2029", "\u202e", "\u2066"})
        FUZZ_CHECK(field.find(banned) == std::string::npos);
    return 0;
}
