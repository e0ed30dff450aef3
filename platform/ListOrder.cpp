#include "platform/ListOrder.h"

#include <algorithm>
#include <utility>
#include <vector>

std::u16string ListOrderKey(QStringView text) {
    // Plain ASCII (nearly every file name) is folded here directly, as the
    // general folding costs more than the rest of listing a name.
    std::u16string key(static_cast<size_t>(text.size()), u'\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) return text.toString().toCaseFolded().toStdU16String();
        key[static_cast<size_t>(i)] = (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    }
    return key;
}

void SortInListOrder(QStringList& texts) {
    std::vector<std::pair<std::u16string, QString>> keyed;
    keyed.reserve(static_cast<size_t>(texts.size()));
    for (QString& text : texts) keyed.emplace_back(ListOrderKey(text), std::move(text));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int folded = a.first.compare(b.first);
        return folded != 0 ? folded < 0 : QString::compare(a.second, b.second, Qt::CaseSensitive) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) texts[static_cast<qsizetype>(i)] = std::move(keyed[i].second);
}
