/*
 * Breaks report lines into the pieces the HTML and JSON writers use: facts from plain lines, a
 * label and value split at the full-width colon, double-blank-separated labelled parts, and
 * tab-separated table cells. Empty text gives no facts, no label and no parts, but one empty cell.
 */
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
    // Tries each full-width colon in turn and skips any that sits inside an unclosed 〔. For
    // "〔a：b〕：c" the first colon is skipped, and the second gives label "〔a：b〕" and value "c".
    for (size_t at = text.find(colon); at != std::string::npos; at = text.find(colon, at + 1)) {
        // The colon of a marker that hides a value is no label's.
        const size_t opened = text.rfind(open, at), closed = text.rfind(close, at);
        if (opened != std::string::npos && (closed == std::string::npos || closed < opened))
            continue;
        // A colon at the very start ends the search, so the whole text is returned as an
        // unlabelled value.
        if (at == 0) break;
        return {true, text.substr(0, at), text.substr(at + colon.size())};
    }
    return {false, {}, text};
}

std::vector<LabelledLine> PartsOf(const std::string& text) {
    std::vector<LabelledLine> parts;
    for (size_t from = 0; from < text.size();) {
        // Parts are split at runs of two or more blanks, while a single blank stays inside its
        // part. "A：2  B: 4" gives A/"2", then B/" 4" through the ASCII-colon fallback.
        size_t end = text.find("  ", from);
        if (end == std::string::npos) end = text.size();
        const std::string part = text.substr(from, end - from);
        from = text.find_first_not_of(' ', end);
        if (from == std::string::npos) from = text.size();
        LabelledLine line = SplitLabel(part);
        if (!line.labelled) {
            const size_t colon = part.find(':');
            // Parts with no colon, or with one in first place, are dropped.
            if (colon == std::string::npos || colon == 0) continue;
            line = {true, part.substr(0, colon), part.substr(colon + 1)};
        }
        parts.push_back(std::move(line));
    }
    return parts;
}

std::vector<std::string> CellsOf(const std::string& text) {
    std::vector<std::string> cells;
    size_t from = 0;
    for (size_t tab; (tab = text.find('\t', from)) != std::string::npos; from = tab + 1)
        cells.push_back(text.substr(from, tab - from));
    // The text after the last tab is always a cell, so n tabs give n+1 cells.
    cells.push_back(text.substr(from));
    return cells;
}

}  // namespace report
