/*
 * Stores texts in insertion order, plus a hash from each case-folded key to its entry's index.
 * That gives case-blind lookup without losing the keys as added. Add refuses a key already present
 * in any case. colLangText wraps one collection with its source.
 */
#include "texts/TextCollection.h"

#include <utility>

namespace {

// Keys compare without regard to letter case, in any script.
QString FoldedKey(const QString& key) { return key.toCaseFolded(); }

}  // namespace

bool TextCollection::Add(const QString& key, const QString& text) {
    const QString folded = FoldedKey(key);
    if (indexByFoldedKey_.contains(folded)) return false;
    // The size before appending is the new entry's index.
    indexByFoldedKey_.insert(folded, entries_.size());
    entries_.append({key, text});
    return true;
}

bool TextCollection::TryGetText(const QString& key, QString& text) const {
    const auto found = indexByFoldedKey_.constFind(FoldedKey(key));
    if (found == indexByFoldedKey_.cend()) return false;
    text = entries_[*found].Text;
    return true;
}

bool TextCollection::Contains(const QString& key) const { return indexByFoldedKey_.contains(FoldedKey(key)); }

LangTextCollection colLangText;

bool LangTextCollection::TryGetText(const QString& key, QString& text) const {
    // With no source the collection is never searched, and text stays untouched.
    return source_ != TextSource::None && texts_.TryGetText(key, text);
}

QString LangTextCollection::KeyOf(int number) { return QStringLiteral("x") + QString::number(number); }

void LangTextCollection::Replace(TextCollection texts, TextSource source) {
    texts_ = std::move(texts);
    source_ = source;
}

void ResetTextsState() {
    colLangText.texts_ = TextCollection();
    colLangText.source_ = TextSource::None;
}
