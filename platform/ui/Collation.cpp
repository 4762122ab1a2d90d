#include "platform/ui/Collation.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

namespace ui {

void SortIgnoringCase(std::vector<std::string>& texts, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The C and POSIX collations' sort keys are the code points, whatever the case setting:
    // there the case-folded texts are collated, and the texts themselves break a tie.
    const bool folds =
        collator.sortKey(QStringLiteral("a")).compare(collator.sortKey(QStringLiteral("A"))) == 0;
    // One sort key per text: comparing keys is far cheaper than collating pairs of strings.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const auto& text : texts) {
        const QString qtext = QString::fromStdString(text);
        keys.push_back(collator.sortKey(folds ? qtext : qtext.toCaseFolded()));
    }
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int c = keys[a].compare(keys[b]); c != 0 || folds) return c < 0;
        return texts[a] < texts[b];
    });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const std::size_t i : order) sorted.push_back(std::move(texts[i]));
    texts = std::move(sorted);
}

}  // namespace ui
