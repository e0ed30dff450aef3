// Number helpers shared by the whole program. Plain C++, locale-free.
//
// - Conversions of fractions to integers go to the nearest integer with an
//   exact half going to the even neighbour (RoundHalfEven), never qRound.
// - Numbers read from texts take the text's leading number ("." as decimal
//   point); a text without a number reads as 0 (LeadingNumber).
// - Values narrowed to 16 or 32 bits saturate, and a non-finite value never
//   reaches an integer cast.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Numbers {

// Nearest integer, ties to even (the default floating-point rounding mode).
double RoundHalfEven(double value);

// Largest integer not above value (the "Int" of a number), as a double.
double Floor(double value);

// Narrowing that clamps to the target range; NaN gives 0.
int16_t SaturateToInt16(double value);
int32_t SaturateToInt32(double value);

// Nearest integer (ties to even), saturated to 16 bits.
inline int16_t RoundToInt16(double value) { return SaturateToInt16(RoundHalfEven(value)); }
inline int32_t RoundToInt32(double value) { return SaturateToInt32(RoundHalfEven(value)); }

// The leading number of a text: leading blanks and tabs are skipped, then an
// optional sign, digits with an optional "." fraction and an optional
// exponent. Anything that is not such a number reads as 0. Never throws.
double LeadingNumber(std::string_view text);

// The whole text as a finite number (blanks around it allowed); nullopt when
// the text is anything else.
std::optional<double> ParseDouble(std::string_view text);

// Shortest round-trip decimal text with "." ("0.5", "12000", "-3.25").
std::string FormatDouble(double value);

// The display pattern "#.0": one decimal, halves away from zero, no leading
// zero before the separator (0.46 -> ".5", 0 -> ".0", -1.25 -> "-1.3"), no
// grouping, and the given decimal separator.
std::string FormatHashDot0(double value, char decimalSeparator = '.');

// The display pattern "0.00": at least one digit before the separator and
// exactly two after it, rounded the same way as "#.0" (1.005 -> "1.01",
// -3 -> "-3.00", -0.004 -> "0.00"), no grouping, the given separator.
std::string FormatZeroDot00(double value, char decimalSeparator = '.');

}  // namespace Numbers
