#include "platform/text/WrapText.h"

#include <algorithm>

#include "platform/text/Gbk.h"

namespace vcl {

std::vector<std::string> WrapLine(std::string_view line, int cells) {
    const size_t width = static_cast<size_t>(std::max(cells, 1));
    std::vector<std::string> pieces;
    while (true) {
        // Walk whole characters while they fit; remember where the last space ended.
        size_t used = 0;
        size_t end = 0;
        size_t afterSpace = 0;
        while (end < line.size()) {
            const std::string_view rest = line.substr(end);
            // A line feed inside a line is drawn as nothing and takes no cell.
            const size_t w = rest.front() == '\n' ? 0 : gbk::CharWidth(rest);
            if (w > 0 && used + w > width && end > 0) break;
            used += w;
            end += gbk::CharLength(rest);
            if (line[end - 1] == ' ') afterSpace = end;
        }
        if (end == line.size()) {
            pieces.emplace_back(line);
            return pieces;
        }
        const size_t cut = afterSpace ? afterSpace : end;
        pieces.emplace_back(line.substr(0, cut));
        line.remove_prefix(cut);
    }
}

}  // namespace vcl
