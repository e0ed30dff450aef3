/*
 * Turns single values into the file notation and reads them back. NumberText rounds a magnitude to
 * a digit string and a decimal exponent through Rounded, then picks FixedForm or ExponentForm and
 * adds the sign; SingleText and DoubleText differ only in the digit count. WritableText and
 * QuotedText produce text items. The readers trim blanks and tabs, parse numbers through Numbers
 * and check each result against the target type's range.
 */
#include "platform/WriteNotation.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace WriteNotation {

namespace {

// The significant digits (trailing zeros dropped) and the decimal exponent
// of a positive finite magnitude rounded to `significant` digits:
// 12345678 at 7 digits -> "1234568", 7.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// Prints in scientific notation with significant - 1 digits after the point, so 12345678 at 7
// digits prints "1.234568e+07", giving "1234568" and 7; trailing zeros are dropped but one digit
// always stays.
Decimal Rounded(double magnitude, int significant) {
    char buffer[64];
    const auto printed =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<size_t>(printed.ptr - buffer));  // "d.ddde+XX"
    const size_t e = text.find('e');
    Decimal decimal;
    for (const char c : text.substr(0, e)) {
        if (c != '.') decimal.digits.push_back(c);
    }
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
    const std::string_view exponent = text.substr(e + 1);
    // from_chars does not accept a leading '+', so it is skipped before parsing.
    std::from_chars(exponent.data() + (exponent[0] == '+' ? 1 : 0), exponent.data() + exponent.size(),
                    decimal.exponent);
    return decimal;
}

std::string FixedForm(const Decimal& d) {
    // For example, digits "5" at exponent -1 give ".5", "25" at -3 give ".0025", "3" at 2 gives
    // "300", and "125" at 0 gives "1.25".
    const int wholeDigits = d.exponent + 1;
    std::string text;
    if (wholeDigits <= 0) {  // no 0 before the point
        text.append(1, '.').append(static_cast<size_t>(-wholeDigits), '0').append(d.digits);
    } else if (static_cast<int>(d.digits.size()) <= wholeDigits) {
        text.append(d.digits).append(static_cast<size_t>(wholeDigits) - d.digits.size(), '0');
    } else {
        text.append(d.digits, 0, static_cast<size_t>(wholeDigits))
            .append(1, '.')
            .append(d.digits, static_cast<size_t>(wholeDigits));
    }
    return text;
}

// The exponent always has at least two digits: "15" at -7 gives "1.5E-07".
std::string ExponentForm(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text.append(1, '.').append(d.digits, 1);
    text.append(d.exponent < 0 ? "E-" : "E+");
    const int magnitude = std::abs(d.exponent);
    if (magnitude < 10) text.append(1, '0');
    return text.append(std::to_string(magnitude));
}

// Fixed form from 1E-04 up to as many whole digits as the type keeps
// exactly, the exponent form beyond.
std::string NumberText(double value, int significant) {
    // Negative zero equals 0 and is also written as "0".
    if (value == 0 || !std::isfinite(value)) return "0";
    const Decimal decimal = Rounded(std::fabs(value), significant);
    // Rounding can carry into the exponent: 9999999.5 at 7 digits becomes 1 at exponent 7, which
    // is written "1E+07". 1E15 as a double is not below 15, so it is written "1E+15"; .0001 at
    // exponent -4 stays fixed.
    const bool fixed = decimal.exponent >= -4 && decimal.exponent < significant;
    std::string text = value < 0 ? "-" : "";
    return text.append(fixed ? FixedForm(decimal) : ExponentForm(decimal));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string IntegerText(int32_t value) { return std::to_string(value); }

// The float is widened to double, then rounded to 7 digits, so float noise beyond those digits
// does not appear.
std::string SingleText(float value) { return NumberText(value, 7); }

std::string DoubleText(double value) { return NumberText(value, 15); }

std::string BooleanText(bool value) { return value ? "#TRUE#" : "#FALSE#"; }

QString WritableText(const QString& text) {
    const auto needsChange = [](QChar c) { return c == u'\r' || c == u'\n' || c == u'"'; };
    // Text without line breaks or quotes is returned unchanged and is not copied.
    if (std::none_of(text.begin(), text.end(), needsChange)) return text;
    QString written = text;
    // CR LF is replaced first so that it becomes one blank, not two.
    written.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    written.replace(u'\r', u' ');
    written.replace(u'\n', u' ');
    written.replace(u'"', u'\'');
    return written;
}

QString QuotedText(const QString& text) { return u'"' + WritableText(text) + u'"'; }

std::optional<int16_t> ReadInteger(std::string_view item) {
    const std::optional<double> value = Numbers::ParseDouble(item);
    if (!value) return std::nullopt;
    const double whole = Numbers::RoundHalfEven(*value);
    // The range is checked after rounding: 32767.4 gives 32767, but 32767.5 rounds to the even
    // 32768 and is rejected.
    if (whole < std::numeric_limits<int16_t>::min() || whole > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(whole);
}

std::optional<float> ReadSingle(std::string_view item) {
    const std::optional<double> value = Numbers::ParseDouble(item);
    // Magnitudes beyond float's largest value are rejected before the cast, which has no defined
    // result for them.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> ReadDouble(std::string_view item) { return Numbers::ParseDouble(item); }

std::optional<bool> ReadBoolean(std::string_view item) {
    item = Trimmed(item);
    // Only ASCII letters in the item are uppercased, so word must be given in upper case.
    const auto is = [item](std::string_view word) {
        if (item.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            const char c = item[i];
            const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            if (upper != word[i]) return false;
        }
        return true;
    };
    if (is("#TRUE#")) return true;
    if (is("#FALSE#")) return false;
    return std::nullopt;
}

std::optional<std::string_view> ReadQuoted(std::string_view item) {
    item = Trimmed(item);
    if (item.size() < 2 || item.front() != '"') return std::nullopt;
    // The first quote after the opening one must be the last character, so an inner quote or any
    // text after the closing quote fails. A lone '"' is rejected by the size check, and '""'
    // yields an empty view.
    const size_t close = item.find('"', 1);
    if (close != item.size() - 1) return std::nullopt;  // no closing quote, or more after it
    return item.substr(1, close - 1);
}

}  // namespace WriteNotation
