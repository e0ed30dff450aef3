// Language packs: text files that carry the texts of one language.
//
//   line 1     must contain kPackMarker (letter case as written)
//   "#..."     a comment
//   no "::"    ignored (empty lines too)
//   N::text    the text of key "x" + N; N is taken exactly as written (with
//              a leading zero or blank it names a key no control uses), the
//              text is everything after the first "::", untrimmed, maybe
//              empty.
//
// Lines end with CR LF, a lone CR or a lone LF. The bytes are read as UTF-8
// when they are valid UTF-8, else in the Windows code page they were most
// likely written in (packs written on the original Windows system;
// platform/AnsiText).
#pragma once

#include "texts/TextCollection.h"

#include <QByteArray>
#include <QString>

inline constexpr char kPackMarker[] = "# Do not change this line !!! #RecordID:2145#";

// Packs larger than this are not read.
inline constexpr qint64 kMaxPackBytes = 1024 * 1024;

// The last 1-based character position at which a line's first "::" may
// start: positions were 16-bit numbers in the pack format's original reader.
inline constexpr qsizetype kMaxSeparatorPosition = 32767;

enum class PackOutcome {
    Loaded,
    // The file could not be used; the built-in English texts take over.
    Missing,          // no such file (also one removed after it was listed)
    NotRegularFile,   // a folder, a pipe, a device
    TooLarge,         // more than kMaxPackBytes
    Unreadable,       // it could not be opened or read
    Empty,            // no bytes, so no line 1
    MissingMarker,    // line 1 lacks kPackMarker
    RepeatedKey,      // a key occurs twice (letter case ignored)
    SeparatorTooFar,  // a line's first "::" starts beyond kMaxSeparatorPosition
};

struct PackResult {
    PackOutcome Outcome = PackOutcome::Unreadable;
    TextCollection Texts;  // all texts of the pack when Loaded, else empty
    int Line = 0;          // 1-based line that decided a MissingMarker, RepeatedKey or SeparatorTooFar
};

// Parses a pack's bytes.
PackResult ParseLanguagePack(const QByteArray& bytes);

// Reads and parses the pack at path. Never blocks on a pipe and never reads
// more than kMaxPackBytes + 1 bytes.
PackResult ReadLanguagePack(const QString& path);

// Outcomes the user is told about with kInvalidPackMessage: the file is a
// pack of another format or a broken one, not just absent or unreadable.
bool ShowsInvalidPackMessage(PackOutcome outcome);

// The message shown for them (lines separated by "\n").
extern const QString kInvalidPackMessage;

// The texts written as a pack: the marker line, then one line "N::text" per
// text in the collection's order (N is the key less its "x"), each line
// ended with CR LF, in UTF-8. Keys not starting with "x" are left out.
QByteArray LanguagePackBytes(const TextCollection& texts);
