#pragma once
// Errors of the component library: an exception whose message the standard error box shows.

#include <stdexcept>
#include <string>
#include <string_view>

namespace ui {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The library's own messages, each with one "%s" for the name or path.
inline constexpr std::string_view kCannotCreateFile = "Cannot create file %s";
inline constexpr std::string_view kInvalidDataType = "Invalid data type for '%s'";
inline constexpr std::string_view kNotAnInteger = "'%s' is not a valid integer value";
inline constexpr std::string_view kUnableToWrite = "Unable to write to %s";

// `pattern` with its "%s" replaced by `arg`.
inline std::string Format(std::string_view pattern, std::string_view arg) {
    std::string text(pattern);
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

}  // namespace ui
