#pragma once
// Titles of our own top-level windows as the window system shows them.

#include <cstdint>
#include <string_view>

namespace os {

class WindowTitles {
  public:
    virtual ~WindowTitles() = default;
    // Gives the top-level window `window` (its native id) the title `title` (UTF-8) exactly as
    // given, also when empty: the toolkit shows its program's name in place of an empty
    // title. Without a window system, nothing happens.
    virtual void SetTitle(std::uint64_t window, std::string_view title) = 0;
};

}  // namespace os
