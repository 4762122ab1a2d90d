#include "platform/text/WrapText.h"

#include <algorithm>

#include "platform/text/Gbk.h"

namespace vcl {

std::vector<std::string> WrapLine(std::string_view line, int cells) {
    const size_t width = static_cast<size_t>(std::max(cells, 1));
    std::vector<std::string> pieces;
    while (true) {
        // Walk whole characters while they fit; remember the last place a line may break:
        // after a space, and before or after a double-byte character.
        size_t used = 0;
        size_t end = 0;
        size_t lastBreak = 0;
        // What the last drawn character before `end` was; a line feed is drawn as nothing.
        bool wideBefore = false;
        bool spaceBefore = false;
        while (end < line.size()) {
            const std::string_view rest = line.substr(end);
            // A line feed inside a line takes no cell and never starts a piece.
            const size_t w = rest.front() == '\n' ? 0 : gbk::CharWidth(rest);
            if (w > 0 && end > 0 && (w > 1 || wideBefore || spaceBefore)) lastBreak = end;
            if (w > 0 && used + w > width && end > 0) break;
            used += w;
            end += gbk::CharLength(rest);
            if (w > 0) {
                wideBefore = w > 1;
                spaceBefore = rest.front() == ' ';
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

}  // namespace vcl
