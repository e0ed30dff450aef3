// Writing a slot as a BMP file and 24-bit pixels as an image file.
#include "imagelib/tessal.h"

#include "tests/imagelib/TessalTestSupport.h"
#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using fixtures::ImageFileSpec;

// Checks the two writers: SaveBMP, which turns a loaded slot into a 24-bit bottom-up BMP file
// behind a 54-byte header, and SaveIMA, which packs 24-bit pixels into a 6144-byte header followed
// by two bytes per pixel. Each test first fills a slot through LoadIMAFile from a file made by the
// fixture's Write. It then reads the output back whole with ReadFile and compares bytes, decoding
// header fields with LittleEndianAt. BMP pixels are compared against DispIMA512 output, so the BMP
// writer and the display mapping must stay in step. The round-trip test feeds a SaveIMA file back
// through LoadIMAFile, GetMAX, GetMIN, DispIMA and GetText.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds the value from the last byte back to the first, so bytes 0x36 0x00 0x00 0x00 give 54;
// size must be 1 to 4 for the result to fit a uint32_t.
uint32_t LittleEndianAt(const std::vector<uint8_t>& bytes, size_t offset, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
    return value;
}

using TessalExport = tessal_test::TessalTest;

TEST_F(TessalExport, BmpHeaderMatchesTheMatrixSize) {
    ImageFileSpec spec;
    spec.matrix = 512;
    ASSERT_EQ(LoadIMAFile(0, Write("a.ima", spec).c_str()), 512);
    // The slot holds a 512 image, yet among the listed values only n = 512 gives a 512 file; 256,
    // 0, -1 and 511 all give 256.
    const struct { int16_t n; uint32_t matrix; } cases[] = {{256, 256}, {512, 512}, {0, 256}, {-1, 256}, {511, 256}};
    for (const auto& c : cases) {
        const std::string path = folder_.File("out.bmp");
        ASSERT_EQ(SaveBMP(0, 0, 40, c.n, path.c_str()), 0);
        const std::vector<uint8_t> file = ReadFile(path);
        // Three bytes per pixel with no row padding, since rows of 768 or 1536 bytes are already
        // multiples of four; 256 * 256 * 3 = 196608.
        const uint32_t imageBytes = c.matrix * c.matrix * 3;
        ASSERT_EQ(file.size(), 54 + imageBytes) << c.n;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        // BMP header fields by offset: file size, reserved 0, pixel data start 54, info header
        // size 40, width, height, one plane, 24 bits, no compression, image size, the two
        // resolution fields as written, and zero palette counts.
        const struct { size_t offset; int size; uint32_t value; } fields[] = {
            {2, 4, 54 + imageBytes}, {6, 4, 0},  {10, 4, 54},         {14, 4, 40},    {18, 4, c.matrix},
            {22, 4, c.matrix},      {26, 2, 1}, {28, 2, 24},         {30, 4, 0},     {34, 4, imageBytes},
            {38, 4, 11811},         {42, 4, 11811}, {46, 4, 0},      {50, 4, 0},
        };
        for (const auto& f : fields) EXPECT_EQ(LittleEndianAt(file, f.offset, f.size), f.value) << f.offset;
    }
}

TEST_F(TessalExport, BmpRowsRunFromTheBottomRowUp) {
    // Pixel value = row number, so with divisor 10 each row's gray is its row.
    ImageFileSpec spec;
    // Every pixel in image row y holds y, so any byte of a row tells which image row it came from.
    spec.pixel = [](int, int y) { return static_cast<uint16_t>(y); };
    ASSERT_EQ(LoadIMAFile(1, Write("rows.ima", spec).c_str()), 256);
    const std::string path = folder_.File("rows.bmp");
    ASSERT_EQ(SaveBMP(1, 0, 10, 256, path.c_str()), 0);
    const std::vector<uint8_t> file = ReadFile(path);
    ASSERT_EQ(file.size(), 54u + 196608u);
    size_t wrong = 0;
    // File row 0 must hold gray 255, the last image row, and file row 255 must hold gray 0; 768 =
    // 256 pixels * 3 bytes.
    for (size_t fileRow = 0; fileRow < 256; ++fileRow) {
        for (size_t byte = 0; byte < 768; ++byte) wrong += file[54 + fileRow * 768 + byte] != 255 - fileRow;
    }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(TessalExport, BmpPixelsAreTheDisplayMappingUpsideDown) {
    ImageFileSpec spec;
    spec.matrix = 512;
    spec.pixel = [](int x, int y) { return static_cast<uint16_t>((x * 37 + y * 101) * 13); };
    ASSERT_EQ(LoadIMAFile(2, Write("b.ima", spec).c_str()), 512);
    // Extreme offsets and zero, negative and mid-range divisors: whatever mapping DispIMA512
    // applies for a setting, SaveBMP must apply the same.
    const struct { int16_t offset, divisor; } cases[] = {{0, 40}, {-1100, 3}, {32767, 0}, {-32768, -5}, {12, 255}};
    std::vector<uint8_t> shown(786432);
    for (const auto& c : cases) {
        ASSERT_EQ(DispIMA512(2, shown.data(), c.offset, c.divisor, 100, 100, 100), 2);
        const std::string path = folder_.File("b.bmp");
        ASSERT_EQ(SaveBMP(2, c.offset, c.divisor, 512, path.c_str()), 0);
        const std::vector<uint8_t> file = ReadFile(path);
        ASSERT_EQ(file.size(), 54u + 786432u);
        size_t wrongRows = 0;
        for (size_t row = 0; row < 512; ++row) {
            // BMP row 511 - row must equal display row row byte for byte; 1536 = 512 * 3.
            wrongRows += std::memcmp(&file[54 + (511 - row) * 1536], &shown[row * 1536], 1536) != 0;
        }
        EXPECT_EQ(wrongRows, 0u) << c.offset << " " << c.divisor;
    }
}

TEST_F(TessalExport, BmpOfAnEmptySlotCreatesNoFile) {
    const std::string path = folder_.File("empty.bmp");
    // Slot 3 is not loaded here, so SaveBMP returns -1 and the output path must not appear.
    EXPECT_EQ(SaveBMP(3, 0, 40, 256, path.c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TessalExport, FilesThatCannotBeCreatedAreReported) {
    ImageFileSpec spec;
    ASSERT_EQ(LoadIMAFile(4, Write("c.ima", spec).c_str()), 256);
    // The parent folder does not exist, so neither writer can create the file; both print the same
    // fixed message on standard output and return -1.
    const std::string path = folder_.File("no-such-folder/out");
    const std::vector<uint8_t> rgb(256 * 256 * 3, 0);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(SaveBMP(4, 0, 40, 256, path.c_str()), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nTakav fajl ne postoji\n\n");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(SaveIMA(0, rgb.data(), 256, path.c_str()), -1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nTakav fajl ne postoji\n\n");
}

TEST_F(TessalExport, ImageFileValuesWeighTheThreeBytes) {
    // Each stored value is (3 * (byte0 div 10) + 6 * (byte1 div 10) + byte2 div 10) * 16, written
    // high byte first, so value v is stored as v / 256 then v % 256.
    const struct { std::array<uint8_t, 3> rgb; uint8_t high, low; } cases[] = {
        {{255, 255, 255}, 15, 160},  // 250 * 16 = 4000
        {{10, 0, 0}, 0, 48},         // byte 0 weighs 3
        {{0, 10, 0}, 0, 96},         // byte 1 weighs 6
        {{0, 0, 10}, 0, 16},         // byte 2 weighs 1
        {{9, 19, 29}, 0, 128},       // tenths truncate: (1 * 6 + 0 + 2) * 16
        {{100, 100, 100}, 6, 64},    // gray x gives 160 * (x div 10): 1600
    };
    std::vector<uint8_t> rgb(256 * 256 * 3, 0);
    // Only the first six pixels are set; the rest stay 0.
    for (size_t i = 0; i < std::size(cases); ++i) std::memcpy(&rgb[3 * i], cases[i].rgb.data(), 3);
    const std::string path = folder_.File("w.ima");
    ASSERT_EQ(SaveIMA(-123, rgb.data(), 256, path.c_str()), 0);
    const std::vector<uint8_t> file = ReadFile(path);
    // 6144 header bytes plus 256 * 256 pixels of two bytes each; pixel i starts at 6144 + 2i.
    ASSERT_EQ(file.size(), 6144u + 131072u);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(file[6144 + 2 * i], cases[i].high) << i;
        EXPECT_EQ(file[6144 + 2 * i + 1], cases[i].low) << i;
    }
}

TEST_F(TessalExport, WrittenImageFilesLoadBackWithTheSameMatrix) {
    // n = 300 writes a 256 image, the same as n = 256.
    const struct { int16_t n; int matrix; } cases[] = {{256, 256}, {512, 512}, {300, 256}};
    for (const auto& c : cases) {
        // A gray ramp: gray x is stored as 160 * (x div 10).
        const size_t pixels = static_cast<size_t>(c.matrix) * c.matrix;
        std::vector<uint8_t> rgb(pixels * 3);
        // Pixel i gets gray i mod 256 on all three bytes, so every gray from 0 to 255 appears.
        for (size_t i = 0; i < pixels; ++i) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = static_cast<uint8_t>(i);
        const std::string path = folder_.File("round.ima");
        ASSERT_EQ(SaveIMA(0, rgb.data(), c.n, path.c_str()), 0);
        EXPECT_EQ(std::filesystem::file_size(path), 6144u + pixels * 2);

        ASSERT_EQ(LoadIMAFile(5, path.c_str()), c.matrix) << c.n;
        // The largest gray, 250 to 255, stores 160 * 25 = 4000; grays 0 to 9 store 0, which GetMIN
        // skips, so the minimum is 160 from grays 10 to 19.
        EXPECT_EQ(GetMAX(5), 4000);
        EXPECT_EQ(GetMIN(5), 160);
        // Divisor 160 turns 160 * k back into 10 * k.
        std::vector<uint8_t> shown(pixels * 3);
        // Both display calls return the slot number on success.
        ASSERT_EQ(c.matrix == 512 ? DispIMA512(5, shown.data(), 0, 160, 100, 100, 100)
                                  : DispIMA(5, shown.data(), 0, 160, 100, 100, 100),
                  5);
        // An empty result means no pixel differed from the expected gray.
        EXPECT_EQ(tessal_test::FirstWrongPixel(shown.data(), pixels,
                                               [](size_t i) { return static_cast<uint8_t>((i % 256) / 10 * 10); }),
                  "");
        // The header reads as an image of its own matrix size.
        std::array<char, 64> text{};
        ASSERT_EQ(GetText(5, 16, text.data()), 0);
        // Row 16 must contain the matrix size in digits; row 17 is a fixed text that, like every
        // GetText result, ends in ###.
        EXPECT_NE(std::string(text.data()).find(std::to_string(c.matrix)), std::string::npos) << text.data();
        ASSERT_EQ(GetText(5, 17, text.data()), 0);
        EXPECT_EQ(std::string(text.data()), "Tra        ###");
    }
}

}  // namespace
