/*
 * Tests the fixed texts of the program's information windows: version and build labels, the
 * credits in two languages, the key reference, dialog captions and the counter of the credits
 * reveal. Multi-line texts are split on CR LF so that single lines, blank lines included, can be
 * checked by index.
 */
#include "texts/InfoTexts.h"

#include "texts/TextCollection.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace InfoTexts;

// A text that ends in CR LF leaves an empty last element after the split, which the line counts
// below allow for.
QStringList Lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

TEST(AboutTexts, VersionAndBuildArePlainDecimalNumbers) {
    EXPECT_EQ(VersionText(2, 1), "V. 2.1");
    EXPECT_EQ(VersionText(0, 10), "V. 0.10");
    EXPECT_EQ(BuildText(47), "Build 47");
}

TEST(AboutTexts, CreditsAreTwentyLinesEachEndedByCarriageReturnAndLineFeed) {
    for (const bool second : {false, true}) {
        const QString text = CreditsText(second);
        ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = Lines(text);
        ASSERT_EQ(lines.size(), 21);  // the last ending leaves an empty rest
        EXPECT_TRUE(lines[0].isEmpty() && lines[1].isEmpty() && lines[4].isEmpty() && lines[10].isEmpty());
        // n counts lines from 1, hence the n - 1 index.
        for (int n = 15; n <= 20; ++n) EXPECT_TRUE(lines[n - 1].isEmpty()) << n;
        EXPECT_EQ(lines[5], "Vantorel contributors");
        for (int n = 7; n <= 10; ++n) EXPECT_TRUE(lines[n - 1].isEmpty()) << n;
    }
    const QStringList english = Lines(CreditsText(false));
    EXPECT_EQ(english[2], "Development Team");
    EXPECT_EQ(english[3], "(alphabetical order)");
    EXPECT_EQ(english[11], "Thanks to");
    const QStringList second = Lines(CreditsText(true));
    EXPECT_EQ(second[2], "Razvojni Tim");
    EXPECT_EQ(second[3], "(abecednim redom)");
    EXPECT_EQ(second[11], "Zahvaljujemo se");
}

TEST(KeyReference, OneLineBreakTwentyLinesAndTwoLineBreaksWithTheTrailingBlanksKept) {
    const QString text = KeyReferenceText();
    ASSERT_TRUE(text.startsWith(QStringLiteral("\r\nMouse:\r\n")));
    ASSERT_TRUE(text.endsWith(QStringLiteral("4 - Select bottom right image\r\n\r\n")));
    // mid(2, size - 6) drops the leading CR LF (2 characters) and the closing pair of CR LF (4),
    // so the split gives exactly 20 lines with no empty rest.
    const QStringList lines = Lines(text.mid(2, text.size() - 6));
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[5], "F1 - 1 or 4 windows/images ");
    EXPECT_EQ(lines[6], "F2 - Show images in fixedwindow or in next window");
    EXPECT_EQ(lines[9], "F5 - Reload/Restore original image ");
    EXPECT_TRUE(lines[3].isEmpty() && lines[10].isEmpty() && lines[15].isEmpty());
    EXPECT_EQ(lines[14], "Right - Next Image (-)");
}

TEST(DialogCaptions, TwoBlanksAndTheMenuEntryWithoutItsAccessKeyMarks) {
    // Two blanks in front and every '&' dropped, as the second case shows for two of them.
    EXPECT_EQ(DialogCaption(QStringLiteral("Quick Guide")), "  Quick Guide");
    EXPECT_EQ(DialogCaption(QStringLiteral("&Brzi v&odic")), "  Brzi vodic");
}

TEST(CreditsReveal, FramesFourToZeroOneASecondThenTheRevealStops) {
    int16_t frameNo = 4;
    std::vector<int> shown;
    // Each call lowers the frame by one and returns it; from -1 on it stays at -1.
    for (int i = 0; i < 7; ++i) shown.push_back(AdvanceReveal(frameNo));
    EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0, -1, -1, -1}));
    EXPECT_EQ(frameNo, -1);
    EXPECT_EQ(kRevealIntervalMs, 1000);
}

}  // namespace
