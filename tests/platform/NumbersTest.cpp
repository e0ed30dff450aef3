/*
 * Tests the Numbers helpers: rounding halves to even, saturating conversion to 16- and 32-bit
 * integers, reading a leading number, strict whole-text parsing, locale-free formatting, and two
 * fixed-pattern formatters with their rounding and sign rules.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Numbers, RoundHalfEvenGoesToTheEvenNeighbour) {
    // Exact halves go to the even neighbour: 2.5 gives 2, 12.5 gives 12, -1.5 gives -2. Values
    // that are not halves round to the nearest integer, so 2.6 gives 3.
    const struct { double in, out; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-42.4, -42}, {12.5, 12}, {2.6, 3}, {-2.6, -3},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(Numbers, SaturationClampsAndNanGivesZero) {
    EXPECT_EQ(Numbers::SaturateToInt16(40000.0), 32767);
    EXPECT_EQ(Numbers::SaturateToInt16(-40000.0), -32768);
    // NaN gives 0, while infinity clamps like any other value beyond the range.
    EXPECT_EQ(Numbers::SaturateToInt16(std::nan("")), 0);
    EXPECT_EQ(Numbers::SaturateToInt16(std::numeric_limits<double>::infinity()), 32767);
    // Rounding also takes the half-to-even rule: 102.5 gives 102, not 103.
    EXPECT_EQ(Numbers::RoundToInt16(102.5), 102);
    EXPECT_EQ(Numbers::SaturateToInt32(1e300), std::numeric_limits<int32_t>::max());
}

TEST(Numbers, LeadingNumberReadsTheTextsLeadingNumber) {
    // Leading blanks, tabs and a plus sign are accepted, and reading stops at the first character
    // that cannot continue the number. So "1.2.3" gives 1.2, "1e" gives 1, and text without a
    // number gives 0.
    const struct { const char* text; double value; } cases[] = {
        {"14", 14}, {"  -42.4", -42.4}, {"3.0", 3}, {"12.5  ", 12.5}, {"100*160", 100}, {" 75", 75},
        {"abc", 0}, {"", 0}, {"-", 0}, {".5", 0.5}, {"7abc", 7}, {"1e3", 1000}, {"1e", 1}, {"+8", 8},
        {"\t9", 9}, {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Numbers::LeadingNumber(c.text), c.value) << c.text;
}

TEST(Numbers, ParseDoubleTakesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(Numbers::ParseDouble(" 12000 "), 12000.0);
    EXPECT_EQ(Numbers::ParseDouble("-1"), -1.0);
    EXPECT_EQ(Numbers::ParseDouble("0.5"), 0.5);
    // A trailing non-number, empty text, a word, or an exponent that overflows to infinity all
    // give an empty result. Surrounding blanks do not.
    EXPECT_FALSE(Numbers::ParseDouble("12abc"));
    EXPECT_FALSE(Numbers::ParseDouble(""));
    EXPECT_FALSE(Numbers::ParseDouble("True"));
    EXPECT_FALSE(Numbers::ParseDouble("1e999"));
}

TEST(Numbers, FormatDoubleIsLocaleFreeAndRoundTrips) {
    EXPECT_EQ(Numbers::FormatDouble(0.5), "0.5");
    EXPECT_EQ(Numbers::FormatDouble(12000), "12000");
    EXPECT_EQ(Numbers::FormatDouble(-3.25), "-3.25");
}

TEST(Numbers, HashDot0PatternRoundsHalvesAwayFromZeroWithoutLeadingZero) {
    // Halves round away from zero: 0.25 gives ".3" and -1.25 gives "-1.3". No zero comes before
    // the point, and a negative that rounds to zero loses its sign (-0.04 gives ".0").
    const struct { double value; const char* text; } cases[] = {
        {0.25, ".3"}, {0.46, ".5"}, {1.25, "1.3"}, {0, ".0"}, {0.04, ".0"}, {0.05, ".1"}, {1.15, "1.2"},
        {9.95, "10.0"}, {99.96, "100.0"}, {123456.78, "123456.8"}, {-1.25, "-1.3"}, {-0.04, ".0"},
        {17.07, "17.1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::FormatHashDot0(c.value), c.text) << c.value;
    // The second argument sets the decimal separator.
    EXPECT_EQ(Numbers::FormatHashDot0(1.25, ','), "1,3");
    EXPECT_EQ(Numbers::FormatHashDot0(std::numeric_limits<double>::quiet_NaN()), ".0");
}

TEST(Numbers, ZeroDot00PatternKeepsTheLeadingZeroAndTwoDecimals) {
    // The output always has a leading zero and two decimals. Halves round up in size (1.005 gives
    // "1.01", 9.995 gives "10.00"), and a negative that rounds to zero prints "0.00" without its
    // sign.
    const struct { double value; const char* text; } cases[] = {
        {12.5, "12.50"}, {-3, "-3.00"}, {0, "0.00"}, {0.004, "0.00"}, {-0.004, "0.00"}, {0.005, "0.01"},
        {0.125, "0.13"}, {1.005, "1.01"}, {9.995, "10.00"}, {-99.999, "-100.00"}, {123.456, "123.46"},
        {-0.5, "-0.50"}, {1e-300, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::FormatZeroDot00(c.value), c.text) << c.value;
    EXPECT_EQ(Numbers::FormatZeroDot00(-12.345, ','), "-12,35");
    // NaN and infinities print as zero.
    EXPECT_EQ(Numbers::FormatZeroDot00(std::numeric_limits<double>::quiet_NaN()), "0.00");
    EXPECT_EQ(Numbers::FormatZeroDot00(-std::numeric_limits<double>::infinity()), "0.00");
}

}  // namespace
