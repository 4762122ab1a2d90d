/*
 * Chooses each font family's displayed name for a language and builds the unsorted list that
 * starts with "Default".
 */
#include "scan/static/FontList.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view PrimaryLanguage(std::string_view tag) {
    // With no '-', npos keeps the whole tag: "zh-cn" gives "zh", and "en" stays "en".
    return tag.substr(0, tag.find('-'));
}

}  // namespace

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Both ranges are passed, so texts of different length are unequal. Passing unsigned char
    // keeps tolower defined for bytes above 127.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

std::string FamilyName(const os::FontFamily& family, std::string_view language) {
    const auto& names = family.names;
    if (names.empty()) return {};
    auto found = std::find_if(names.begin(), names.end(),
                              [&](const auto& n) { return n.language == language; });
    if (found == names.end())
        found = std::find_if(names.begin(), names.end(), [&](const auto& n) {
            return !n.language.empty() && PrimaryLanguage(n.language) == PrimaryLanguage(language);
        });
    return found == names.end() ? names.front().text : found->text;
}

std::vector<std::string> FontListEntries(const std::vector<os::FontFamily>& families,
                                         std::string_view language) {
    std::vector<std::string> entries{"Default"};
    entries.reserve(families.size() + 1);
    for (const auto& family : families) {
        std::string name = FamilyName(family, language);
        // Only the previous entry is compared, so duplicates that are not adjacent remain. A first
        // family named "default" is dropped against "Default".
        if (name.empty() || SameIgnoringCase(name, entries.back())) continue;
        entries.push_back(std::move(name));
    }
    return entries;
}
