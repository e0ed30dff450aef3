// Single-byte texts of the image files and of files written on the original
// Windows system. Image-header bytes are Windows-1252. Text files we read are
// taken as UTF-8 when they are valid UTF-8; else they were written on a
// Windows machine in its code page, which a charset detector picks among
// the single-byte Windows code pages below, Windows-1252 when it cannot tell.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace AnsiText {

enum class CodePage {
    Windows1250,  // Central European Latin (Serbian, Croatian, Czech, Polish, ...)
    Windows1251,  // Cyrillic
    Windows1252,  // Western European
};

// Decodes Windows-1252 bytes (the five undefined codes map to the C1 controls
// of the same value, so nothing is lost).
QString FromWindows1252(std::string_view bytes);

// Decodes bytes in the given code page (undefined codes as above).
QString FromCodePage(std::string_view bytes, CodePage page);

// The code page that bytes which are not UTF-8 were most likely written in;
// Windows-1252 when the detector names none of the three or nothing at all.
// Short texts give the detector little to go on: one line of a few words
// with its own letters is usually enough.
CodePage DetectCodePage(std::string_view bytes);

// How a whole file's texts are decoded, decided once from all its bytes:
// UTF-8 when the file is valid UTF-8, else the detected code page. Files
// whose texts are items among numbers (".lqm", ".fav") decode each item
// with the choice made for the whole file.
class FileText {
public:
    explicit FileText(std::string_view wholeFile);
    QString Decode(std::string_view part) const;
    bool IsUtf8() const { return !page_; }

private:
    std::optional<CodePage> page_;  // none: UTF-8
};

// A whole file's bytes as text, decided as FileText does.
QString FromFileBytes(const QByteArray& bytes);

// Encodes as Windows-1252 (the inverse of FromWindows1252); nullopt when a
// character has no byte there.
std::optional<std::string> ToWindows1252(const QString& text);

}  // namespace AnsiText
