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
