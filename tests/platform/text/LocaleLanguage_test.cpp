/*
 * Checks that LanguageTagOfLocale turns locale names into lowercase language-region tags, dropping
 * the codeset and @modifier, with C, POSIX and empty names reading as "en".
 */
#include "platform/text/LocaleLanguage.h"

#include <gtest/gtest.h>

namespace {

TEST(LocaleLanguage, TagsFromLocaleNames) {
    // Each pair is a locale name and its expected tag; the locale is streamed on failure to name
    // the case.
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-cn"},
        {"zh_TW.Big5", "zh-tw"},
        {"en_US.UTF-8@euro", "en-us"},
        {"sr_RS@latin", "sr-rs"},
        {"de", "de"},
        {"ja_JP", "ja-jp"},
        // Locales that name no language read as English.
        {"C", "en"},
        {"C.UTF-8", "en"},
        {"POSIX", "en"},
        {"", "en"},
    };
    for (const auto& [locale, tag] : cases) EXPECT_EQ(LanguageTagOfLocale(locale), tag) << locale;
}

}  // namespace
