/*
 * Checks the built-in English table against an independent tab-separated copy, row for row and
 * byte for byte. It also checks that its keys stay unique regardless of letter case and that
 * BuiltInEnglishTexts keeps the table order. Further tests fix TextCollection's rules: keys match
 * regardless of case, including non-ASCII letters, Add rejects a duplicate, and a failed lookup
 * leaves the caller's text unchanged. The last test drives the global colLangText through its
 * three sources, resetting the shared state before and after.
 */
#include "texts/BuiltInEnglish.h"
#include "texts/TextCollection.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

// One line of the fixture file: the key before the tab and the text after it.
struct Row {
    QString key;
    QString text;
};

// The built-in table as copied from the design on its own into a data file:
// one row per line, key and text separated by a tab.
QList<Row> DesignedTable() {
    // TEXTS_TEST_DATA is a build macro for the fixture folder. An unreadable file returns an empty
    // list, which the 122-row assertion then reports.
    QFile file(QStringLiteral(TEXTS_TEST_DATA "/BuiltInEnglish.tsv"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Row> rows;
    // Splits on LF only and skips empty pieces, so a final newline adds no row. Bytes are read as
    // Latin-1, matching the char texts of the table.
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty()) continue;
        const qsizetype tab = line.indexOf('\t');
        rows.append({QString::fromLatin1(line.left(tab)), QString::fromLatin1(line.mid(tab + 1))});
    }
    return rows;
}

TEST(BuiltInEnglish, TableIsTheDesignedOneRowForRowInOrder) {
    const QList<Row> designed = DesignedTable();
    // The fixture must hold exactly 122 rows before rows are compared, so a truncated file is
    // reported as such rather than as many mismatches.
    ASSERT_EQ(designed.size(), 122) << "fixture unreadable or incomplete";
    const std::span<const BuiltInText> table = BuiltInEnglishTable();
    ASSERT_EQ(table.size(), static_cast<size_t>(designed.size()));
    for (qsizetype i = 0; i < designed.size(); ++i) {
        const BuiltInText& row = table[static_cast<size_t>(i)];
        EXPECT_EQ(QString::fromLatin1(row.Key), designed[i].key) << "row " << i;
        // Byte for byte: the oddities (a missing blank, a misspelling, the
        // access-key ampersands) are part of the texts.
        EXPECT_EQ(QByteArray(row.Text), designed[i].text.toLatin1()) << "row " << i << " " << row.Key;
    }
}

TEST(BuiltInEnglish, NoKeyOccursTwiceInAnyLetterCase) {
    QSet<QString> seen;
    for (const BuiltInText& row : BuiltInEnglishTable()) {
        // Keys are lowercased before insertion, so "x5" and "X5" count as the same key.
        const QString key = QString::fromLatin1(row.Key).toLower();
        EXPECT_FALSE(seen.contains(key)) << row.Key;
        seen.insert(key);
    }
}

TEST(BuiltInEnglish, CollectionHoldsEveryRowInTableOrder) {
    const TextCollection texts = BuiltInEnglishTexts();
    const std::span<const BuiltInText> table = BuiltInEnglishTable();
    // Entries() must keep insertion order, because index i is compared with table row i.
    ASSERT_EQ(texts.Count(), static_cast<qsizetype>(table.size()));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(texts.Entries()[static_cast<qsizetype>(i)].Key, QLatin1String(table[i].Key));
        EXPECT_EQ(texts.Entries()[static_cast<qsizetype>(i)].Text, QLatin1String(table[i].Text));
    }
}

TEST(TextCollection, KeysCompareIgnoringCaseAndAFailedLookupLeavesTheTextAlone) {
    TextCollection texts;
    EXPECT_TRUE(texts.Add(QStringLiteral("x5"), QStringLiteral("Load Patient")));
    EXPECT_TRUE(texts.Add(QStringLiteral("x6"), QString()));
    // "xÄb" and "xäB" show that case folding covers non-ASCII letters, not only A to Z. The two
    // rejected Adds leave the count at 3.
    EXPECT_TRUE(texts.Add(QStringLiteral("xÄb"), QStringLiteral("umlaut")));
    EXPECT_FALSE(texts.Add(QStringLiteral("X5"), QStringLiteral("again")));
    EXPECT_FALSE(texts.Add(QStringLiteral("xäB"), QStringLiteral("again")));
    EXPECT_EQ(texts.Count(), 3);

    QString text = QStringLiteral("design text");
    EXPECT_TRUE(texts.TryGetText(QStringLiteral("X5"), text));
    EXPECT_EQ(text, QStringLiteral("Load Patient"));
    // A found empty text replaces the control's text.
    EXPECT_TRUE(texts.TryGetText(QStringLiteral("x6"), text));
    EXPECT_TRUE(text.isEmpty());

    text = QStringLiteral("design text");
    // Near misses fail: a wrong number, a leading zero, a missing "x", an inner blank and the
    // empty key. Each must leave "design text" in place.
    for (const char* missing : {"x7", "x05", "5", "x 5", ""}) {
        EXPECT_FALSE(texts.TryGetText(QString::fromLatin1(missing), text)) << missing;
        EXPECT_EQ(text, QStringLiteral("design text")) << missing;
    }
}

TEST(LangTextCollection, HasThreeStatesAndIsReplacedAsAWhole) {
    ResetTextsState();
    QString text = QStringLiteral("design");
    // Before anything is loaded the source is None and every lookup fails.
    EXPECT_EQ(colLangText.Source(), TextSource::None);
    EXPECT_FALSE(colLangText.TryGetText(5, text));
    EXPECT_EQ(text, QStringLiteral("design"));

    // Replace installs a whole collection together with the source it came from.
    colLangText.Replace(BuiltInEnglishTexts(), TextSource::BuiltInEnglish);
    EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
    EXPECT_TRUE(colLangText.TryGetText(33, text));
    EXPECT_EQ(text, QStringLiteral("EnlargeImage"));

    TextCollection partial;
    partial.Add(QStringLiteral("x33"), QStringLiteral("Vergrößern"));
    // After replacing with a one-entry collection, built-in keys such as the one for 5 are gone.
    // Nothing is merged with the earlier texts.
    colLangText.Replace(partial, TextSource::LanguagePack);
    EXPECT_EQ(colLangText.Source(), TextSource::LanguagePack);
    EXPECT_TRUE(colLangText.TryGetText(QStringLiteral("X33"), text));
    EXPECT_EQ(text, QStringLiteral("Vergrößern"));
    // Nothing of the earlier texts stays in the collection.
    text = QStringLiteral("kept");
    EXPECT_FALSE(colLangText.TryGetText(5, text));
    EXPECT_EQ(text, QStringLiteral("kept"));
    ResetTextsState();
}

}  // namespace
