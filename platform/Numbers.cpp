/*
 * Converts between doubles, integers and locale-free text: rounding, saturating narrowing, reading
 * and formatting. Both readers measure the number with NumberLength and convert that prefix with
 * ParseNumberPrefix, so they accept the same syntax. LeadingNumber ignores what follows and maps
 * failure to 0, while ParseDouble needs the number to fill the trimmed text and be finite and
 * unsaturated.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Numbers {

// Under the default rounding mode ties go to even: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) { return std::nearbyint(value); }

double Floor(double value) { return std::floor(value); }

int16_t SaturateToInt16(double value) {
    if (std::isnan(value)) return 0;
    // These comparisons also catch infinities; values in between truncate toward zero in the cast,
    // so -1.9 gives -1.
    if (value <= -32768.0) return -32768;
    if (value >= 32767.0) return 32767;
    return static_cast<int16_t>(value);
}

int32_t SaturateToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number that starts at text[0] (sign, digits, fraction,
// exponent), or 0 when there is none.
size_t NumberLength(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) { ++i; ++digits; }
    }
    // Digits count on both sides of the point, so "." and "-." are no number while ".5" and "5."
    // are.
    if (digits == 0) return 0;
    // An exponent is taken only when a digit follows its optional sign: in "1e+" the number ends
    // before the 'e', length 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

std::optional<double> ParseNumberPrefix(std::string_view text, size_t length) {
    std::string_view number = text.substr(0, length);
    // std::from_chars does not accept a leading '+', so it is dropped here; a '-' stays.
    if (!number.empty() && number[0] == '+') number.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: keep the sign, saturate.
        const bool negative = !number.empty() && number[0] == '-';
        // A text containing "e-" is taken as underflow to a signed zero, any other as overflow:
        // "1e400" gives the largest double, "-1e-400" gives -0.0.
        const bool tiny = number.find_first_of("eE") != std::string_view::npos &&
                          number.find("e-") != std::string_view::npos;
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    }
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    const size_t length = NumberLength(text);
    if (length == 0) return 0;
    return ParseNumberPrefix(text, length).value_or(0);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = TrimBlanks(text);
    const size_t length = NumberLength(text);
    // The number must cover the whole trimmed text: "12 x" measures 2 of 4 characters and gives
    // nullopt.
    if (length == 0 || length != text.size()) return std::nullopt;
    const std::optional<double> value = ParseNumberPrefix(text, length);
    // Saturated results are refused too, so "1e400" gives nullopt rather than the largest double.
    if (!value || !std::isfinite(*value) || std::fabs(*value) == std::numeric_limits<double>::max()) {
        return std::nullopt;
    }
    return value;
}

std::string FormatDouble(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

// A fixed number of decimals, rounded on the decimal digits the user would
// read (the shortest text that gives the value back), halves away from zero:
// 0.25 gives .3 and 1.15 gives 1.2 with one decimal, where printf would give
// 0.2 and 1.1. No grouping; a value that rounds to zero has no sign.
std::string FormatDecimals(double value, int decimals, bool leadingZero, char decimalSeparator) {
    std::string digits(static_cast<size_t>(decimals), '0');
    std::string whole = "0";
    // Non-finite values print as zero with the kept decimals, e.g. ".0"; an infinity loses its
    // sign because the result counts as zero.
    if (std::isfinite(value)) {
        char buffer[400];
        const auto printed = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                           std::chars_format::fixed);
        const std::string_view exact(buffer, printed.ptr - buffer);
        const size_t dot = exact.find('.');
        whole = std::string(exact.substr(0, dot));
        const std::string_view fraction = dot == std::string_view::npos ? std::string_view() : exact.substr(dot + 1);
        for (size_t i = 0; i < digits.size() && i < fraction.size(); ++i) digits[i] = fraction[i];
        // With one decimal, 1.15 has fraction "15", so its dropped digit '5' rounds up to 1.2.
        const bool roundUp = fraction.size() > digits.size() && fraction[digits.size()] >= '5';
        if (roundUp) {
            // Carry through the kept decimals, then through the whole part.
            std::string number = whole + digits;
            // Trailing 9s turn to 0 and may add a digit: 9.96 with one decimal gives "99", then
            // "00", then "100", so whole "10" and digits "0".
            int i = static_cast<int>(number.size()) - 1;
            while (i >= 0 && number[i] == '9') number[i--] = '0';
            if (i < 0) number.insert(number.begin(), '1');
            else ++number[i];
            whole = number.substr(0, number.size() - digits.size());
            digits = number.substr(number.size() - digits.size());
        }
    }
    // Zero is judged on the rounded digits, so a negative value that rounds away entirely gets no
    // minus sign.
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      digits.find_first_not_of('0') == std::string::npos;
    if (whole == "0" && !leadingZero) whole.clear();
    std::string out;
    if (value < 0 && !zero) out += '-';
    out += whole;
    if (!digits.empty()) {
        out += decimalSeparator;
        out += digits;
    }
    return out;
}

}  // namespace

std::string FormatHashDot0(double value, char decimalSeparator) {
    return FormatDecimals(value, 1, false, decimalSeparator);
}

std::string FormatZeroDot00(double value, char decimalSeparator) {
    return FormatDecimals(value, 2, true, decimalSeparator);
}

}  // namespace Numbers
