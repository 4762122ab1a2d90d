#pragma once
// The font list before sorting: "Default" and one name per family.

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Fonts.h"

// The name a family is listed under for a reader of `language` (a tag such as "zh-cn"): the
// first name in exactly that language, else the first in the same language of any territory,
// else the family's first name. Empty for a family without names.
std::string FamilyName(const os::FontFamily& family, std::string_view language);

// "Default" first, then every family's name in the given order; a name equal, ignoring ASCII
// case, to the one just before it is not added again. Families without a name are skipped.
std::vector<std::string> FontListEntries(const std::vector<os::FontFamily>& families,
                                         std::string_view language);

// Equal when the texts differ only in the case of ASCII letters.
bool SameIgnoringCase(std::string_view a, std::string_view b);
