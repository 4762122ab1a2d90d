#include "platform/text/UdevData.h"

#include <charconv>

namespace os {

std::string DecodeUdevEscapes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned value = 0;
        if (s[i] == '\\' && s.size() - i >= 4 && s[i + 1] == 'x') {
            const char* first = s.data() + i + 2;
            const auto [end, ec] = std::from_chars(first, first + 2, value, 16);
            if (ec == std::errc() && end == first + 2) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

UdevFileSystem ParseUdevData(std::string_view text) {
    UdevFileSystem plain, encoded;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.starts_with("E:")) continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(2, equals - 2);
        const std::string_view value = line.substr(equals + 1);
        if (key == "ID_FS_LABEL")
            plain.label = std::string(value);
        else if (key == "ID_FS_LABEL_ENC")
            encoded.label = DecodeUdevEscapes(value);
        else if (key == "ID_FS_UUID")
            plain.uuid = std::string(value);
        else if (key == "ID_FS_UUID_ENC")
            encoded.uuid = DecodeUdevEscapes(value);
        else if (key == "ID_FS_TYPE")
            plain.type = std::string(value);
    }
    return {encoded.label ? encoded.label : plain.label, encoded.uuid ? encoded.uuid : plain.uuid,
            plain.type};
}

}  // namespace os
