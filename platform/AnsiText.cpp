/*
 * Turns single-byte text into QString and back through 128-entry tables for the high half of each
 * code page. The bytes below 0x80 are taken as ASCII. DetectCodePage asks uchardet for a charset
 * name and maps it onto one of the three Windows pages. FileText makes that choice once, from a
 * whole file, so that every piece cut from the file is decoded the same way.
 */
#include "platform/AnsiText.h"

#include "platform/CodePageTables.h"

#include <QByteArrayView>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <iterator>
#include <memory>

namespace AnsiText {

namespace {

// Windows-1252 and any value the switch does not list fall through to the Windows-1252 table.
const char16_t* TableOf(CodePage page) {
    switch (page) {
        case CodePage::Windows1250: return Tables::kWindows1250;
        case CodePage::Windows1251: return Tables::kWindows1251;
        case CodePage::Windows1252: break;
    }
    return Tables::kWindows1252;
}

// The detector's names mapped to the Windows code page that writes the same
// languages: the detector often names the ISO sibling of a Windows code page
// (ISO-8859-2 for a Windows-1250 Serbian note), and every file we read this
// way was written on Windows. The names are compared in capitals.
struct DetectedName {
    const char* name;
    CodePage page;
};
// Names the detector gives that are not listed here fall back to Windows-1252 in DetectCodePage.
constexpr DetectedName kDetectedNames[] = {
    {"WINDOWS-1250", CodePage::Windows1250}, {"ISO-8859-2", CodePage::Windows1250},
    {"IBM852", CodePage::Windows1250},       {"MAC-CENTRALEUROPE", CodePage::Windows1250},
    {"WINDOWS-1251", CodePage::Windows1251}, {"ISO-8859-5", CodePage::Windows1251},
    {"KOI8-R", CodePage::Windows1251},       {"KOI8-U", CodePage::Windows1251},
    {"IBM855", CodePage::Windows1251},       {"IBM866", CodePage::Windows1251},
    {"MAC-CYRILLIC", CodePage::Windows1251},
};

using Detector = std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)>;

}  // namespace

QString FromCodePage(std::string_view bytes, CodePage page) {
    const char16_t* const high = TableOf(page);
    // The text has one UTF-16 unit per byte, so the loop below fills every unit the constructor
    // left uninitialized.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    // A byte of 0x80 or above indexes the table from 0, so 0xC8 reads high[0x48]; b - 0x80 stays
    // within 0 to 127.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = b < 0x80 ? char16_t{b} : high[b - 0x80];
    }
    return text;
}

QString FromWindows1252(std::string_view bytes) { return FromCodePage(bytes, CodePage::Windows1252); }

CodePage DetectCodePage(std::string_view bytes) {
    Detector detector(uchardet_new(), &uchardet_delete);
    // A detector that cannot be made, or that rejects the data, gives the Western page instead of
    // a guess.
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0) {
        return CodePage::Windows1252;
    }
    uchardet_data_end(detector.get());
    // The name is upper-cased before the comparison, because the table holds its names in
    // capitals.
    const QByteArray name = QByteArray(uchardet_get_charset(detector.get())).toUpper();
    for (const DetectedName& known : kDetectedNames) {
        if (name == known.name) return known.page;
    }
    return CodePage::Windows1252;
}

FileText::FileText(std::string_view wholeFile) {
    // Valid UTF-8 leaves page_ empty, and Decode then reads every part as UTF-8.
    if (!QByteArrayView(wholeFile.data(), static_cast<qsizetype>(wholeFile.size())).isValidUtf8()) {
        page_ = DetectCodePage(wholeFile);
    }
}

QString FileText::Decode(std::string_view part) const {
    if (page_) return FromCodePage(part, *page_);
    return QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
}

QString FromFileBytes(const QByteArray& bytes) {
    const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
    return FileText(view).Decode(view);
}

std::optional<std::string> ToWindows1252(const QString& text) {
    const char16_t* const high = Tables::kWindows1252;
    std::string bytes;
    // One byte per UTF-16 unit is reserved, which is the exact size when every character encodes.
    bytes.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
            continue;
        }
        // The table is searched linearly and the first match gives the byte, so a unit found at
        // index 0x20 becomes byte 0xA0.
        const char16_t* const found = std::find(high, high + 128, code);
        // One unmappable unit fails the whole text instead of dropping or replacing that
        // character.
        if (found == high + 128) return std::nullopt;
        bytes.push_back(static_cast<char>(0x80 + (found - high)));
    }
    return bytes;
}

}  // namespace AnsiText
