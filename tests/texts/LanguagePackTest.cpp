/*
 * Tests the pack format at byte level: ParseLanguagePack turns raw bytes into a PackResult holding
 * an outcome, the texts in file order and, on failure, the line that failed. A table of cases
 * covers line ends, where the marker may sit, comments, keys, separator position, repeated keys
 * and text decoding. Two further tests pin which outcomes bring the invalid-pack message, and
 * check that LanguagePackBytes writes the built-in texts as a pack that parses back unchanged.
 */
#include "texts/BuiltInEnglish.h"
#include "texts/LanguagePack.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const QByteArray kMarker(kPackMarker);

using Texts = std::vector<std::pair<QString, QString>>;

Texts EntriesOf(const TextCollection& collection) {
    Texts entries;
    for (const TextCollection::Entry& entry : collection.Entries()) entries.emplace_back(entry.Key, entry.Text);
    return entries;
}

struct ParseCase {
    const char* name;
    QByteArray bytes;
    PackOutcome outcome;
    Texts texts;  // every text of a loaded pack, in file order
    int line = 0; // the line that failed
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A line whose first "::" starts at the given 1-based character position.
QByteArray SeparatorAt(qsizetype position) { return QByteArray(position - 1, '7') + "::far"; }

// The explicit length 8 in the zero-byte case keeps the bytes after the embedded zero, which a
// plain C string would cut off.
std::vector<ParseCase> ParseCases() {
    // The key read from SeparatorAt(32767): 32766 sevens, ending just before the last allowed
    // separator position.
    const QString at32767 = QString(32766, u'7');
    return {
        {"CR LF lines", kMarker + "\r\n5::Load\r\n6::Study\r\n", PackOutcome::Loaded,
         {{"x5", "Load"}, {"x6", "Study"}}},
        {"lone CR lines, last one unended", kMarker + "\r5::a\r6::b", PackOutcome::Loaded, {{"x5", "a"}, {"x6", "b"}}},
        {"lone LF lines", kMarker + "\n5::a\n6::b\n", PackOutcome::Loaded, {{"x5", "a"}, {"x6", "b"}}},
        {"mixed line ends, LF CR is two breaks", kMarker + "\r\n5::a\n6::b\r7::c\n\r8::d", PackOutcome::Loaded,
         {{"x5", "a"}, {"x6", "b"}, {"x7", "c"}, {"x8", "d"}}},
        {"marker anywhere in line 1, line 1 is no text", "v2 " + kMarker + " 5::one\r\n6::two", PackOutcome::Loaded,
         {{"x6", "two"}}},
        {"marker behind a UTF-8 byte order mark", "\xEF\xBB\xBF" + kMarker + "\r\n5::a", PackOutcome::Loaded,
         {{"x5", "a"}}},
        {"marker alone", kMarker, PackOutcome::Loaded, {}},
        {"marker in the wrong case", "# do not change this line !!! #recordid:2145#\r\n5::a",
         PackOutcome::MissingMarker, {}, 1},
        {"marker short of its last character", "# Do not change this line !!! #RecordID:2145\r\n5::a",
         PackOutcome::MissingMarker, {}, 1},
        {"marker on line 2", "Vantorel texts\r\n" + kMarker + "\r\n5::a", PackOutcome::MissingMarker, {}, 1},
        {"empty line 1", "\r\n" + kMarker + "\r\n5::a", PackOutcome::MissingMarker, {}, 1},
        {"comments, only at the first character", kMarker + "\r\n#5::a\r\n # 6::b\r\n##\r\n7::c",
         PackOutcome::Loaded, {{"x # 6", "b"}, {"x7", "c"}}},
        {"lines without :: are ignored", kMarker + "\r\n\r\nfree text\r\n5:a\r\n5 : : b\r\n6::b",
         PackOutcome::Loaded, {{"x6", "b"}}},
        {":: inside the text", kMarker + "\r\n5::a::b\r\n6:::c\r\n7::::", PackOutcome::Loaded,
         {{"x5", "a::b"}, {"x6", ":c"}, {"x7", "::"}}},
        {"empty texts and untrimmed blanks", kMarker + "\r\n5::\r\n6::  b  \r\n7::\t", PackOutcome::Loaded,
         {{"x5", ""}, {"x6", "  b  "}, {"x7", "\t"}}},
        {"keys taken exactly as written", kMarker + "\r\n05::a\r\n 5::b\r\n5 ::c\r\n9999::d\r\n::e\r\nabc::f",
         PackOutcome::Loaded,
         {{"x05", "a"}, {"x 5", "b"}, {"x5 ", "c"}, {"x9999", "d"}, {"x", "e"}, {"xabc", "f"}}},
        {"a repeated key", kMarker + "\r\n5::a\r\n6::b\r\n5::c", PackOutcome::RepeatedKey, {}, 4},
        {"a repeated key in another case", kMarker + "\r\nabc::a\r\nABC::b", PackOutcome::RepeatedKey, {}, 3},
        {"a repeated key whose second text is empty", kMarker + "\n5::a\n5::", PackOutcome::RepeatedKey, {}, 3},
        {":: at character 32767", kMarker + "\r\n" + SeparatorAt(32767) + "\r\n5::a", PackOutcome::Loaded,
         {{QStringLiteral("x") + at32767, "far"}, {"x5", "a"}}},
        {":: at character 32768", kMarker + "\r\n5::a\r\n" + SeparatorAt(32768), PackOutcome::SeparatorTooFar, {}, 3},
        {"a far :: on a comment line", kMarker + "\r\n#" + SeparatorAt(40000).mid(1), PackOutcome::Loaded, {}},
        {"empty file", "", PackOutcome::Empty, {}},
        {"valid UTF-8", kMarker + "\r\n5::U\xC4\x8Ditaj \xC5\xA1\r\n6::\xE2\x82\xAC", PackOutcome::Loaded,
         {{"x5", U("Učitaj š")}, {"x6", U("€")}}},
        {"not UTF-8: the whole file is Windows-1252", kMarker + "\r\n5::caf\xE9\r\n6::\x80 \xC3\xA9\r\n7::\x9A",
         PackOutcome::Loaded, {{"x5", U("café")}, {"x6", U("€ Ã©")}, {"x7", U("š")}}},
        {"zero bytes are characters", kMarker + QByteArray("\r\n5::a\0b", 8), PackOutcome::Loaded,
         {{"x5", QString::fromUtf16(u"a\0b", 3)}}},
    };
}

TEST(LanguagePack, ParsesEveryCaseAsTheFormatSays) {
    for (const ParseCase& c : ParseCases()) {
        // Outcome, texts and failing line are checked together, so a failed parse must also leave
        // its texts empty.
        const PackResult result = ParseLanguagePack(c.bytes);
        EXPECT_EQ(result.Outcome, c.outcome) << c.name;
        EXPECT_EQ(EntriesOf(result.Texts), c.texts) << c.name;
        EXPECT_EQ(result.Line, c.line) << c.name;
    }
}

TEST(LanguagePack, OnlyABadMarkerOrARepeatedKeyIsReportedAsInvalid) {
    for (const PackOutcome outcome :
         {PackOutcome::Loaded, PackOutcome::Missing, PackOutcome::NotRegularFile, PackOutcome::TooLarge,
          PackOutcome::Unreadable, PackOutcome::Empty, PackOutcome::SeparatorTooFar}) {
        // Missing, unreadable, oversized, empty and far-separator packs fail silently; only the
        // two failures that suggest another format bring the message.
        EXPECT_FALSE(ShowsInvalidPackMessage(outcome)) << static_cast<int>(outcome);
    }
    EXPECT_TRUE(ShowsInvalidPackMessage(PackOutcome::MissingMarker));
    EXPECT_TRUE(ShowsInvalidPackMessage(PackOutcome::RepeatedKey));
    EXPECT_EQ(kInvalidPackMessage, QStringLiteral("Language file format is not valid!\n"
                                                  "Probably old language file format.\n"
                                                  "Check for new language files."));
}

TEST(LanguagePack, TemplateOfTheBuiltInTextsReadsBackAsTheSameTexts) {
    const TextCollection english = BuiltInEnglishTexts();
    // Writes the built-in English texts as a pack: the marker line, then number::text lines with
    // CRLF ends.
    const QByteArray pack = LanguagePackBytes(english);
    EXPECT_TRUE(pack.startsWith(kMarker + "\r\n1::Prev Image\r\n2::Next Image\r\n"));
    EXPECT_TRUE(pack.endsWith("\r\n844::Study\r\n"));
    const PackResult read = ParseLanguagePack(pack);
    ASSERT_EQ(read.Outcome, PackOutcome::Loaded);
    // Parsing the written pack gives back every key and text in the same order.
    EXPECT_EQ(EntriesOf(read.Texts), EntriesOf(english));
}

}  // namespace
