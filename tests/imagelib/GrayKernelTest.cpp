// Every rendering loop this processor can run gives the plain formulas'
// bytes for every pixel value, and writes nothing past its output.
#include "imagelib/GrayMapping.h"

#include "tests/imagelib/TessalTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tessal {
// Names the level in test output.
void PrintTo(KernelLevel level, std::ostream* stream);
}  // namespace tessal

namespace {

using tessal::KernelLevel;
using tessal_test::BlockOf;
using tessal_test::ExpectedDifferenceGray;
using tessal_test::ExpectedGray;
using tessal_test::FirstWrongPixel;
using tessal_test::MappingSettings;

// Gives the level's name for test output and test names; "?" is returned only for a value that is
// none of the three enumerators.
std::string NameOf(KernelLevel level) {
    switch (level) {
    case KernelLevel::Portable: return "Portable";
    case KernelLevel::Sse2: return "Sse2";
    case KernelLevel::Avx2: return "Avx2";
    }
    return "?";
}

// Each test runs once per kernel level. SetUp skips the test when KernelLevelAvailable says this
// processor lacks the level, so an unsupported level shows as skipped rather than as failed.
class GrayKernel : public ::testing::TestWithParam<KernelLevel> {
protected:
    void SetUp() override {
        if (!tessal::KernelLevelAvailable(GetParam())) GTEST_SKIP() << "not offered by this processor";
    }
};

// Holds every 16-bit value once, with index i holding i, so the expected gray of pixel i can be
// computed from its index alone.
std::vector<uint16_t> AllValues() {
    std::vector<uint16_t> values(65536);
    for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<uint16_t>(i);
    return values;
}

// For each mapping setting, all 65536 values are rendered and compared with ExpectedGray.
// FirstWrongPixel gives an empty string when every pixel matches, so a failure prints its
// description together with the offset and divisor.
TEST_P(GrayKernel, GrayMatchesTheFormulaForEveryPixelValue) {
    const std::vector<uint8_t> block = BlockOf(AllValues());
    std::vector<uint8_t> out(65536 * 3);
    for (const auto& setting : MappingSettings()) {
        const int16_t offset = setting.first;
        const int16_t divisor = setting.second;
        tessal::RenderGray(GetParam(), block.data(), 65536, out.data(), offset, divisor);
        EXPECT_EQ(FirstWrongPixel(out.data(), 65536,
                                  [&](size_t i) { return ExpectedGray(static_cast<int>(i), offset, divisor); }),
                  "")
            << "offset " << offset << " divisor " << divisor;
    }
}

TEST_P(GrayKernel, DifferenceMatchesTheFormulaForEveryValueOfA) {
    const std::vector<uint8_t> blockA = BlockOf(AllValues());
    std::vector<uint8_t> out(65536 * 3);
    // B stays fixed at the ends of the range and at both sides of 32767/32768, while A runs over
    // every value. This covers differences of either sign and at their extremes.
    for (uint16_t valueB : {uint16_t{0}, uint16_t{1}, uint16_t{500}, uint16_t{32767}, uint16_t{32768},
                            uint16_t{65534}, uint16_t{65535}}) {
        const std::vector<uint8_t> blockB = BlockOf(std::vector<uint16_t>(65536, valueB));
        for (const auto& setting : MappingSettings()) {
            const int16_t offset = setting.first;
            const int16_t divisor = setting.second;
            tessal::RenderDifference(GetParam(), blockA.data(), blockB.data(), 65536, out.data(), offset, divisor);
            EXPECT_EQ(FirstWrongPixel(out.data(), 65536,
                                      [&](size_t i) {
                                          return ExpectedDifferenceGray(static_cast<int>(i), valueB, offset, divisor);
                                      }),
                      "")
                << "B " << valueB << " offset " << offset << " divisor " << divisor;
        }
    }
}

TEST_P(GrayKernel, DifferenceMatchesTheFormulaForRandomPairs) {
    // The fixed seed makes every run draw the same pairs, so a failure replays exactly.
    std::mt19937 random(99);
    std::vector<uint16_t> valuesA(65536), valuesB(65536);
    for (size_t i = 0; i < valuesA.size(); ++i) {
        // At odd indexes B is A minus up to 63, wrapping as uint16_t when A is small; for example,
        // A=10 minus 40 gives 65506, a large negative difference.
        valuesA[i] = static_cast<uint16_t>(random());
        // Every other pair close together, where the quotients are small.
        valuesB[i] = i % 2 ? static_cast<uint16_t>(valuesA[i] - random() % 64) : static_cast<uint16_t>(random());
    }
    const std::vector<uint8_t> blockA = BlockOf(valuesA), blockB = BlockOf(valuesB);
    std::vector<uint8_t> out(65536 * 3);
    for (const auto& setting : MappingSettings()) {
        const int16_t offset = setting.first;
        const int16_t divisor = setting.second;
        tessal::RenderDifference(GetParam(), blockA.data(), blockB.data(), 65536, out.data(), offset, divisor);
        const auto expected = [&](size_t i) { return ExpectedDifferenceGray(valuesA[i], valuesB[i], offset, divisor); };
        EXPECT_EQ(FirstWrongPixel(out.data(), 65536, expected), "")
            << "offset " << offset << " divisor " << divisor;
    }
}

// Counts that are no multiple of the vector width: the rest is rendered
// too, and the bytes after the output stay as they were.
TEST_P(GrayKernel, AnyPixelCountIsRenderedExactlyUpToItsEnd) {
    const std::vector<uint16_t> values = AllValues();
    const std::vector<uint8_t> block = BlockOf(values);
    // The counts lie on both sides of 16 and 32, and 0 renders nothing. The 64 extra bytes filled
    // with 0xEE act as a guard that no write may touch.
    for (size_t count : {size_t{0}, size_t{1}, size_t{15}, size_t{17}, size_t{31}, size_t{33}, size_t{100}}) {
        std::vector<uint8_t> out(count * 3 + 64, 0xEE);
        // The block holds 2 bytes per pixel, so the offset 2 * 60000 starts at value 60000. With
        // count 100 the last value is 60099, still inside the block.
        tessal::RenderGray(GetParam(), block.data() + 2 * 60000, count, out.data(), -2, 3);
        EXPECT_EQ(FirstWrongPixel(out.data(), count,
                                  [&](size_t i) { return ExpectedGray(static_cast<int>(60000 + i), -2, 3); }),
                  "")
            << count;
        // A starts at pixel 1000 and B at pixel 0, so pixel i pairs A=1000+i with B=i and every
        // difference is 1000.
        tessal::RenderDifference(GetParam(), block.data() + 2 * 1000, block.data(), count, out.data(), 1, 7);
        const auto expectedDifference = [](size_t i) {
            return ExpectedDifferenceGray(static_cast<int>(1000 + i), static_cast<int>(i), 1, 7);
        };
        EXPECT_EQ(FirstWrongPixel(out.data(), count, expectedDifference), "")
            << count;
        // Every byte after count * 3 must still be 0xEE; with count 0 all 64 guard bytes are
        // checked.
        EXPECT_EQ(std::vector<uint8_t>(out.begin() + static_cast<std::ptrdiff_t>(count * 3), out.end()),
                  std::vector<uint8_t>(64, 0xEE))
            << count;
    }
}

}  // namespace

// Defined in namespace tessal so that gtest finds it by argument-dependent lookup when it prints a
// KernelLevel.
void tessal::PrintTo(KernelLevel level, std::ostream* stream) { *stream << NameOf(level); }

namespace {

// Runs the suite for all three levels, naming each instance by NameOf, so a name ends in "/Avx2"
// rather than "/2".
INSTANTIATE_TEST_SUITE_P(Levels, GrayKernel,
                         ::testing::Values(KernelLevel::Portable, KernelLevel::Sse2, KernelLevel::Avx2),
                         [](const ::testing::TestParamInfo<KernelLevel>& info) { return NameOf(info.param); });

}  // namespace
