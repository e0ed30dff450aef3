// The notation of single values in the program's text files (favourites,
// measurements), as the platform's sequential-file writer wrote them and its
// reader took them back. Plain C++, locale-free.
//
//   Integer  decimal digits, "-" when negative: 256, -3
//   Single   at most 7 significant digits, Double at most 15; a whole value
//            has no point (3), a value between -1 and 1 no 0 before the
//            point (.5, -.25), very large or small magnitudes an exponent
//            (1E+20, 1.5E-07)
//   Boolean  #TRUE# or #FALSE#
//   Text     the characters between double quotes ("" is empty); the
//            notation has no escape, so a line break is written as a blank
//            and a double quote as an apostrophe
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace WriteNotation {

std::string IntegerText(int32_t value);
// A value that is not finite is written as 0: no reader takes it back.
std::string SingleText(float value);
std::string DoubleText(double value);
std::string BooleanText(bool value);
// A text as written between its double quotes: each line break (CR LF, CR
// or LF) a blank, each double quote an apostrophe.
QString WritableText(const QString& text);
// The text with its double quotes, as written.
QString QuotedText(const QString& text);

// Reading one value that stands alone (blanks and tabs around it allowed).
// nullopt when the item is not of the kind or outside its type's range:
// numbers must be finite, whole types take a fraction rounded to the
// nearest integer (ties to even).
std::optional<int16_t> ReadInteger(std::string_view item);
std::optional<float> ReadSingle(std::string_view item);
std::optional<double> ReadDouble(std::string_view item);
// #TRUE# or #FALSE#, in any letter case.
std::optional<bool> ReadBoolean(std::string_view item);
// The bytes between the double quotes; nullopt without both quotes or with
// anything but blanks after the closing one.
std::optional<std::string_view> ReadQuoted(std::string_view item);

}  // namespace WriteNotation
