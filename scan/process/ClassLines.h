#pragma once
// The text of the window-class pane: per top-level window an empty line and a line with its
// class and title, then a line per descendant with its class, indented by its depth.

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/WindowTree.h"

// One nesting level's indent: U+FE4C DOUBLE WAVY OVERLINE (GBK A9 6B) and a TAB.
inline constexpr std::string_view kClassIndent = "\xEF\xB9\x8C\t";
// Byte limit of a class name and of a title, counted in GBK bytes.
inline constexpr size_t kClassTextLimit = 127;

// The pane's lines for `windows` as WindowTree::Scan gives them (UTF-8). A top-level window
// gives "", then its class, then " (title)" when it has a title; a descendant gives its depth
// in indents and its class, or no line when it has no class (its own descendants keep their
// depth). Class and title are made one-row texts (control characters become spaces,
// bidirectional controls go) and cut on a character boundary to their limit.
std::vector<std::string> ClassScanLines(const std::vector<os::TreeWindow>& windows);

// The line after the lines of a scan that its limit cut, after `read` windows.
std::string CutScanLine(size_t read);
