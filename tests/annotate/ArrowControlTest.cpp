#include "annotate/ArrowControl.h"

#include "annotate/ArrowPictures.h"
#include "platform/PictureBox.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr QRgb kUnder = 0xFF3C9050;  // what lies under the control
constexpr QPoint kPlace(12, 7);

// A coloured window with the control inside it, as on an image window.
struct ControlOnWindow {
    QWidget window;
    ctlArrow* arrow = nullptr;
    ControlOnWindow() {
        window.resize(60, 60);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(kUnder));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        arrow = new ctlArrow(&window);
        arrow->move(kPlace);
    }
    // How many of the control's pixels differ from the arrow of `direction`
    // shown with its white ground see-through.
    int PixelsUnlike(int direction) {
        const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& picture = ArrowPictures::Picture(direction);
        int unlike = 0;
        for (int y = 0; y < ArrowPictures::kSize; ++y)
            for (int x = 0; x < ArrowPictures::kSize; ++x) {
                const QRgb drawn = picture.pixel(x, y);
                const QRgb expected = drawn == ArrowPictures::kGround ? kUnder : drawn;
                unlike += shown.pixel(kPlace + QPoint(x, y)) != expected;
            }
        return unlike;
    }
};

TEST(ctlArrow, NewControlShowsDirectionZeroAtItsFixedSize) {
    ControlOnWindow fixture;
    EXPECT_EQ(fixture.arrow->CurState(), 0);
    EXPECT_EQ(fixture.PixelsUnlike(0), 0);
    fixture.arrow->SetImage(0);
    EXPECT_EQ(fixture.arrow->CurState(), 0);
    EXPECT_EQ(fixture.PixelsUnlike(0), 0);
    for (const QSize& size : {QSize(50, 70), QSize(1, 1), QSize(0, 0)}) {
        fixture.arrow->resize(size);
        EXPECT_EQ(fixture.arrow->size(), QSize(32, 32));
    }
}

TEST(ctlArrow, SetImageShowsEachDirectionWithWhiteSeeThrough) {
    ControlOnWindow fixture;
    for (int16_t direction : {5, 5, 3, 7, 1, 2, 4, 6, 0}) {
        fixture.arrow->SetImage(direction);
        EXPECT_EQ(fixture.arrow->CurState(), direction);
        EXPECT_EQ(fixture.PixelsUnlike(direction), 0) << direction;
    }
    // No picture exists for other numbers: the control keeps what it shows.
    fixture.arrow->SetImage(6);
    for (int16_t outside : {-1, 8, 32767}) {
        fixture.arrow->SetImage(outside);
        EXPECT_EQ(fixture.arrow->CurState(), 6);
        EXPECT_EQ(fixture.PixelsUnlike(6), 0);
    }
}

// While the user drags an arrow its tip sits under the pointer; presses on
// the control reach the image window beneath it.
TEST(ctlArrow, TakesNoInputThePressReachesTheWindowBeneath) {
    PictureBox window;
    window.resize(100, 100);
    auto* arrow = new ctlArrow(&window);
    arrow->move(30, 30);
    arrow->SetImage(3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy pressed(&window, &PictureBox::MouseDown);
    QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, QPoint(40, 46));
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, QPoint(40, 46));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(pressed.at(0).at(2).toDouble(), 40);
}

}  // namespace
