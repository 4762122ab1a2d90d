/*
 * Checks how FamilyName picks one display name from a family's tagged names, and how
 * FontListEntries turns families into list entries. FamilyName tries an exact language tag, then a
 * name sharing the primary language, then the family's first name. FontListEntries puts "Default"
 * first and keeps the families' order. It drops nameless families and any entry equal, ignoring
 * ASCII case, to the one just before it.
 */
#include "scan/static/FontList.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<os::FontFamily::Name>;

// The order of the names matters: "zh-hk" has no exact match, so the first Chinese name, zh-tw,
// wins over the later zh-cn.
const os::FontFamily kZenHei{
    {{"WenQuanYi Zen Hei", "en"}, {"文泉驛正黑", "zh-tw"}, {"文泉驿正黑", "zh-cn"}}};

TEST(FamilyName, TheNameInTheReadersLanguageElseTheFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh-cn", "文泉驿正黑"},        {"zh-tw", "文泉驛正黑"}, {"en", "WenQuanYi Zen Hei"},
        {"en-us", "WenQuanYi Zen Hei"},  // the same language of another territory
        {"zh-hk", "文泉驛正黑"},         // no exact match: the first Chinese name
        {"de", "WenQuanYi Zen Hei"},     // no name in the language: the first one
        {"", "WenQuanYi Zen Hei"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(FamilyName(kZenHei, language), name) << language;
}

// The first English name is kept and a later one such as a style name is not. An untagged name
// still serves as the fallback, and a family with no names gives an empty string.
TEST(FamilyName, TheFirstOfSeveralNamesInOneLanguageIsTheFamilyNotAStyle) {
    const os::FontFamily dejaVu{{{"DejaVu Sans", "en"}, {"DejaVu Sans Light", "en"}}};
    EXPECT_EQ(FamilyName(dejaVu, "en"), "DejaVu Sans");
    EXPECT_EQ(FamilyName(os::FontFamily{{{"Untagged", ""}}}, "zh-cn"), "Untagged");
    EXPECT_EQ(FamilyName(os::FontFamily{}, "en"), "");
}

// Each name is wrapped as a one-name family tagged "en", so asking for "en" returns the name
// unchanged.
std::vector<os::FontFamily> Families(const std::vector<std::string>& names) {
    std::vector<os::FontFamily> families;
    for (const auto& name : names) families.push_back({{{name, "en"}}});
    return families;
}

TEST(FontListEntries, DefaultFirstAndAdjacentNamesEqualIgnoringCaseOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> families;
        std::vector<std::string> entries;
    };
    const Case cases[] = {
        {"no family", {}, {"Default"}},
        {"order kept, nothing sorted yet", {"Times", "Arial"}, {"Default", "Times", "Arial"}},
        {"Arial then arial gives one", {"Arial", "arial", "Times"}, {"Default", "Arial", "Times"}},
        {"only the one just before counts",
         {"Arial", "Times", "ARIAL"},
         {"Default", "Arial", "Times", "ARIAL"}},
        {"a family called default joins Default", {"default", "Arial"}, {"Default", "Arial"}},
        {"a family without a name is skipped", {"", "Arial"}, {"Default", "Arial"}},
        {"non-ASCII letters compare as they are",
         {"Ärial", "ärial"},
         {"Default", "Ärial", "ärial"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontListEntries(Families(c.families), "en"), c.entries) << c.what;
}

// A family with only an English name, such as Arial, keeps that name for a zh-cn reader.
TEST(FontListEntries, EachFamilyUnderItsNameInTheReadersLanguage) {
    const std::vector<os::FontFamily> families = {
        kZenHei, {{{"SimSun", "en"}, {"宋体", "zh-cn"}}}, {{{"Arial", "en"}}}};
    EXPECT_EQ(FontListEntries(families, "zh-cn"),
              (std::vector<std::string>{"Default", "文泉驿正黑", "宋体", "Arial"}));
    EXPECT_EQ(FontListEntries(families, "en"),
              (std::vector<std::string>{"Default", "WenQuanYi Zen Hei", "SimSun", "Arial"}));
}

}  // namespace
