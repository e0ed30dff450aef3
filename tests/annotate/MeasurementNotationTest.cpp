/*
 * Tests the text notation of measurement files without touching the disc. Write turns a brightness
 * pair and shapes into bytes, and SingleText formats one float. Read parses bytes against a window
 * width and reports shapes, brightness and, through ReadEnd, how the read ended. Data comes from
 * FixtureLine with its expected bytes kFixtureFile, or from Record, which swaps single items of
 * one record. Read keeps the shapes before the first record it rejects, but returns brightness
 * only when it took in the whole file.
 */
#include "annotate/MeasurementNotation.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using MeasurementNotation::kMaxShapes;
using MeasurementNotation::ReadEnd;
using MeasurementNotation::Read;
using MeasurementNotation::SingleText;
using MeasurementNotation::Write;

// A line whose X1, X2, Y1 and Y2 all differ, so the item order shows.
clsLine FixtureLine() {
    clsLine shape;
    shape.objType = ShapeKind::Line;
    shape.FontColor = 255;
    shape.FontName = QStringLiteral("Arial");
    shape.FontSize = 10;
    shape.FontBold = true;
    shape.Transparent = 1;
    shape.LineWidth = 2;
    shape.X1 = 10;
    shape.Y1 = 40.25F;
    shape.X2 = 30;
    shape.Y2 = 0.5F;
    shape.txt = QStringLiteral("12.5 mm");
    shape.TxtX = 150.5F;
    shape.TxtY = 20;
    shape.OrgScala = 300;
    return shape;
}

// The first line is DispOffset, then DispScale. It is followed by 17 items: FontColor, FontName,
// FontSize, the kind (0 for a line), text, TxtX, TxtY, X1, X2, Y1, Y2, OrgScala, three Booleans
// with bold first, Transparent and LineWidth. The fixture's 10, 30, 40.25, .5 show that both X
// items come before the Y items.
const char kFixtureFile[] =
    "-.25,12.5\r\n"
    "255,\"Arial\",10,0,\"12.5 mm\",150.5,20,10,30,40.25,.5,300,#TRUE#,#FALSE#,#FALSE#,1,2\r\n";

// Borrows the array's bytes without copying, so the QByteArray must outlive every use of the view.
std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

void ExpectNumberTable() {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.5F, ".5"},          {-0.25F, "-.25"},     {300, "300"},
        {1e8F, "1E+08"},       {1.0F / 3, ".3333333"}, {12345678, "1.234568E+07"},
        {0, "0"},              {-0.0F, "0"},         {1234567, "1234567"},
        {0.1F, ".1"},          {0.0001F, ".0001"},   {0.00001F, "1E-05"},
        {-2.5e-7F, "-2.5E-07"}, {3.4e38F, "3.4E+38"}, {150.5F, "150.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

TEST(MeasurementNotation, WritesTheFixtureByteForByte) {
    EXPECT_EQ(Write(-0.25F, 12.5F, {FixtureLine()}), QByteArray(kFixtureFile));
    // A window without shapes is one line.
    EXPECT_EQ(Write(0, 40, {}), QByteArray("0,40\r\n"));
}

TEST(MeasurementNotation, SinglesHaveSevenDigitsNoLeadingZeroAndAPoint) { ExpectNumberTable(); }

TEST(MeasurementNotation, NumbersIgnoreADecimalCommaLocale) {
    // Both the C library's and Qt's locale use a decimal comma here.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* commaLocale = nullptr;
    // The first installed name whose C library decimal point is a comma is kept; setlocale returns
    // null for a name that isn't installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) && std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            commaLocale = name;
            break;
        }
    }
    // Qt's default locale is switched on every machine, so at least that side is always checked.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (!commaLocale) std::printf("note: no C locale with a decimal comma installed; Qt's locale only\n");
    ExpectNumberTable();
    EXPECT_EQ(Write(-0.25F, 12.5F, {FixtureLine()}), QByteArray(kFixtureFile));
    const auto read = Read(kFixtureFile, 300);
    ASSERT_EQ(read.shapes.size(), 1u);
    EXPECT_FLOAT_EQ(read.shapes[0].Y2, 0.5F);
    ASSERT_TRUE(read.brightness);
    EXPECT_FLOAT_EQ(read.brightness->DispOffset, -0.25F);
    // Both locales are put back so that later tests run under the previous ones.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(MeasurementNotation, QuotesAndLineBreaksInTextsAreWrittenReadably) {
    clsLine shape = FixtureLine();
    shape.txt = QStringLiteral("say \"hi\"\r\nnow\nend");
    const QByteArray bytes = Write(0, 1, {shape});
    // Double quotes become single ones, and each line break becomes one space. A CRLF pair and a
    // lone LF each give a single space, yielding "say 'hi' now end".
    EXPECT_TRUE(bytes.contains(",10,0,\"say 'hi' now end\""));
    const auto read = Read(View(bytes), 300);
    ASSERT_EQ(read.shapes.size(), 1u);
    // Read returns the written text; the original quotes and breaks are not restored.
    EXPECT_EQ(read.shapes[0].txt, QStringLiteral("say 'hi' now end"));
    ASSERT_TRUE(read.brightness);
}

TEST(MeasurementNotation, TextsAreWrittenAsUtf8AndWindowsFilesStillRead) {
    clsLine shape = FixtureLine();
    shape.FontName = QString::fromUtf8("Caf\xC3\xA9");    // é also has a Windows-1252 byte
    shape.txt = QString::fromUtf8("\xE2\x89\xA5 5 mm");  // "≥ 5 mm" has none
    const QByteArray utf8 = Write(0, 1, {shape});
    EXPECT_TRUE(utf8.contains("\"Caf\xC3\xA9\""));
    EXPECT_TRUE(utf8.contains("\"\xE2\x89\xA5 5 mm\""));
    const auto read = Read(View(utf8), 300);
    ASSERT_EQ(read.shapes.size(), 1u);
    EXPECT_EQ(read.shapes[0].FontName, QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(read.shapes[0].txt, QString::fromUtf8("\xE2\x89\xA5 5 mm"));

    // A file written on Windows holds the Windows-1252 byte of é.
    QByteArray windows = utf8;
    windows.replace("\"Caf\xC3\xA9\"", "\"Caf\xE9\"");
    windows.replace("\"\xE2\x89\xA5 5 mm\"", "\"\xB1 5 mm\"");  // "± 5 mm"
    // The test expects the bytes that aren't UTF-8 to be taken as Windows-1252. They then come
    // back as the same QString a UTF-8 file would give.
    const auto fromWindows = Read(View(windows), 300);
    ASSERT_EQ(fromWindows.shapes.size(), 1u);
    EXPECT_EQ(fromWindows.shapes[0].FontName, QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(fromWindows.shapes[0].txt, QString::fromUtf8("\xC2\xB1 5 mm"));
}

TEST(MeasurementNotation, FileFromA300PixelWindowReadsIntoA600PixelOneAtTwiceTheCoordinates) {
    clsLine arrow = FixtureLine();
    arrow.objType = ShapeKind::Arrow;
    arrow.LineWidth = 6;  // a direction
    arrow.X2 = 77.5F;
    const QByteArray bytes = Write(-3.5F, 40, {FixtureLine(), arrow});
    // Coordinates scale by the read width over the record's OrgScala, 600 / 300 = 2. X1 10 becomes
    // 20 and TxtX 150.5 becomes 301, and OrgScala takes the read width.
    const auto read = Read(View(bytes), 600);
    ASSERT_EQ(read.shapes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const clsLine& before = i == 0 ? FixtureLine() : arrow;
        const clsLine& after = read.shapes[i];
        EXPECT_FLOAT_EQ(after.X1, 2 * before.X1);
        EXPECT_FLOAT_EQ(after.Y1, 2 * before.Y1);
        EXPECT_FLOAT_EQ(after.X2, 2 * before.X2);
        EXPECT_FLOAT_EQ(after.Y2, 2 * before.Y2);
        EXPECT_FLOAT_EQ(after.TxtX, 2 * before.TxtX);
        EXPECT_FLOAT_EQ(after.TxtY, 2 * before.TxtY);
        EXPECT_EQ(after.OrgScala, 600);
        EXPECT_EQ(after.objType, before.objType);
        EXPECT_EQ(after.FontColor, before.FontColor);
        EXPECT_EQ(after.FontName, before.FontName);
        EXPECT_FLOAT_EQ(after.FontSize, before.FontSize);  // labels keep their size
        EXPECT_EQ(after.txt, before.txt);
        EXPECT_EQ(after.FontBold, before.FontBold);
        EXPECT_EQ(after.FontItalic, before.FontItalic);
        EXPECT_EQ(after.FontUnderline, before.FontUnderline);
        EXPECT_EQ(after.Transparent, before.Transparent);
        // Sizes, flags and widths are not scaled, so the arrow keeps its LineWidth of 6.
        EXPECT_EQ(after.LineWidth, before.LineWidth);
    }
    ASSERT_TRUE(read.brightness);
    EXPECT_FLOAT_EQ(read.brightness->DispOffset, -3.5F);
    EXPECT_FLOAT_EQ(read.brightness->DispScale, 40);
}

// A record with the given items replacing those of the fixture line.
std::string Record(std::initializer_list<std::pair<int, const char*>> replaced = {}) {
    // Items are in file order, so index 0 is FontColor, 3 the kind, 8 X2, 11 OrgScala, 15
    // Transparent and 16 LineWidth.
    const char* items[17] = {"255", "\"Arial\"", "10", "0", "\"5.0 mm\"", "150", "20", "10", "30", "40",
                             "50", "300", "#TRUE#", "#FALSE#", "#FALSE#", "1", "2"};
    for (const auto& [index, text] : replaced) items[index] = text;
    std::string line;
    for (int i = 0; i < 17; ++i) line.append(i ? "," : "").append(items[i]);
    return line + "\r\n";
}

TEST(MeasurementNotation, BadInputStopsAtTheFailingRecordAndKeepsTheLoadingsBrightness) {
    const std::string head = "1.5,20\r\n";
    const std::string good = Record();
    // Cutting at the last comma drops LineWidth and leaves 16 items.
    const std::string sixteen = good.substr(0, good.rfind(',')) + "\r\n";
    // The explicit length of 9 keeps the embedded NUL bytes, which would otherwise end a C string.
    const std::string binary("\x00\xff\x01\x02,\x7f\"\x80\x00\r", 9);
    // Read accepts LF or CRLF, a missing last line end, blank lines, spaces and leading zeros
    // around items, and lower-case Booleans. Integer items must fit 16 bits and Long items 32
    // bits. Floats must be finite and stay finite after rescaling: X2 3E+38 at OrgScala 1, read at
    // width 300, would be 9E+40.
    const struct {
        const char* what;
        std::string bytes;
        size_t shapes;
        bool brightness;
    } cases[] = {
        {"two good records", head + good + good, 2, true},
        {"last line without line end", head + good + good.substr(0, good.size() - 2), 2, true},
        {"trailing blank lines", head + good + "\r\n\r\n  \r\n", 1, true},
        {"LF line ends", head + "255,\"Arial\",10,0,\"a\",1,2,3,4,5,6,300,#TRUE#,#FALSE#,#FALSE#,1,2\n", 1, true},
        {"leading zeros and spaces around items",
         head + " 0255 , \"Arial\" ,010.0,0,\"5.0 mm\", 00150,20,10,30,40,50, 0300.0 ,#true#,#FALSE#,#FALSE#,1,2\r\n",
         1, true},
        {"record of 16 items at the end", head + good + sixteen, 1, false},
        {"a number that does not convert", head + good + Record({{7, "1O"}}) + good, 1, false},
        {"reference width 0", head + Record({{11, "0"}}) + good, 0, false},
        {"negative reference width", head + Record({{11, "-300"}}), 0, false},
        {"1E+39 beyond a Single", head + good + Record({{8, "1E+39"}}), 1, false},
        {"rescaled beyond a Single", head + Record({{8, "3E+38"}, {11, "1"}}), 0, false},
        {"nan", head + Record({{5, "nan"}}), 0, false},
        {"inf", head + Record({{2, "inf"}}), 0, false},
        {"Integer beyond 16 bits", head + Record({{3, "32768"}}), 0, false},
        {"Integer below 16 bits", head + Record({{16, "-32769"}}), 0, false},
        {"Long beyond 32 bits", head + Record({{0, "2147483648"}}), 0, false},
        {"quoted number", head + Record({{6, "\"20\""}}), 0, false},
        {"not a Boolean", head + Record({{12, "TRUE"}}), 0, false},
        {"unterminated quote", head + good + Record({{4, "\"5.0 mm"}}), 1, false},
        {"text after a closing quote", head + Record({{1, "\"Arial\"x"}}), 0, false},
        {"empty number item", head + Record({{9, ""}}), 0, false},
        {"bad brightness", "abc,20\r\n" + good, 0, false},
        {"brightness beyond a Single", "1,1E+39\r\n" + good, 0, false},
        {"only one item", "1.5\r\n", 0, false},
        {"empty file", "", 0, false},
        {"binary bytes", binary, 0, false},
        {"binary bytes after a record", head + good + binary, 1, false},
    };
    // A rejected record drops the brightness even when it is last, and nothing after it is read.
    // In the width 0 case, the good record after it is lost.
    for (const auto& c : cases) {
        const auto read = Read(c.bytes, 300);
        EXPECT_EQ(read.shapes.size(), c.shapes) << c.what;
        EXPECT_EQ(read.brightness.has_value(), c.brightness) << c.what;
    }
    // Integers are rounded halves to even.
    const auto rounded = Read(head + Record({{16, "2.5"}, {15, "0.5"}, {0, "254.5"}}), 300);
    ASSERT_EQ(rounded.shapes.size(), 1u);
    // 2.5 gives 2 rather than 3, 0.5 gives 0 and 254.5 gives 254.
    EXPECT_EQ(rounded.shapes[0].LineWidth, 2);
    EXPECT_EQ(rounded.shapes[0].Transparent, 0);
    EXPECT_EQ(rounded.shapes[0].FontColor, 254);
}

// Every redraw draws every shape of the window, so a file is read with a
// bounded number of them; one shape more is a file not read to its end.
TEST(MeasurementNotation, AFileWithMoreThanTheShapeBoundIsReadOnlyUpToIt) {
    const std::string head = "1.5,20\r\n";
    std::string atBound = head;
    for (size_t i = 0; i < kMaxShapes; ++i) atBound += Record();
    const struct {
        const char* what;
        std::string bytes;
        size_t shapes;
        ReadEnd end;
    } cases[] = {
        {"exactly the bound", atBound, kMaxShapes, ReadEnd::Whole},
        {"the bound and blank lines", atBound + "\r\n  \r\n", kMaxShapes, ReadEnd::Whole},
        {"one shape more", atBound + Record(), kMaxShapes, ReadEnd::TooManyShapes},
        {"a bad record after the bound", atBound + "x", kMaxShapes, ReadEnd::TooManyShapes},
        {"a bad record before it", head + Record() + "x", 1, ReadEnd::BadRecord},
    };
    // Once the bound is reached, any further non-blank content, even an unparsable line, ends the
    // read as TooManyShapes rather than BadRecord. Blank lines after it still count as the whole
    // file.
    for (const auto& c : cases) {
        const auto read = Read(c.bytes, 300);
        EXPECT_EQ(read.shapes.size(), c.shapes) << c.what;
        EXPECT_EQ(read.end, c.end) << c.what;
        EXPECT_EQ(read.brightness.has_value(), c.end == ReadEnd::Whole) << c.what;
    }
}

TEST(MeasurementNotation, OversizedFilesAndWindowsWithoutWidthReadNothing) {
    // A 10 MB text item.
    const std::string bytes = "1,1\r\n255,\"Arial\",10,2,\"" + std::string(10 * 1024 * 1024, 'x') +
                        "\",1,2,3,4,5,6,300,#TRUE#,#FALSE#,#FALSE#,1,2\r\n";
    // The 10 MB text item makes the file too large, so nothing is kept: not even the valid
    // brightness line before it.
    auto read = Read(bytes, 300);
    EXPECT_TRUE(read.shapes.empty());
    EXPECT_FALSE(read.brightness);
    EXPECT_EQ(read.end, ReadEnd::TooLarge);
    const std::string good = "1,1\r\n" + Record();
    // A read width that is zero, negative or NaN yields neither shapes nor brightness, even for a
    // good file.
    for (double width : {0.0, -300.0, std::numeric_limits<double>::quiet_NaN()}) {
        read = Read(good, width);
        EXPECT_TRUE(read.shapes.empty()) << width;
        EXPECT_FALSE(read.brightness) << width;
    }
}

}  // namespace
