#include "companion/Announcement.h"

#include <algorithm>
#include <charconv>

#include "platform/ui/IniFile.h"

namespace companion {

StartMode ModeOf(std::string_view firstArgument) {
    // Digits have no case, so comparing without regard to case is comparing as they are.
    if (firstArgument == "1") return StartMode::Automatic;
    if (firstArgument == "2") return StartMode::OnDemand;
    return StartMode::Plain;
}

bool EndsBeforeShowing(StartMode mode, const ui::IniFile& settings) {
    return mode == StartMode::Automatic && settings.ReadBool("SET", "ShowGG", false);
}

std::string AppendHeaderLine(std::string header, std::string_view line) {
    return header.append("\r").append(line);
}

namespace {

// The number a key name stands for when it is written exactly as that number in decimal
// ("7", not "07" or "+7"); -1 otherwise.
int KeyNumber(std::string_view key) {
    if (key.empty() || (key.size() > 1 && key[0] == '0')) return -1;
    int n = -1;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (ec != std::errc() || end != key.data() + key.size() || n < 0) return -1;
    return n;
}

}  // namespace

std::vector<std::string> FeatureLines(const ui::IniFile& settings) {
    const int count = settings.ReadInteger("Txt1", "con", 0);
    // Asking for every number below the count would take as long as the count is large; only
    // the numbers the section has can give a line, so those are taken, in order.
    std::vector<int> numbers;
    for (const auto& key : settings.ReadSection("Txt1"))
        if (const int n = KeyNumber(key); n >= 0 && n < count) numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<std::string> lines;
    for (const int n : numbers) {
        std::string s = settings.ReadString("Txt1", std::to_string(n), "");
        if (s.empty()) continue;
        lines.push_back(s == "k" ? std::string() : std::move(s));
    }
    return lines;
}

std::vector<HonourRow> HonourRows(const ui::IniFile& settings) {
    const int count = std::min(settings.ReadInteger("ry", "c", 0), kMaxHonourRows);
    std::vector<HonourRow> rows;
    for (int j = 1; j <= count; ++j) {
        const std::string key = std::to_string(j);
        rows.push_back({settings.ReadString("ry", key, ""),
                        settings.ReadString("ry", key + "a", ""),
                        settings.ReadString("ry", key + "x", "")});
    }
    return rows;
}

}  // namespace companion
