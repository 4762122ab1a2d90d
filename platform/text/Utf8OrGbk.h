#pragma once
// Bytes from the system whose encoding nobody recorded (environment entries): UTF-8 as the
// desktop writes them, else GBK, the code page this program speaks.

#include <string>
#include <string_view>

namespace text {

// `bytes` as UTF-8 text: unchanged when they are valid UTF-8; otherwise read as GBK, and only
// a byte that begins no GBK character there, invalid in both, becomes U+FFFD.
std::string Utf8OrGbk(std::string_view bytes);

}  // namespace text
