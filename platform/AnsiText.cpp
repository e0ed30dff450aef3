#include "platform/AnsiText.h"

#include <QStringDecoder>

#include <algorithm>
#include <iterator>

namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

namespace AnsiText {

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) text.append(QChar(kHighControls[b - 0x80]));
        else text.append(QChar(static_cast<char16_t>(b)));
    }
    return text;
}

QString FromFileBytes(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return FromWindows1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

std::optional<std::string> ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        const char16_t* const found = std::find(std::begin(kHighControls), std::end(kHighControls), code);
        if (found == std::end(kHighControls)) return std::nullopt;
        bytes.push_back(static_cast<char>(0x80 + (found - std::begin(kHighControls))));
    }
    return bytes;
}

}  // namespace AnsiText
