// The tools panel's "Subtract 1-2" box, clicked as a user does: windows 3 and
// 4 show the difference of windows 1 and 2 from the click on, and their own
// images again as soon as it is cleared.
#include "annotate/ToolsPanel.h"
#include "tests/viewer/RenderTestSupport.h"

#include <QCheckBox>
#include <QTest>

namespace {

using namespace rendertest;

// Windows 0 and 1 uniform 700 and 500, so their differences are uniform
// grays; windows 2 and 3 their own uniform images, window 2 with header texts.
class SubtractionToggle : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Load(0, {.pixel = Uniform(700), .offset = 0, .scale = 40});
        Load(1, {.pixel = Uniform(500), .offset = 3, .scale = 10});
        Load(2, {.pixel = Uniform(300), .texts = {{fixtures::kRowPatientName, "XXXXXXXX"}}, .scale = 40});
        Load(3, {.pixel = Uniform(400), .scale = 40});
        TextOnImages = true;
        for (int16_t window = 0; window < 4; ++window) Form().Promeni(window, false);
        ExpertMode = true;
        Form().SetExpertMode();
    }

    // Windows 2 and 3 show what drawing their own images gives: gray 75 with
    // the header texts over it, and a plain gray 100 (300 and 400 x 10 / 40).
    void ExpectOwnImages() {
        const QImage shown2 = Picture(2), shown3 = Picture(3);
        EXPECT_EQ(Gray(shown2, 128, 128), 75);
        EXPECT_FALSE(AllGray(shown2, 75));
        EXPECT_TRUE(AllGray(shown3, 100));
        Form().Promeni(2, false);
        EXPECT_EQ(Picture(2), shown2);
    }

    void ClickSubtract() {
        QCheckBox* box = Form().ctlTools1->Check3;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));  // on the box itself
    }
};

TEST_F(SubtractionToggle, TheDifferenceShowsAtOnceAndTheOwnImagesComeBackWhenCleared) {
    ClickSubtract();
    ASSERT_TRUE(Subtract12);
    EXPECT_TRUE(AllGray(Picture(2), 50));  // (700 - 500) x 10 / 40
    EXPECT_TRUE(AllGray(Picture(3), 30));  // below 0, plus window 1's offset 3 x 10

    ClickSubtract();
    ASSERT_FALSE(Subtract12);
    ExpectOwnImages();
}

TEST_F(SubtractionToggle, LeavingExpertModeWhileSubtractingShowsTheOwnImages) {
    ClickSubtract();
    ASSERT_TRUE(AllGray(Picture(2), 50));
    ExpertMode = false;
    Form().SetExpertMode();
    ASSERT_FALSE(Subtract12);
    ExpectOwnImages();
}

TEST_F(SubtractionToggle, AWindowWithoutAnImageIsEmptyAgainOnceSubtractionIsOff) {
    WinRecs[3].Content = 0;
    Form().EmptyImageWindow(3);
    const QImage empty = Picture(3);
    ClickSubtract();
    ASSERT_TRUE(AllGray(Picture(3), 30));
    ClickSubtract();
    EXPECT_EQ(Picture(3), empty);
}

}  // namespace
