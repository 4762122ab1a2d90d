/*
 * Builds and reads temporary-file names: TemporaryName joins the pid, start ticks and a random
 * number, and ReadTemporaryName checks the file-name prefix and the ".~" and ".tmp" marks, then
 * splits the middle into dot-separated numbers.
 */
#include "platform/text/TemporaryNames.h"

#include <charconv>
#include <vector>

namespace text {
namespace {

constexpr std::string_view kSuffix = ".tmp";

// The fields between the dots, each all digits; nullopt when one is not.
std::optional<std::vector<std::uint64_t>> Numbers(std::string_view text) {
    std::vector<std::uint64_t> numbers;
    for (size_t start = 0;;) {
        const size_t dot = text.find('.', start);
        // With dot at npos, dot - start is huge and substr clamps it, so the last field runs to
        // the end.
        const std::string_view field = text.substr(start, dot - start);
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (field.empty() || error != std::errc() || end != field.data() + field.size())
            return std::nullopt;
        numbers.push_back(value);
        if (dot == std::string_view::npos) return numbers;
        start = dot + 1;
    }
}

}  // namespace

std::string TemporaryName(std::string_view fileName, const Writer& writer, std::uint32_t random) {
    return std::string(fileName) + ".~" + std::to_string(writer.pid) + "." +
           std::to_string(writer.startTicks) + "." + std::to_string(random) + std::string(kSuffix);
}

TemporaryFile ReadTemporaryName(std::string_view fileName, std::string_view name) {
    if (!name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(".~") ||
        !name.ends_with(kSuffix))
        return {};
    const std::string_view middle =
        name.substr(fileName.size() + 2, name.size() - fileName.size() - 2 - kSuffix.size());
    const auto numbers = Numbers(middle);
    if (!numbers) return {};
    // One number is the older form with only a random part; it counts as ours with no writer.
    if (numbers->size() == 1) return {true, std::nullopt};
    // Three numbers are pid, start ticks and random; a pid of 0 or above 0x7fffffff is refused so
    // the cast to int below stays positive.
    if (numbers->size() != 3 || (*numbers)[0] == 0 || (*numbers)[0] > 0x7fffffff) return {};
    return {true, Writer{static_cast<int>((*numbers)[0]), (*numbers)[1]}};
}

}  // namespace text
