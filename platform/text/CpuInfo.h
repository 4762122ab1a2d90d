#pragma once
// /proc/cpuinfo text: the fields of the first processor.

#include <optional>
#include <string>
#include <string_view>

namespace text {

// The value of field `key` ("model name", "vendor_id", ...) in the first processor's block of
// /proc/cpuinfo text (the lines before the first empty line), without the blanks around it;
// nullopt when that block has no such field.
std::optional<std::string> FirstProcessorField(std::string_view cpuinfo, std::string_view key);

}  // namespace text
