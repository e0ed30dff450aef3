/*
 * Checks WriteNotation's text forms for singles, doubles, integers, booleans and quoted texts,
 * together with the readers that turn them back into values. Numbers drop the zero before the
 * point and switch to a signed exponent of at least two digits when they are too long. Each reader
 * returns something that tests false when it refuses its input. The last test writes values and
 * reads them back to the same value.
 */
#include "platform/WriteNotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace WriteNotation;

TEST(WriteNotation, SinglesHaveSevenDigitsNoLeadingZeroAndAnExponentWhenLarge) {
    // Singles keep 7 significant digits: 12345678 becomes 1.234568E+07. 9999999.5 rounds up to
    // 10000000, whose 8 digits force "1E+07". 0.0001 stays plain, but 0.00001 takes an exponent.
    // NaN, infinity and -0 are all written as "0".
    const struct { float value; const char* text; } cases[] = {
        {0.5f, ".5"}, {-0.25f, "-.25"}, {3, "3"}, {256, "256"}, {0, "0"}, {-0.0f, "0"},
        {1e20f, "1E+20"}, {1.5e-7f, "1.5E-07"}, {1234567, "1234567"}, {12345678, "1.234568E+07"},
        {0.0001f, ".0001"}, {0.00001f, "1E-05"}, {0.1f, ".1"}, {-12.75f, "-12.75"}, {9999999.5f, "1E+07"},
        {std::numeric_limits<float>::quiet_NaN(), "0"}, {std::numeric_limits<float>::infinity(), "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

TEST(WriteNotation, DoublesKeepFifteenDigits) {
    // 123456789012345 fits in 15 digits and stays plain, while 1e15 needs 16 digits and takes an
    // exponent. 1/3 is cut to 15 threes.
    const struct { double value; const char* text; } cases[] = {
        {0.1, ".1"}, {-2.5, "-2.5"}, {123456789012345.0, "123456789012345"}, {1e15, "1E+15"},
        {-103.47216796875, "-103.47216796875"}, {1.0 / 3, ".333333333333333"}, {1e-300, "1E-300"},
        {0.1 + 0.2, ".3"},  // 0.30000000000000004 at 15 digits
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleText(c.value), c.text) << c.value;
}

TEST(WriteNotation, IntegersBooleansAndTexts) {
    EXPECT_EQ(IntegerText(256), "256");
    EXPECT_EQ(IntegerText(-32768), "-32768");
    EXPECT_EQ(BooleanText(true), "#TRUE#");
    EXPECT_EQ(BooleanText(false), "#FALSE#");
    EXPECT_EQ(QuotedText(""), "\"\"");
    // Each of \r\n, \r and \n becomes a single space, and double quotes become single quotes, so
    // the quoted text never holds a quote inside it.
    EXPECT_EQ(QuotedText("a\r\nb\rc\nd"), "\"a b c d\"");
    EXPECT_EQ(QuotedText("say \"hi\""), "\"say 'hi'\"");
}

// Readers accept spaces around the value, and a leading zero is not required.
TEST(WriteNotation, ReadingTakesEachKindAndRefusesTheRest) {
    EXPECT_EQ(ReadSingle(".5"), 0.5f);
    EXPECT_EQ(ReadSingle("0.5"), 0.5f);
    EXPECT_EQ(ReadSingle(" -.25 "), -0.25f);
    EXPECT_EQ(ReadSingle("1.5E-07"), 1.5e-7f);
    EXPECT_EQ(ReadDouble("1E+300"), 1e300);
    EXPECT_EQ(ReadInteger("-32768"), -32768);
    EXPECT_EQ(ReadInteger("2.5"), 2);  // ties to even
    EXPECT_EQ(ReadBoolean("#TRUE#"), true);
    EXPECT_EQ(ReadBoolean(" #false# "), false);
    EXPECT_EQ(ReadQuoted("\"a b\""), "a b");
    EXPECT_EQ(ReadQuoted(" \"\"  "), "");

    // None of the number readers takes NaN or infinity words, a comma decimal, two numbers, or the
    // boolean or quoted forms.
    for (const char* bad : {"", "abc", "NaN", "nan", "inf", "-Infinity", "1,5", "5 6", "#TRUE#", "\"5\""}) {
        EXPECT_FALSE(ReadInteger(bad)) << bad;
        EXPECT_FALSE(ReadSingle(bad)) << bad;
        EXPECT_FALSE(ReadDouble(bad)) << bad;
    }
    // ReadInteger takes only -32768 to 32767.
    EXPECT_FALSE(ReadInteger("70000"));
    EXPECT_FALSE(ReadInteger("-32769"));
    // Values beyond the float or double range are refused rather than read as infinity.
    EXPECT_FALSE(ReadSingle("1E+39"));
    EXPECT_FALSE(ReadDouble("1E+999"));
    // Only the #-delimited form is a boolean; case does not matter, as the " #false# " read shows.
    for (const char* bad : {"", "True", "1", "#TRUE", "\"#TRUE#\""}) EXPECT_FALSE(ReadBoolean(bad)) << bad;
    // A quoted text needs exactly one opening and one closing quote, with nothing but spaces
    // outside them.
    for (const char* bad : {"", "abc", "\"abc", "abc\"", "\"a\"b\"", "\"a\" x", "\""}) {
        EXPECT_FALSE(ReadQuoted(bad)) << bad;
    }
}

TEST(WriteNotation, EveryWrittenValueReadsBack) {
    // 3.4028230e38f, near the largest float, shows that 7 digits are enough to restore each single
    // listed here.
    for (const float value : {0.5f, -0.25f, 3.0f, 1e20f, 1.5e-7f, 1234567.0f, -0.0001f, 3.4028230e38f}) {
        EXPECT_EQ(ReadSingle(SingleText(value)), value) << value;
    }
    for (const double value : {0.1, -2.5, 123456789012345.0, 1e15, 1e-300, -4.75e100}) {
        EXPECT_EQ(ReadDouble(DoubleText(value)), value) << value;
    }
    for (const int value : {0, 1, -1, 32767, -32768}) {
        EXPECT_EQ(ReadInteger(IntegerText(value)), value);
    }
}

}  // namespace
