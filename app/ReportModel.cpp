#include "app/ReportModel.h"

namespace report {

std::vector<Fact> FactsOf(const std::vector<std::string>& lines) {
    std::vector<Fact> facts;
    facts.reserve(lines.size());
    for (const std::string& line : lines) facts.push_back({line});
    return facts;
}

}  // namespace report

namespace report {

LabelledLine SplitLabel(const std::string& text) {
    static const std::string colon = "：", open = "〔", close = "〕";
    for (size_t at = text.find(colon); at != std::string::npos; at = text.find(colon, at + 1)) {
        // The colon of a marker that hides a value is no label's.
        const size_t opened = text.rfind(open, at), closed = text.rfind(close, at);
        if (opened != std::string::npos && (closed == std::string::npos || closed < opened))
            continue;
        if (at == 0) break;
        return {true, text.substr(0, at), text.substr(at + colon.size())};
    }
    return {false, {}, text};
}

std::vector<std::string> CellsOf(const std::string& text) {
    std::vector<std::string> cells;
    size_t from = 0;
    for (size_t tab; (tab = text.find('\t', from)) != std::string::npos; from = tab + 1)
        cells.push_back(text.substr(from, tab - from));
    cells.push_back(text.substr(from));
    return cells;
}

}  // namespace report
