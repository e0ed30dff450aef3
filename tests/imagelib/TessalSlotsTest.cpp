// Loading image files into slots, the values and texts a slot reports, and
// releasing the slots.
#include "imagelib/tessal.h"

#include "tests/imagelib/TessalTestSupport.h"
#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace {

using fixtures::ImageFileSpec;

// No test loads this slot, so its texts are still the ones of a library
// that has just been loaded.
constexpr int16_t kNeverLoadedSlot = 9;

// Checks how LoadIMAFile fills a slot from a file, what GetMAX, GetMIN and GetText then report,
// and how CloseAllIMA and bad arguments affect slots. Each test writes a file through the
// fixture's Write, loads it into one of slots 0 to 9, and reads pixels back through SmallValuesOf.
// TextOf wraps GetText with a zeroed 64-byte buffer and expects 0. A slot keeps what it held
// between loads: text fields a new file does not reach, and all state after a failed load, stay as
// they were. Several tests load an older file first so this shows.
std::string TextOf(int16_t slot, int16_t row) {
    std::array<char, 64> buffer{};
    EXPECT_EQ(GetText(slot, row, buffer.data()), 0);
    return buffer.data();
}

// Gray of every pixel with offset 0 and divisor 10: the pixel value itself
// for values up to 255, which makes small pixel values readable.
std::vector<uint8_t> SmallValuesOf(int16_t slot, int matrix) {
    std::vector<uint8_t> out(static_cast<size_t>(matrix) * matrix * 3);
    // A 512 slot needs DispIMA512; DispIMA renders only 256 x 256.
    const int16_t result = matrix == 512 ? DispIMA512(slot, out.data(), 0, 10, 100, 100, 100)
                                         : DispIMA(slot, out.data(), 0, 10, 100, 100, 100);
    EXPECT_EQ(result, slot);
    // All three bytes of a pixel hold the same gray, so only the first is kept.
    std::vector<uint8_t> values(out.size() / 3);
    for (size_t i = 0; i < values.size(); ++i) values[i] = out[3 * i];
    return values;
}

using TessalSlots = tessal_test::TessalTest;

// Pixel value 1 + (x + 3y) % 200: nonzero and readable as a gray.
uint16_t SmallPattern(int x, int y) { return static_cast<uint16_t>(1 + (x + 3 * y) % 200); }

TEST_F(TessalSlots, MatrixSizeFollowsTheFileSizeAndTheBlockIsTakenFromTheEnd) {
    // Sizes on both sides of the matrix choice: 159999 bytes still loads as 256, while 600000 and,
    // in the short-file case below, 160000 load as 512; the pixels are the last matrix * matrix *
    // 2 bytes of the file.
    const struct { int matrix; size_t size; int16_t loaded; } cases[] = {
        {256, 6144 + 131072, 256}, {256, 159999, 256}, {512, 6144 + 524288, 512}, {512, 600000, 512},
    };
    for (const auto& c : cases) {
        ImageFileSpec spec;
        spec.matrix = c.matrix;
        spec.totalSize = c.size;
        spec.pixel = SmallPattern;
        EXPECT_EQ(LoadIMAFile(0, Write("m.ima", spec).c_str()), c.loaded) << c.size;
        // Reading back at the loaded size means a wrong size result also shows up as wrong pixels.
        const std::vector<uint8_t> values = SmallValuesOf(0, c.loaded);
        size_t wrong = 0;
        for (int y = 0; y < c.loaded; ++y) {
            for (int x = 0; x < c.loaded; ++x) wrong += values[y * c.loaded + x] != SmallPattern(x, y);
        }
        EXPECT_EQ(wrong, 0u) << c.size;
    }
}

TEST_F(TessalSlots, AFileShorterThanItsBlockIsReadFromItsStartAndTheRestBecomesZero) {
    // An older image with no zero pixels, so leftovers would show.
    ImageFileSpec older;
    older.matrix = 512;
    older.pixel = [](int, int) { return uint16_t{77}; };
    // Every pixel is 77, so a pixel the short file fails to replace would read 77 instead of 0.
    ASSERT_EQ(LoadIMAFile(0, Write("older.ima", older).c_str()), 512);

    // 160000 bytes: a 512 image whose file holds only the last 80000 pixels.
    ImageFileSpec shortFile;
    shortFile.matrix = 512;
    shortFile.totalSize = 160000;
    shortFile.pixel = SmallPattern;
    ASSERT_EQ(LoadIMAFile(0, Write("short.ima", shortFile).c_str()), 512);

    const std::vector<uint8_t> values = SmallValuesOf(0, 512);
    // 80000 pixels; a full 512 image holds 262144, so the file carries image pixels 182144 onward.
    const size_t filePixels = 160000 / 2;
    const size_t firstFilePixel = 512 * 512 - filePixels;
    size_t wrong = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        const size_t source = firstFilePixel + i;
        // The file's pixels land at the start of the slot: slot pixel i holds image pixel 182144 +
        // i for i < 80000, and everything after is 0, not the earlier 77.
        const uint8_t expected =
            i < filePixels ? static_cast<uint8_t>(SmallPattern(static_cast<int>(source % 512),
                                                               static_cast<int>(source / 512)))
                           : uint8_t{0};
        wrong += values[i] != expected;
    }
    EXPECT_EQ(wrong, 0u);
    // Zero pixels are skipped, so the minimum is the pattern's smallest value, 1.
    EXPECT_EQ(GetMIN(0), 1);
}

TEST_F(TessalSlots, GetMaxOfARampFileIs4095) {
    ImageFileSpec spec;  // 6144 + 131072 bytes, pixels (x + 256y) % 4096
    EXPECT_EQ(LoadIMAFile(3, Write("ramp.ima", spec).c_str()), 256);
    // The ramp runs 0 to 4095, and with 0 skipped the minimum is 1.
    EXPECT_EQ(GetMAX(3), 4095);
    EXPECT_EQ(GetMIN(3), 1);
}

TEST_F(TessalSlots, LargestAndSmallestValuesAreUnsignedInASigned16BitResult) {
    // Both results are the 16-bit value read as int16_t: 40000 becomes 40000 - 65536 = -25536 and
    // 65535 becomes -1. GetMIN skips zeros and reports 65535, read as -1, when no pixel is
    // nonzero, so -1 stands for either case.
    const struct { std::vector<uint16_t> values; int16_t max, min; } cases[] = {
        {{0, 3, 700}, 700, 3},
        {{0, 0, 0}, 0, -1},  // no nonzero pixel: 65535
        {{40000, 5}, static_cast<int16_t>(40000), 5},
        {{65535}, -1, -1},
        {{65534, 65535}, -1, static_cast<int16_t>(65534)},
    };
    for (const auto& c : cases) {
        ImageFileSpec spec;
        // The listed values first, the rest of the image 0.
        spec.pixel = [&c](int x, int y) {
            const size_t i = static_cast<size_t>(y) * 256 + x;
            return i < c.values.size() ? c.values[i] : uint16_t{0};
        };
        ASSERT_EQ(LoadIMAFile(1, Write("v.ima", spec).c_str()), 256);
        EXPECT_EQ(GetMAX(1), c.max) << c.values[0];
        EXPECT_EQ(GetMIN(1), c.min) << c.values[0];
    }
}

TEST_F(TessalSlots, AfterA512ImageA256ImageIsAllThatTheValuesLookAt) {
    ImageFileSpec large;
    large.matrix = 512;
    // The 1s fill the last row, past the first 65536 pixels that a 256 image covers.
    large.pixel = [](int, int y) { return y == 511 ? uint16_t{1} : uint16_t{60000}; };
    ImageFileSpec small;
    small.pixel = [](int x, int y) { return static_cast<uint16_t>(100 + (x + y) % 101); };
    ASSERT_EQ(LoadIMAFile(2, Write("large.ima", large).c_str()), 512);
    EXPECT_EQ(static_cast<uint16_t>(GetMAX(2)), 60000);
    EXPECT_EQ(GetMIN(2), 1);
    // Max 200 and min 100 show that neither the leftover 60000s nor the 1s beyond pixel 65536 are
    // counted after the 256 load.
    ASSERT_EQ(LoadIMAFile(2, Write("small.ima", small).c_str()), 256);
    EXPECT_EQ(GetMAX(2), 200);
    EXPECT_EQ(GetMIN(2), 100);
}

TEST_F(TessalSlots, TextsAreTheFirst30BytesOfTheirFieldsFollowedByHashes) {
    ImageFileSpec spec;
    spec.texts[fixtures::kRowPatientName] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";  // 36 characters
    spec.texts[fixtures::kRowSequence] = "fl2d     60";
    spec.texts[fixtures::kRowSecondDate] = "     ";
    spec.unterminated = true;
    spec.rawBytes[0] = {'S', 'T', 'A', 'R', 'T', 0};
    ASSERT_EQ(LoadIMAFile(4, Write("texts.ima", spec).c_str()), 256);

    // Row 0 is the name cut to 30 characters, row 7 the sequence, row 19 the second date, row 1 an
    // unset field that reads as just ###, and rows 20 and 24 both show the bytes at file offset 0
    // up to their zero byte.
    const struct { int16_t row; std::string text; } cases[] = {
        {0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123###"},  // no zero byte: 30 characters
        {7, "fl2d     60###"},                     // unterminated, but zero bytes follow in the file
        {19, "     ###"},
        {1, "###"},
        {20, "START###"},
        {24, "START###"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextOf(4, c.row), c.text) << c.row;
}

TEST_F(TessalSlots, TextFieldsPastTheEndOfAFileKeepWhatTheirCellsHeld) {
    ImageFileSpec older;
    // Both fields are set so the next load shows which cells it rewrote.
    older.texts[fixtures::kRowPatientNumber] = "OLDOLDOLDOLDOLDOLDOL";
    older.texts[fixtures::kRowPatientName] = "Older Name";
    ASSERT_EQ(LoadIMAFile(5, Write("older.ima", older).c_str()), 256);

    // 5510 bytes: the number field (5504) has six bytes left, the name
    // field (6058) none.
    ImageFileSpec tiny;
    // Far too small for a pixel block, yet it still loads as 256.
    tiny.totalSize = 5510;
    tiny.rawBytes[5504] = {'N', 'E', 'W', 'N', 'E', 'W'};
    tiny.rawBytes[0] = {'T', 'I', 'N', 'Y', 0};
    ASSERT_EQ(LoadIMAFile(5, Write("tiny.ima", tiny).c_str()), 256);
    // Only the six bytes inside the file replace the start of the old number; the rest of that
    // cell, and the whole name cell past the end of the file, keep the older file's text.
    EXPECT_EQ(TextOf(5, 1), "NEWNEWOLDOLDOLDOLDOL###");
    EXPECT_EQ(TextOf(5, 0), "Older Name###");
    EXPECT_EQ(TextOf(5, 20), "TINY###");
}

TEST_F(TessalSlots, AMissingFileReportsOnStandardOutputAndLeavesTheSlotAlone) {
    ImageFileSpec spec;
    spec.texts[fixtures::kRowStudy] = "STUDY 7";
    ASSERT_EQ(LoadIMAFile(6, Write("kept.ima", spec).c_str()), 256);

    // An empty file name inside the folder fails the same way as a missing file.
    for (const std::string& path : {folder_.File("missing.ima"), folder_.File("")}) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(LoadIMAFile(6, path.c_str()), -1) << path;
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nTakav fajl ne postoji\n\n") << path;
        // A failed load changes nothing: maximum, text and display all still come from kept.ima.
        EXPECT_EQ(GetMAX(6), 4095);
        EXPECT_EQ(TextOf(6, 6), "STUDY 7###");
        std::vector<uint8_t> out(196608);
        EXPECT_EQ(DispIMA(6, out.data(), 0, 1, 100, 100, 100), 6);
    }
}

TEST_F(TessalSlots, EmptySlotsReportNoImage) {
    std::array<char, 64> buffer{};
    // Texts of a never-loaded slot are empty, so GetText succeeds with just ###.
    EXPECT_EQ(GetText(kNeverLoadedSlot, 3, buffer.data()), 0);
    EXPECT_STREQ(buffer.data(), "###");

    ImageFileSpec spec;
    ASSERT_EQ(LoadIMAFile(7, Write("a.ima", spec).c_str()), 256);
    EXPECT_EQ(GetMAX(7), 4095);
    // CloseAllIMA returns 0 and drops the pixels, after which a loaded slot and a never-loaded one
    // report the same.
    EXPECT_EQ(CloseAllIMA(), 0);
    for (int16_t slot : {int16_t{7}, kNeverLoadedSlot}) {
        // Empty slots give 0 as maximum and -1, meaning 65535, as minimum, while out-of-range
        // slots give -1 for both.
        EXPECT_EQ(GetMAX(slot), 0) << slot;
        EXPECT_EQ(GetMIN(slot), -1) << slot;
        std::vector<uint8_t> out(786432, 0xAB);
        EXPECT_EQ(DispIMA(slot, out.data(), 0, 1, 100, 100, 100), -1);
        EXPECT_EQ(DispIMA512(slot, out.data(), 0, 1, 100, 100, 100), -1);
        // Both failing calls leave every 0xAB byte in place.
        EXPECT_EQ(out, std::vector<uint8_t>(786432, 0xAB));
    }
    // A later load gives the slot a buffer again.
    EXPECT_EQ(LoadIMAFile(7, Write("a.ima", spec).c_str()), 256);
    EXPECT_EQ(GetMAX(7), 4095);
}

TEST_F(TessalSlots, TextsSurviveCloseAllIMA) {
    ImageFileSpec spec;
    spec.texts[fixtures::kRowDate] = "11-DEC-1996";
    ASSERT_EQ(LoadIMAFile(8, Write("t.ima", spec).c_str()), 256);
    CloseAllIMA();
    // CloseAllIMA drops the pixels but leaves the text cells as they were.
    EXPECT_EQ(TextOf(8, 4), "11-DEC-1996###");
}

TEST_F(TessalSlots, SlotsAndRowsOutOfRangeGiveMinusOneAndTouchNothing) {
    ImageFileSpec spec;
    const std::string path = Write("x.ima", spec);
    ASSERT_EQ(LoadIMAFile(0, path.c_str()), 256);
    std::vector<uint8_t> out(786432, 0x5A);
    const std::vector<uint8_t> untouched = out;
    // Slots 0 to 9 are valid; -1, 10 and both int16_t limits are not.
    for (int16_t bad : {int16_t{-1}, int16_t{10}, int16_t{32767}, int16_t{-32768}}) {
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(LoadIMAFile(bad, path.c_str()), -1) << bad;
        // A bad slot fails before the path is opened, so nothing is printed, unlike a missing
        // file.
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << bad;
        EXPECT_EQ(GetMAX(bad), -1) << bad;
        EXPECT_EQ(GetMIN(bad), -1) << bad;
        std::array<char, 64> buffer;
        buffer.fill('z');
        // On failure GetText leaves the buffer untouched.
        EXPECT_EQ(GetText(bad, 0, buffer.data()), -1) << bad;
        EXPECT_EQ(buffer[0], 'z');
        EXPECT_EQ(DispIMA(bad, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        EXPECT_EQ(DispIMA512(bad, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        // A bad slot in either position fails both difference calls.
        EXPECT_EQ(SubIMA(bad, 0, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        EXPECT_EQ(SubIMA(0, bad, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        EXPECT_EQ(SubIMA512(bad, 0, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        EXPECT_EQ(SubIMA512(0, bad, out.data(), 0, 1, 100, 100, 100), -1) << bad;
        const std::string bmp = folder_.File("bad.bmp");
        EXPECT_EQ(SaveBMP(bad, 0, 1, 256, bmp.c_str()), -1) << bad;
        EXPECT_FALSE(std::filesystem::exists(bmp));
    }
    EXPECT_EQ(out, untouched);
    // Rows 0 to 24 are valid; -1, 25 and 32767 fail.
    for (int16_t badRow : {int16_t{-1}, int16_t{25}, int16_t{32767}}) {
        std::array<char, 64> buffer;
        buffer.fill('z');
        EXPECT_EQ(GetText(0, badRow, buffer.data()), -1) << badRow;
        EXPECT_EQ(buffer[0], 'z');
    }
    EXPECT_EQ(GetMAX(0), 4095);  // the good slot is as it was
}

TEST_F(TessalSlots, MissingBuffersAndPathsGiveMinusOneAndTouchNothing) {
    ImageFileSpec spec;
    ASSERT_EQ(LoadIMAFile(0, Write("x.ima", spec).c_str()), 256);

    // No path is a file that cannot be opened or created.
    for (const auto& call : {+[] { return LoadIMAFile(0, nullptr); }, +[] { return SaveBMP(0, 0, 1, 256, nullptr); },
                             +[] {
                                 static const std::vector<uint8_t> rgb(256 * 256 * 3);
                                 return SaveIMA(0, rgb.data(), 256, nullptr);
                             }}) {
        ::testing::internal::CaptureStdout();
        // The unary plus turns each captureless lambda into a plain function pointer so all three
        // share one initializer list type; each call must print the message.
        EXPECT_EQ(call(), -1);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nTakav fajl ne postoji\n\n");
    }
    EXPECT_EQ(GetMAX(0), 4095);

    // A null output buffer makes each call return -1.
    EXPECT_EQ(GetText(0, 0, nullptr), -1);
    EXPECT_EQ(DispIMA(0, nullptr, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(DispIMA512(0, nullptr, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(SubIMA(0, 0, nullptr, 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(SubIMA512(0, 0, nullptr, 0, 1, 100, 100, 100), -1);
    const std::string noPixels = folder_.File("none.ima");
    // A null pixel source fails with no output file created.
    EXPECT_EQ(SaveIMA(0, nullptr, 256, noPixels.c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(noPixels));
}

}  // namespace
