#include "texts/LanguagePack.h"

#include "platform/AnsiText.h"
#include "platform/RegularFile.h"

#include <QStringView>

#include <utility>

const QString kInvalidPackMessage = QStringLiteral(
    "Language file format is not valid!\n"
    "Probably old language file format.\n"
    "Check for new language files.");

namespace {

const QString kSeparator = QStringLiteral("::");

// Splits text into lines at CR LF, a lone CR or a lone LF. A line break at
// the very end does not start another line.
QList<QStringView> SplitLines(QStringView text) {
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.sliced(start, i - start));
        // A CR followed by an LF counts as one break, because i skips the LF. So "a\r\nb" gives
        // the two lines "a" and "b", not an empty line between them.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    // Text after the last break becomes the final line. A trailing break adds nothing, so "a\n"
    // gives one line and "a\n\n" gives "a" and "".
    if (start < text.size()) lines.append(text.sliced(start));
    return lines;
}

// Reads the whole file at path; the outcome says why not when it cannot.
PackOutcome ReadPackBytes(const QString& path, QByteArray& bytes) {
    RegularFile::Contents file = RegularFile::Read(path, kMaxPackBytes);
    // Each RegularFile outcome maps to its own PackOutcome. The bytes are moved out only when the
    // read succeeded.
    switch (file.outcome) {
        case RegularFile::Outcome::Read: break;
        case RegularFile::Outcome::Missing: return PackOutcome::Missing;
        case RegularFile::Outcome::NotRegular: return PackOutcome::NotRegularFile;
        case RegularFile::Outcome::TooLarge: return PackOutcome::TooLarge;
        case RegularFile::Outcome::ReadError: return PackOutcome::Unreadable;
    }
    bytes = std::move(file.bytes);
    return PackOutcome::Loaded;
}

}  // namespace

PackResult ParseLanguagePack(const QByteArray& bytes) {
    PackResult result;
    if (bytes.isEmpty()) {
        result.Outcome = PackOutcome::Empty;
        return result;
    }
    const QString text = AnsiText::FromFileBytes(bytes);
    const QList<QStringView> lines = SplitLines(text);
    result.Line = 1;
    if (lines.isEmpty() || !lines.front().contains(QLatin1String(kPackMarker))) {
        result.Outcome = PackOutcome::MissingMarker;
        return result;
    }
    TextCollection texts;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        // Comment lines are dropped before the separator is searched for, so "#1::x" adds no text.
        if (line.startsWith(u'#')) continue;
        const qsizetype separator = line.indexOf(kSeparator);
        if (separator < 0) continue;
        // Line always holds the last keyed line, so either failure below reports the line that
        // caused it.
        result.Line = static_cast<int>(i + 1);
        // The separator index is 0-based. An index of 32766 is position 32767 and is accepted; an
        // index of 32767 is position 32768 and fails.
        if (separator + 1 > kMaxSeparatorPosition) {
            result.Outcome = PackOutcome::SeparatorTooFar;
            return result;
        }
        // Only the first "::" splits the line. "12::Open::file" gives the key "x12" with the text
        // "Open::file".
        const QString key = QStringLiteral("x").append(line.first(separator));
        // Add reports false for a key it already holds, and the parse stops at that line with no
        // texts kept.
        if (!texts.Add(key, line.sliced(separator + kSeparator.size()).toString())) {
            result.Outcome = PackOutcome::RepeatedKey;
            return result;
        }
    }
    result.Outcome = PackOutcome::Loaded;
    // Line is reset on success, so a nonzero Line always points at a failure.
    result.Line = 0;
    result.Texts = std::move(texts);
    return result;
}

PackResult ReadLanguagePack(const QString& path) {
    QByteArray bytes;
    const PackOutcome read = ReadPackBytes(path, bytes);
    if (read != PackOutcome::Loaded) {
        PackResult result;
        result.Outcome = read;
        return result;
    }
    return ParseLanguagePack(bytes);
}

// Missing, not regular, too large, unreadable, empty and SeparatorTooFar packs fall back to
// English without this message.
bool ShowsInvalidPackMessage(PackOutcome outcome) {
    return outcome == PackOutcome::MissingMarker || outcome == PackOutcome::RepeatedKey;
}

QByteArray LanguagePackBytes(const TextCollection& texts) {
    QString pack = QLatin1String(kPackMarker) + QStringLiteral("\r\n");
    for (const TextCollection::Entry& entry : texts.Entries()) {
        if (!entry.Key.startsWith(u'x')) continue;
        pack += entry.Key.mid(1) + kSeparator + entry.Text + QStringLiteral("\r\n");
    }
    // The output is UTF-8 whatever encoding the texts came from. Keys without a leading "x" cannot
    // be written as N and are skipped above.
    return pack.toUtf8();
}
