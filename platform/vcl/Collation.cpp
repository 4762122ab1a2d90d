/*
 * Sorts UTF-8 texts by the locale's collation with case ignored. Each text gets one sort key, a
 * list of indices is sorted stably by comparing those keys, and the texts are then moved into a
 * new vector in that order, so texts that are equal but for case keep their input order.
 */
#include "platform/vcl/Collation.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <numeric>

namespace vcl {

void SortIgnoringCase(std::vector<std::string>& texts, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // One sort key per text: comparing keys is far cheaper than collating pairs of strings.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const auto& text : texts) keys.push_back(collator.sortKey(QString::fromStdString(text)));
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        return keys[a].compare(keys[b]) < 0;
    });
    std::vector<std::string> sorted;
    sorted.reserve(texts.size());
    for (const std::size_t i : order) sorted.push_back(std::move(texts[i]));
    texts = std::move(sorted);
}

}  // namespace vcl
