#pragma once
// Code page 936 (GBK), in which every byte limit and width of the program is counted: ASCII
// takes one byte, every other character GBK has takes two, a character GBK lacks is written
// (and counted) as "?". Texts inside the program are UTF-8. The table is the C library's:
// the conversions go through iconv, which loads it from the C library's files on first use.

#include <string>
#include <string_view>

namespace text::gbk {

// UTF-8 -> GBK bytes; characters GBK lacks become "?", invalid UTF-8 bytes too, but for the
// yuan sign U+00A5, written as the full-width U+FFE5 (A3 A4).
std::string FromUtf8(std::string_view utf8);
// GBK bytes -> UTF-8; an invalid sequence becomes U+FFFD.
std::string ToUtf8(std::string_view gbk);

// Bytes that the UTF-8 text takes in GBK.
size_t ByteLength(std::string_view utf8);

// Length in bytes of the UTF-8 character that starts `utf8` (1 for an invalid byte).
size_t CharLength(std::string_view utf8);
// GBK bytes of the UTF-8 character that starts `utf8`: 1 or 2.
size_t CharWidth(std::string_view utf8);

// The longest prefix of `utf8` that fits in `maxBytes` GBK bytes, cut between characters,
// never inside one.
std::string_view CutToBytes(std::string_view utf8, size_t maxBytes);

}  // namespace text::gbk
