/*
 * Looks the name up in the key and returns its stored data; only the two string types pass, and
 * any other type throws the library's formatted error.
 */
#include "platform/vcl/TRegistry.h"

#include "platform/vcl/Exception.h"

namespace vcl {

std::string ReadString(const os::SettingsKey& key, std::string_view name) {
    const auto it = key.find(name);
    if (it == key.end()) return {};
    using Type = os::KeyValue::Type;
    if (it->second.type != Type::String && it->second.type != Type::ExpandString)
        throw Exception(Format(kInvalidDataType, name));
    return it->second.data;
}

}  // namespace vcl
