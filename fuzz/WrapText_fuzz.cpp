// The wrap rule and the code page: pieces put back together give the line, no piece is wider
// than the pane unless it is one character (line feeds take no cell), and no character is ever
// split.

#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/text/Gbk.h"
#include "platform/text/WindowTexts.h"
#include "platform/text/WrapText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int cells = data[0] % 120;
    const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool valid = text::IsValidUtf8(line);

    std::string joined;
    for (const std::string& piece : text::WrapLine(line, cells)) {
        joined += piece;
        FUZZ_CHECK(!piece.empty() || line.empty());
        std::string drawn = piece;  // a line feed is drawn as nothing and takes no cell
        std::erase(drawn, '\n');
        FUZZ_CHECK(text::gbk::ByteLength(drawn) <= static_cast<size_t>(std::max(cells, 1)) ||
                   text::gbk::CharLength(drawn) == drawn.size());
        if (valid) FUZZ_CHECK(text::IsValidUtf8(piece));
    }
    FUZZ_CHECK(joined == line);

    const std::string bytes = text::gbk::FromUtf8(line);
    FUZZ_CHECK(bytes.size() == text::gbk::ByteLength(line));
    FUZZ_CHECK(text::IsValidUtf8(text::gbk::ToUtf8(line)));
    const std::string_view cut = text::gbk::CutToBytes(line, cells);
    FUZZ_CHECK(line.substr(0, cut.size()) == cut && text::gbk::ByteLength(cut) <= size_t(cells));
    return 0;
}
