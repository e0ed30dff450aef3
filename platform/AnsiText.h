// Single-byte texts of the image files and of files written on the original
// Windows system. Image-header bytes are Windows-1252; text files we read are
// taken as UTF-8 when they are valid UTF-8, else as Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace AnsiText {

// Decodes Windows-1252 bytes (the five undefined codes map to the C1 controls
// of the same value, so nothing is lost).
QString FromWindows1252(std::string_view bytes);

// UTF-8 when the bytes are valid UTF-8, Windows-1252 otherwise.
QString FromFileBytes(const QByteArray& bytes);

// Encodes as Windows-1252 (the inverse of FromWindows1252); nullopt when a
// character has no byte there.
std::optional<std::string> ToWindows1252(const QString& text);

}  // namespace AnsiText
