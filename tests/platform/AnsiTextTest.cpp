#include "platform/AnsiText.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, Windows1252MapsTheHighControlsToTheirCharacters) {
    EXPECT_EQ(AnsiText::FromWindows1252("\x80 \x8A\x9A \x93x\x94"), QString::fromUtf8("€ Šš “x”"));
    EXPECT_EQ(AnsiText::FromWindows1252("\xC4\xE9\xFF"), QString::fromUtf8("Äéÿ"));
    // The five codes without a character keep their C1 control.
    EXPECT_EQ(AnsiText::FromWindows1252("\x81\x9D"), QString(QChar(0x81)) + QChar(0x9D));
    EXPECT_EQ(AnsiText::FromWindows1252(std::string_view("a\0b", 3)).size(), 3);
}

// Texts as Windows machines of different languages write them: the code
// page is told from the bytes, even for one short line.
TEST(AnsiText, TextThatIsNotUtf8IsReadInTheCodePageItWasWrittenIn) {
    struct Sample {
        const char* utf8;
        QByteArray bytes;
        AnsiText::CodePage page;
    };
    const Sample samples[] = {
        {"Čačak žđ ćĆ", "\xC8" "a\xE8" "ak \x9E\xF0 \xE6\xC6", AnsiText::CodePage::Windows1250},
        {"Pacijent iz Čačka, ždrelo bez promena. Šećer povišen.", "Pacijent iz \xC8" "a\xE8ka, \x9E" "drelo bez promena. \x8A" "e\xE6" "er povi\x9A" "en.", AnsiText::CodePage::Windows1250},
        {"Zażółć gęślą jaźń", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", AnsiText::CodePage::Windows1250},
        {"Пацијент из Чачка, ждрело без промена.", "\xCF\xE0\xF6\xE8\xBC\xE5\xED\xF2 \xE8\xE7 \xD7\xE0\xF7\xEA\xE0, \xE6\xE4\xF0\xE5\xEB\xEE \xE1\xE5\xE7 \xEF\xF0\xEE\xEC\xE5\xED\xE0.", AnsiText::CodePage::Windows1251},
        {"Снимок", "\xD1\xED\xE8\xEC\xEE\xEA", AnsiText::CodePage::Windows1251},
        {"Größe 40 mm, Läsion rechts", "Gr\xF6\xDF" "e 40 mm, L\xE4sion rechts", AnsiText::CodePage::Windows1252},
        {"Très légère lésion à droite", "Tr\xE8s l\xE9g\xE8re l\xE9sion \xE0 droite", AnsiText::CodePage::Windows1252},
    };
    for (const Sample& s : samples) {
        const std::string_view bytes(s.bytes.constData(), static_cast<size_t>(s.bytes.size()));
        EXPECT_EQ(AnsiText::DetectCodePage(bytes), s.page) << s.utf8;
        EXPECT_EQ(AnsiText::FromFileBytes(s.bytes), QString::fromUtf8(s.utf8)) << s.utf8;
    }
}

// Each item of a file decodes with the choice made for the whole file, so
// a short item among numbers reads as the file's other texts do.
TEST(AnsiText, AFilesItemsDecodeWithTheWholeFilesCodePage) {
    const std::string_view file("\x22Pacijent iz \xC8" "a\xE8ka\x22,\x22\x9E" "drelo bez promena\x22,\x22\xF0\x22");
    const AnsiText::FileText decoding(file);
    EXPECT_FALSE(decoding.IsUtf8());
    EXPECT_EQ(decoding.Decode("\xF0"), QString::fromUtf8("đ"));  // "ð" in Windows-1252
    const AnsiText::FileText utf8("\"\xC4\x8C\"");
    EXPECT_TRUE(utf8.IsUtf8());
    EXPECT_EQ(utf8.Decode("\xC4\x8C"), QString::fromUtf8("Č"));
}

TEST(AnsiText, FileBytesAreUtf8WhenValidElseWindows1252) {
    EXPECT_EQ(AnsiText::FromFileBytes(QByteArray("\xC3\xA9t\xC3\xA9")), QString::fromUtf8("été"));
    EXPECT_EQ(AnsiText::FromFileBytes(QByteArray("\xE9t\xE9")), QString::fromUtf8("été"));
    EXPECT_EQ(AnsiText::FromFileBytes(QByteArray("plain")), QStringLiteral("plain"));
    EXPECT_EQ(AnsiText::FromFileBytes(QByteArray()), QString());
}

TEST(AnsiText, EncodesEveryWindows1252CharacterBackToItsByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(AnsiText::ToWindows1252(AnsiText::FromWindows1252(all)), all);
    EXPECT_EQ(AnsiText::ToWindows1252(QString::fromUtf8("€ Été")), std::string("\x80 \xC9t\xE9"));
    EXPECT_FALSE(AnsiText::ToWindows1252(QString::fromUtf8("µm ≥ 5")));  // "≥" has no byte
    EXPECT_FALSE(AnsiText::ToWindows1252(QString(QChar(0x80))));
}

}  // namespace
