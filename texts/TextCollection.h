// The keyed texts of the user interface. Every translated caption, tooltip,
// tab and menu text is looked up by its key, the letter "x" and the text's
// number ("x42"). Keys compare without regard to letter case.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// A keyed collection of texts that keeps the order in which they were added.
class TextCollection {
public:
    struct Entry {
        QString Key;   // as it was added
        QString Text;  // any text, also empty
    };

    // Adds text under key; false (and nothing added) when the key is already
    // there, in any letter case.
    bool Add(const QString& key, const QString& text);

    // The text stored under key, in any letter case. False, with text left
    // as it was, when the key is not there: the caller's control then keeps
    // its own text.
    bool TryGetText(const QString& key, QString& text) const;

    bool Contains(const QString& key) const;
    qsizetype Count() const { return entries_.size(); }
    // The texts in the order they were added.
    const QList<Entry>& Entries() const { return entries_; }

private:
    QList<Entry> entries_;
    QHash<QString, qsizetype> indexByFoldedKey_;
};

// Where the current texts came from. Before a language is first applied
// there are none, and every lookup fails.
enum class TextSource { None, BuiltInEnglish, LanguagePack };

// The program's current texts, `colLangText`. Applying a language replaces
// them as a whole; nothing edits them in place.
class LangTextCollection {
public:
    TextSource Source() const { return source_; }
    // The lookup every control uses: false when there is no collection yet
    // or the key is missing, and then text is left unchanged.
    bool TryGetText(const QString& key, QString& text) const;
    // The key for text number n: "x" and n in decimal.
    static QString KeyOf(int number);
    bool TryGetText(int number, QString& text) const { return TryGetText(KeyOf(number), text); }
    const TextCollection& Texts() const { return texts_; }

    void Replace(TextCollection texts, TextSource source);

private:
    friend void ResetTextsState();
    TextSource source_ = TextSource::None;
    TextCollection texts_;
};

extern LangTextCollection colLangText;

// Back to the state before any language was applied (for tests).
void ResetTextsState();
