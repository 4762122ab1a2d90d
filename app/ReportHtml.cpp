// The report as one self-contained HTML page: no outside resource, a heading per section, a
// table of labels and values, or the section's own table, readable on screen and on paper.
#include "app/ReportFormats.h"

namespace report {
namespace {

constexpr const char* kTitle = "Tovikriziv2.0检测报告";

constexpr const char* kStyle = R"(
body { font-family: "WenQuanYi Zen Hei", "Noto Sans CJK SC", sans-serif; margin: 2em;
       color: #111; background: #fff; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.15em; border-bottom: 1px solid #999; margin-top: 1.6em; }
p.dates, p.private { color: #444; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { text-align: left; vertical-align: top; padding: 0.15em 0.8em 0.15em 0;
         white-space: pre-wrap; word-break: break-all; }
table.rows th, table.rows td { border: 1px solid #ccc; padding: 0.15em 0.5em; }
table.rows th { background: #eee; }
table.facts th { font-weight: normal; color: #333; min-width: 12em; }
@media print { body { margin: 0; } h2 { break-after: avoid; } tr { break-inside: avoid; } }
)";

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void AddTable(std::string& page, const Section& section) {
    page += "<table class=\"rows\">\n<tr>";
    for (const std::string& column : section.columns) page += "<th>" + Escaped(column) + "</th>";
    page += "</tr>\n";
    for (const Fact& fact : section.facts) {
        page += "<tr>";
        for (const std::string& cell : CellsOf(fact.text)) page += "<td>" + Escaped(cell) + "</td>";
        page += "</tr>\n";
    }
    page += "</table>\n";
}

// A labelled section's lines as label and value; other lines, and every line of the other
// sections (whose colons are inside their values), across both columns. Empty lines
// only space the text forms and are left out.
void AddFacts(std::string& page, const Section& section) {
    page += "<table class=\"facts\">\n";
    for (const Fact& fact : section.facts) {
        if (fact.text.find_first_not_of(" \t") == std::string::npos) continue;
        const LabelledLine line =
            section.labelled ? SplitLabel(fact.text) : LabelledLine{false, {}, fact.text};
        if (line.labelled)
            page += "<tr><th>" + Escaped(line.label) + "：</th><td>" + Escaped(line.value) +
                    "</td></tr>\n";
        else
            page += "<tr><td colspan=\"2\">" + Escaped(line.value) + "</td></tr>\n";
    }
    page += "</table>\n";
}

}  // namespace

std::string HtmlBytes(const Report& report) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n";
    page += std::string("<title>") + kTitle + "</title>\n<style>" + kStyle + "</style>\n";
    page += "</head>\n<body>\n<h1>《Tovikriziv2.0检测报告——文字部分》</h1>\n";
    page += "<p class=\"dates\">" + Escaped(report.startDate) + " — " + Escaped(report.endDate) +
            "</p>\n";
    if (report.privateHidden) page += "<p class=\"private\">本报告已隐去个人信息。</p>\n";
    for (const Section& section : report.sections) {
        page += "<section id=\"" + Escaped(section.key) + "\">\n<h2>" + Escaped(section.title) +
                "</h2>\n";
        if (section.columns.empty())
            AddFacts(page, section);
        else
            AddTable(page, section);
        page += "</section>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

}  // namespace report
