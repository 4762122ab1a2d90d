#pragma once
// Sorting texts as a sorted string list does: ignoring case, in a locale's collation order.

#include <QLocale>
#include <string>
#include <vector>

namespace ui {

// Sorts UTF-8 `texts` ignoring case in the collation order of `locale` (by default the
// default locale's, which is the user's LC_COLLATE unless the program set another); texts
// that compare equal keep their order.
void SortIgnoringCase(std::vector<std::string>& texts,
                      const QLocale& locale = QLocale().collation());

}  // namespace ui
