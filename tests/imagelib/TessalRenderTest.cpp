// Rendering slots into gray display pixels: every pixel value against the
// plain formulas, over a table of offsets and divisors, and the documented
// examples.
#include "imagelib/tessal.h"

#include "tests/imagelib/TessalTestSupport.h"
#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using fixtures::ImageFileSpec;
using tessal_test::ExpectedDifferenceGray;
using tessal_test::ExpectedGray;
using tessal_test::FirstWrongPixel;
using tessal_test::MappingSettings;
using tessal_test::ScratchFolder;

// Compares every gray byte written by DispIMA, DispIMA512, SubIMA and SubIMA512 against
// ExpectedGray and ExpectedDifferenceGray over the MappingSettings table, plus hand-traced
// examples. SetUpTestSuite loads four slots once for the whole suite, writing their files into a
// heap-allocated ScratchFolder. Tests share those slots, while kConstantB, kExampleA and kExampleB
// are reloaded by the tests that use them. TearDownTestSuite releases the slots with CloseAllIMA
// before deleting the folder. Output buffers take three bytes per pixel, so these pixel counts are
// multiplied by 3, and most calls pass 100 for the three colour arguments.
constexpr size_t kPixels256 = 256 * 256;
constexpr size_t kPixels512 = 512 * 512;

// Slots the rendering tests fill once for the whole suite.
enum Slot : int16_t {
    kAllValues512 = 0,  // pixel i holds i mod 65536: every value, four times
    kAllValues256 = 1,  // pixel i holds i: every value once
    kRandomA = 2,       // random values from a fixed seed
    kRandomB = 3,
    kConstantB = 4,     // one value everywhere, changed by the tests
    kExampleA = 5,
    kExampleB = 6,
    kNeverFilled = 7,   // empty throughout the suite
};

class TessalRender : public ::testing::Test {
protected:
    // valuesA_ and valuesB_ are filled before the Load calls because those lambdas read the static
    // vectors while the files are being written.
    static void SetUpTestSuite() {
        folder_ = new ScratchFolder();
        Load(kAllValues512, 512, [](int x, int y) { return static_cast<uint16_t>(y * 512 + x); });
        Load(kAllValues256, 256, [](int x, int y) { return static_cast<uint16_t>(y * 256 + x); });
        valuesA_ = RandomValues(7);
        valuesB_ = RandomValues(11);
        Load(kRandomA, 512, [](int x, int y) { return valuesA_[static_cast<size_t>(y) * 512 + x]; });
        Load(kRandomB, 512, [](int x, int y) { return valuesB_[static_cast<size_t>(y) * 512 + x]; });
    }
    // Releases every slot, then deletes the scratch folder and resets the pointer.
    static void TearDownTestSuite() {
        CloseAllIMA();
        delete folder_;
        folder_ = nullptr;
    }

    // Fixed seeds give the same images on every run; each 32-bit draw is cut to its low 16 bits.
    static std::vector<uint16_t> RandomValues(unsigned seed) {
        std::vector<uint16_t> values(kPixels512);
        std::mt19937 random(seed);
        for (uint16_t& value : values) value = static_cast<uint16_t>(random());
        return values;
    }

    // The ASSERTs return only from this helper, not from the calling test, which then carries on
    // with whatever the slot held; the file name includes the slot number, so each reload of a
    // slot rewrites its own file.
    static void Load(int16_t slot, int matrix, std::function<uint16_t(int, int)> pixel) {
        ImageFileSpec spec;
        spec.matrix = matrix;
        spec.pixel = std::move(pixel);
        const std::string path = folder_->File("slot" + std::to_string(slot) + ".ima");
        ASSERT_TRUE(fixtures::WriteImageFile(path, spec));
        ASSERT_EQ(LoadIMAFile(slot, path.c_str()), matrix);
    }

    // Shared by every test in the suite; the random vectors stay alive so expected differences can
    // be computed pixel by pixel.
    static ScratchFolder* folder_;
    static std::vector<uint16_t> valuesA_, valuesB_;
};

ScratchFolder* TessalRender::folder_ = nullptr;
std::vector<uint16_t> TessalRender::valuesA_, TessalRender::valuesB_;

TEST_F(TessalRender, DispIMA512MatchesTheFormulaForEveryPixelValue) {
    std::vector<uint8_t> out(kPixels512 * 3);
    for (const auto& setting : MappingSettings()) {
        const int16_t offset = setting.first;
        const int16_t divisor = setting.second;
        // Success returns the slot number, and pixel i of kAllValues512 holds i mod 65536, hence
        // the expected gray.
        ASSERT_EQ(DispIMA512(kAllValues512, out.data(), offset, divisor, 100, 100, 100), kAllValues512);
        EXPECT_EQ(FirstWrongPixel(out.data(), kPixels512,
                                  [&](size_t i) { return ExpectedGray(static_cast<int>(i % 65536), offset, divisor); }),
                  "")
            << "offset " << offset << " divisor " << divisor;
    }
}

TEST_F(TessalRender, DispIMAMatchesTheFormulaForEveryPixelValue) {
    std::vector<uint8_t> out(kPixels256 * 3);
    for (const auto& setting : MappingSettings()) {
        const int16_t offset = setting.first;
        const int16_t divisor = setting.second;
        // A 256 slot, and the first quarter of a 512 slot's buffer.
        for (Slot slot : {kAllValues256, kAllValues512}) {
            // DispIMA reads only the first 65536 pixels, which in kAllValues512 hold 0 to 65535
            // just like kAllValues256, so one expectation fits both slots.
            ASSERT_EQ(DispIMA(slot, out.data(), offset, divisor, 100, 100, 100), slot);
            EXPECT_EQ(FirstWrongPixel(out.data(), kPixels256,
                                      [&](size_t i) { return ExpectedGray(static_cast<int>(i), offset, divisor); }),
                      "")
                << "slot " << slot << " offset " << offset << " divisor " << divisor;
        }
    }
}

TEST_F(TessalRender, GrayMappingExamples) {
    // The cases fit gray = (pixel + offset) * 10 / divisor, clamped to 0 to 255: 1000 * 10 / 40 =
    // 250; 1019 gives 254.75, cut to 254; 1020 reaches 255; (4 - 5) * 10 / 3 is below 0, so 0;
    // divisors 0 and -5 act as 1, so pixel 20 gives 200.
    const struct { int16_t offset, divisor; int pixel; int gray; } cases[] = {
        {0, 40, 1000, 250}, {0, 40, 1100, 255}, {0, 40, 0, 0},       {-1100, 40, 1000, 0},
        {2048, 1, 65535, 255}, {0, 40, 1019, 254}, {0, 40, 1020, 255}, {-5, 3, 4, 0},
        {0, 10, 200, 200},   {0, 0, 20, 200},     {0, -5, 20, 200},
    };
    std::vector<uint8_t> out(kPixels256 * 3);
    for (const auto& c : cases) {
        ASSERT_EQ(DispIMA(kAllValues256, out.data(), c.offset, c.divisor, 100, 100, 100), kAllValues256);
        const size_t at = static_cast<size_t>(c.pixel) * 3;
        EXPECT_EQ(out[at], c.gray) << c.offset << " " << c.divisor << " " << c.pixel;
        EXPECT_EQ(out[at + 1], c.gray);
        EXPECT_EQ(out[at + 2], c.gray);
    }
}

TEST_F(TessalRender, DivisorsOfZeroAndBelowActAsOne) {
    std::vector<uint8_t> one(kPixels512 * 3), other(kPixels512 * 3);
    // Divisor 1 is the reference; 0, -5 and -32768 must give byte-identical buffers.
    ASSERT_EQ(DispIMA512(kAllValues512, one.data(), -20, 1, 100, 100, 100), kAllValues512);
    for (int16_t divisor : {int16_t{0}, int16_t{-5}, int16_t{-32768}}) {
        ASSERT_EQ(DispIMA512(kAllValues512, other.data(), -20, divisor, 100, 100, 100), kAllValues512);
        EXPECT_EQ(other, one) << divisor;
    }
}

// The last three arguments, here 0, -5, 32767 and -32768, 0, 1, must not alter a single output
// byte in either call.
TEST_F(TessalRender, ColourArgumentsChangeNothing) {
    std::vector<uint8_t> plain(kPixels512 * 3), coloured(kPixels512 * 3);
    ASSERT_EQ(DispIMA512(kRandomA, plain.data(), 7, 40, 100, 100, 100), kRandomA);
    ASSERT_EQ(DispIMA512(kRandomA, coloured.data(), 7, 40, 0, -5, 32767), kRandomA);
    EXPECT_EQ(coloured, plain);
    ASSERT_EQ(SubIMA512(kRandomA, kRandomB, plain.data(), 2, 40, 100, 100, 100), kRandomA);
    ASSERT_EQ(SubIMA512(kRandomA, kRandomB, coloured.data(), 2, 40, -32768, 0, 1), kRandomA);
    EXPECT_EQ(coloured, plain);
}

TEST_F(TessalRender, SubIMAMatchesTheFormulaForEveryValueOfAAgainstFixedValuesOfB) {
    std::vector<uint8_t> out(kPixels256 * 3);
    // B values at 0, 1, a small value and both halves of the 16-bit range, each loaded as a
    // constant 512 image; SubIMA then reads only the first 65536 pixels of that slot against
    // kAllValues256.
    for (uint16_t valueB : {uint16_t{0}, uint16_t{1}, uint16_t{700}, uint16_t{32768}, uint16_t{65535}}) {
        Load(kConstantB, 512, [valueB](int, int) { return valueB; });
        for (const auto& setting : MappingSettings()) {
            const int16_t offset = setting.first;
            const int16_t divisor = setting.second;
            ASSERT_EQ(SubIMA(kAllValues256, kConstantB, out.data(), offset, divisor, 100, 100, 100), kAllValues256);
            EXPECT_EQ(FirstWrongPixel(out.data(), kPixels256,
                                      [&](size_t i) {
                                          return ExpectedDifferenceGray(static_cast<int>(i), valueB, offset, divisor);
                                      }),
                      "")
                << "B " << valueB << " offset " << offset << " divisor " << divisor;
        }
    }
}

TEST_F(TessalRender, SubIMA512MatchesTheFormulaForRandomPairs) {
    std::vector<uint8_t> out(kPixels512 * 3);
    for (const auto& setting : MappingSettings()) {
        const int16_t offset = setting.first;
        const int16_t divisor = setting.second;
        // Both orders, because A - B and B - A map to different grays; success returns slot A.
        for (auto [slotA, slotB] : {std::pair{kRandomA, kRandomB}, std::pair{kRandomB, kRandomA}}) {
            // a and b follow the slot order so ExpectedDifferenceGray sees each pair the same way
            // SubIMA512 does.
            const auto& a = slotA == kRandomA ? valuesA_ : valuesB_;
            const auto& b = slotA == kRandomA ? valuesB_ : valuesA_;
            ASSERT_EQ(SubIMA512(slotA, slotB, out.data(), offset, divisor, 100, 100, 100), slotA);
            EXPECT_EQ(FirstWrongPixel(out.data(), kPixels512,
                                      [&](size_t i) { return ExpectedDifferenceGray(a[i], b[i], offset, divisor); }),
                      "")
                << "slot " << slotA << " offset " << offset << " divisor " << divisor;
        }
    }
}

TEST_F(TessalRender, DifferenceExamples) {
    // Pixel 0: A 700, B 500; pixel 1: A 500, B 700.
    Load(kExampleA, 256, [](int x, int y) { return x == 0 && y == 0 ? uint16_t{700} : uint16_t{500}; });
    Load(kExampleB, 256, [](int x, int y) { return x == 1 && y == 0 ? uint16_t{700} : uint16_t{500}; });
    // The cases fit d = max(A - B, 0) and gray = d * 10 / divisor + offset * 10, clamped to 0 to
    // 255: offset 3 and divisor 10 give 200 + 30 = 230 for pixel 0 and 0 + 30 = 30 for pixel 1;
    // offset -199 and divisor 1 give 2000 - 1990 = 10; offset 25 and divisor 1000 give 2 + 250 =
    // 252.
    const struct { int16_t offset, divisor; int first, second; } cases[] = {
        {0, 10, 200, 0},    {3, 10, 230, 30},   {-199, 1, 10, 0},  // offset after the division
        {25, 1000, 252, 250}, {-5, 100, 0, 0},  {0, 0, 255, 0},    // divisor 0 acts as 1
    };
    std::vector<uint8_t> out(kPixels256 * 3);
    for (const auto& c : cases) {
        ASSERT_EQ(SubIMA(kExampleA, kExampleB, out.data(), c.offset, c.divisor, 100, 100, 100), kExampleA);
        EXPECT_EQ(out[0], c.first) << c.offset << " " << c.divisor;
        EXPECT_EQ(out[3], c.second) << c.offset << " " << c.divisor;
    }
}

TEST_F(TessalRender, AnEmptySlotBLeavesTheBufferAsItWas) {
    // Every byte starts as 0x3C, so any write would show; the buffer is sized for 512, which
    // covers both call sizes.
    std::vector<uint8_t> out(kPixels512 * 3, 0x3C);
    EXPECT_EQ(SubIMA(kAllValues256, kNeverFilled, out.data(), 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(SubIMA512(kAllValues512, kNeverFilled, out.data(), 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(SubIMA(kNeverFilled, kAllValues256, out.data(), 0, 1, 100, 100, 100), -1);
    EXPECT_EQ(out, std::vector<uint8_t>(kPixels512 * 3, 0x3C));
}

}  // namespace
