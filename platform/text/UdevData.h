#pragma once
// udev's escapes: "\x20" for a byte, in the _ENC properties it records and in the names of the
// /dev/disk/by-label links.

#include <string>
#include <string_view>

namespace text {

// Undoes udev's "\x20" escapes; an escape cut short or not hex stays as it is.
std::string DecodeUdevEscapes(std::string_view s);

}  // namespace text
