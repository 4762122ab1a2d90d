#pragma once
// The one wrap rule of every text pane: a line is cut into pieces of at most `cells` cells,
// where an ASCII byte takes one cell and any other GBK character two (the pane font draws
// Chinese glyphs exactly twice as wide as Latin ones). A piece ends at the last break that
// fits: after a space or a TAB, or before or after a double-byte character, as the edit
// control of a Chinese system breaks; a word longer than the width is cut at the width. A
// character is never split. A TAB reaches the next tab stop, every `kTabCells` cells from the
// piece's start (the edit control's default stops, 32 dialog units). A line break inside a
// line (CR, LF, U+2028, U+2029) takes no cell and never starts a piece: the pane draws it as
// nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace text {

inline constexpr int kTabCells = 8;

// Length in bytes of the line break inside a line that starts `text` (CR, LF, U+2028,
// U+2029), which a pane draws as nothing; 0 for any other character.
std::size_t InlineBreakLength(std::string_view text);

// `text` with each line break inside it replaced by `with` (empty: left out).
std::string ReplaceInlineBreaks(std::string_view text, std::string_view with);

// Pieces of the UTF-8 `line`, top to bottom; an empty line gives one empty piece. `cells` below
// 1 counts as 1; a piece always holds at least one character.
std::vector<std::string> WrapLine(std::string_view line, int cells);

}  // namespace text
