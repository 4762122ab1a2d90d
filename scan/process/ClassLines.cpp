/*
 * Builds the class pane's lines from the windows in the order the scan gives them, each window's
 * depth deciding its form. Class and title both pass through Field, so they get the same one-row
 * cleaning and GBK byte cut. CutScanLine gives the notice that follows a scan its limit stopped.
 */
#include "scan/process/ClassLines.h"

#include "platform/text/Gbk.h"
#include "platform/text/WindowTexts.h"

namespace {

std::string Field(const std::string& text) {
    return std::string(text::gbk::CutToBytes(text::SingleRowText(text), kClassTextLimit));
}

}  // namespace

std::vector<std::string> ClassScanLines(const std::vector<os::TreeWindow>& windows) {
    std::vector<std::string> lines;
    // Two lines per window covers the largest case, where every window is top-level.
    lines.reserve(windows.size() * 2);
    for (const os::TreeWindow& window : windows) {
        const std::string cls = Field(window.windowClass);
        if (window.depth == 0) {
            // The top-level line is added as "\r\n" + text: the pane shows an empty line first.
            lines.emplace_back();
            const std::string title = Field(window.title);
            // For example, class "Foo" with title "Bar" gives "Foo (Bar)"; an empty title gives
            // just "Foo".
            lines.push_back(title.empty() ? cls : cls + " (" + title + ")");
        } else if (!cls.empty()) {
            std::string line;
            line.reserve(kClassIndent.size() * window.depth + cls.size());
            // Depth 2 gives two indents before the class. A descendant with an empty class adds
            // nothing, but the loop goes on, so its children still show at their own depth.
            for (int level = 0; level < window.depth; ++level) line += kClassIndent;
            lines.push_back(line + cls);
        }
    }
    return lines;
}

std::string CutScanLine(size_t read) {
    return "（窗口树过大，扫描在读取 " + std::to_string(read) + " 个窗口后停止，其余窗口未列出。）";
}
