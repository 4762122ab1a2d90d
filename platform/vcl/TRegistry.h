#pragma once
// Reading a value the way the component library's registry class reads it.

#include <string>
#include <string_view>

#include "platform/os/SystemInfo.h"

namespace vcl {

// The text of value `name` of `key`: empty when absent; a string or expandable string as
// stored; any other type throws Exception "Invalid data type for '<name>'".
std::string ReadString(const os::SettingsKey& key, std::string_view name);

}  // namespace vcl
