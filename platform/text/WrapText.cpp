#include "platform/text/WrapText.h"

#include <algorithm>

#include "platform/text/Gbk.h"

namespace text {

namespace {

constexpr size_t kTab = kTabCells;

}  // namespace

size_t InlineBreakLength(std::string_view text) {
    if (text.starts_with('\r') || text.starts_with('\n')) return 1;
    if (text.starts_with("\u2028") || text.starts_with("\u2029")) return 3;
    return 0;
}

std::string ReplaceInlineBreaks(std::string_view text, std::string_view with) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const size_t length = InlineBreakLength(text)) {
            out += with;
            text.remove_prefix(length);
        } else {
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}

std::vector<std::string> WrapLine(std::string_view line, int cells) {
    const size_t width = static_cast<size_t>(std::max(cells, 1));
    std::vector<std::string> pieces;
    while (true) {
        // Walk whole characters while they fit; remember the last place a line may break:
        // after a space or TAB, and before or after a double-byte character.
        size_t used = 0;
        size_t end = 0;
        size_t lastBreak = 0;
        // What the last drawn character before `end` was; a line break is drawn as nothing.
        bool wideBefore = false;
        bool blankBefore = false;
        while (end < line.size()) {
            const std::string_view rest = line.substr(end);
            const size_t invisible = InlineBreakLength(rest);
            const bool tab = rest.front() == '\t';
            // A TAB reaches the next tab stop of the piece, an invisible break takes no cell.
            const size_t w = invisible ? 0 : tab ? kTab - used % kTab : text::gbk::CharWidth(rest);
            const bool wide = !tab && w > 1;
            if (w > 0 && end > 0 && (wide || wideBefore || blankBefore)) lastBreak = end;
            if (w > 0 && used + w > width && end > 0) break;
            used += w;
            end += invisible ? invisible : text::gbk::CharLength(rest);
            if (w > 0) {
                wideBefore = wide;
                blankBefore = tab || rest.front() == ' ';
            }
        }
        if (end == line.size()) {
            pieces.emplace_back(line);
            return pieces;
        }
        const size_t cut = lastBreak ? lastBreak : end;
        pieces.emplace_back(line.substr(0, cut));
        line.remove_prefix(cut);
    }
}

}  // namespace text
