/*
 * Lists fontconfig's families with FcFontList over family and familylang, then folds patterns
 * whose first family name matches without regard to case into one FontFamily, keeping each
 * distinct name and language pair once. The language comes from the first locale variable that is
 * set.
 */
#include "platform/os/linux/FontconfigFonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

#include "platform/os/linux/EnvironmentValue.h"
#include "platform/text/LocaleLanguage.h"

namespace os::linux_ {
namespace {

// Lets unique_ptr free the set that FcFontList returns.
struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// Lower-cases byte by byte; the unsigned char cast keeps tolower defined for bytes above 127.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The names of one pattern; familylang values pair with family values by position.
std::vector<FontFamily::Name> NamesOf(FcPattern* pattern) {
    std::vector<FontFamily::Name> names;
    FcChar8* text = nullptr;
    // Index i walks the family values until fontconfig has no more; with no familylang at i,
    // language stays null and the name's language is empty.
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &text) == FcResultMatch; ++i) {
        FcChar8* language = nullptr;
        FcPatternGetString(pattern, FC_FAMILYLANG, i, &language);
        names.push_back({reinterpret_cast<const char*>(text),
                         language ? Lowered(reinterpret_cast<const char*>(language)) : ""});
    }
    return names;
}

}  // namespace

std::vector<FontFamily> FontconfigFonts::Families() {
    FcPattern* all = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, nullptr);
    // A null configuration is fontconfig's current one, loaded on first use.
    std::unique_ptr<FcFontSet, FontSetFree> set(all && objects ? FcFontList(nullptr, all, objects)
                                                               : nullptr);
    // The pattern and object set serve only the query, so they are freed whether or not a set came
    // back.
    if (objects) FcObjectSetDestroy(objects);
    if (all) FcPatternDestroy(all);
    std::vector<FontFamily> families;
    // No set from fontconfig gives an empty list.
    if (!set) return families;

    std::unordered_map<std::string, std::size_t> byFirstName;  // lower-cased first name
    for (int i = 0; i < set->nfont; ++i) {
        std::vector<FontFamily::Name> names = NamesOf(set->fonts[i]);
        if (names.empty()) continue;
        // emplace keeps the first index for a key, so "DejaVu Sans" and a later "dejavu sans" land
        // in one family, and the later pattern's names merge into it.
        const auto [at, added] = byFirstName.emplace(Lowered(names.front().text), families.size());
        if (added) {
            families.push_back({std::move(names)});
            continue;
        }
        auto& known = families[at->second].names;
        // Each new name is compared with every known one; exact text and language both must match
        // for it to be skipped.
        for (auto& name : names)
            if (std::none_of(known.begin(), known.end(), [&](const auto& k) {
                    return k.text == name.text && k.language == name.language;
                }))
                known.push_back(std::move(name));
    }
    return families;
}

std::string FontconfigFonts::Language() {
    // Empty values count as unset: with LC_ALL empty and LANG "de_DE.UTF-8", LANG is used.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string value = EnvironmentValue(variable); !value.empty())
            return LanguageTagOfLocale(value);
    return LanguageTagOfLocale("");
}

}  // namespace os::linux_
