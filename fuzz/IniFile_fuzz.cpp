// INI text: lookups never fail, and a write changes the one key's line (or adds lines for a
// missing key or section) while every other line stays byte for byte.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "platform/ui/IniFile.h"

namespace {

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const size_t take = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    return lines;
}

// Lines that differ between `before` and `after` once the common head and tail are taken off.
std::pair<size_t, size_t> ChangedLines(const std::vector<std::string_view>& before,
                                       const std::vector<std::string_view>& after) {
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {before.size() - head - tail, after.size() - head - tail};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ui::ini::KeysOf(text, "SET");
    (void)ui::ini::Lookup(text, "ry", "1");

    const std::string written = ui::ini::Write(text, "SET", "ShowGG", "1");
    FUZZ_CHECK(ui::ini::Lookup(written, "SET", "ShowGG") == std::optional<std::string>("1"));
    const auto [removed, added] = ChangedLines(LinesOf(text), LinesOf(written));
    // One line replaced; or a key line added (with a line end mended before it); or a section.
    FUZZ_CHECK(removed <= 1 && added <= 3);

    const std::string deleted = ui::ini::Delete(written, "SET", "ShowGG");
    const auto [gone, extra] = ChangedLines(LinesOf(written), LinesOf(deleted));
    FUZZ_CHECK(gone <= 1 && extra == 0);
    return 0;
}
