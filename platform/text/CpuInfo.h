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

// The value of field `key`, letter case aside ("Model Name" and "model name" both match), in
// the first block of /proc/cpuinfo text that has a "processor" line: LoongArch kernels put a
// block of their own ("system type") before the processors'. nullopt when that block has no
// such field or there is no processor block.
std::optional<std::string> ProcessorBlockField(std::string_view cpuinfo, std::string_view key);

}  // namespace text
