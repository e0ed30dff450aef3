// Rendering an image window: the library's gray pixels on the window, the
// two copy paths, subtraction, refused renders, the pad readouts, the
// staged redraw pass and unloading.
#include "tests/viewer/RenderTestSupport.h"

#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "viewer/OverlayGeometry.h"

#include <QTimer>

#include <cmath>

namespace {

using namespace rendertest;

// A ramp whose gray value (with offset 0 and divisor 10) is (x + y) / 2.
uint16_t Ramp(int x, int y) { return static_cast<uint16_t>((x + y) / 2); }

// The source rectangle 64, 32, 128 x 128: a quarter of a 256 image.
void ShowPartOfTheImage(int window) {
    WinRecs[window].SrcX = 64;
    WinRecs[window].SrcY = 32;
    WinRecs[window].SrcWidth = WinRecs[window].SrcHeight = 128;
}

TEST_F(RenderFixture, OffscreenBitmapsHaveTheLibrarysRowLayout) {
    for (const auto& [bitmap, n] : {std::pair{&Form().Offscreen256, 256}, std::pair{&Form().Offscreen512, 512}}) {
        EXPECT_EQ(bitmap->Pixels.size(), QSize(n, n));
        EXPECT_EQ(bitmap->Pixels.format(), QImage::Format_RGB888);
        EXPECT_EQ(bitmap->RowBytes, 3 * n);
        EXPECT_EQ(bitmap->Pixels.bytesPerLine(), 3 * n);
    }
}

TEST_F(RenderFixture, WindowShowsTheLibrarysGrayMapping) {
    // Offset and divisor reach the library rounded half to even and held
    // within 16 bits; a divisor of 0 acts as 1.
    const struct { uint16_t pixel; float offset, scale; int gray; } cases[] = {
        {1000, 0, 40, 250},
        {1100, 0, 40, 255},
        {1000, -1100, 40, 0},
        {1000, 0.5f, 40.5f, 250},   // 0 and 40
        {1000, 0, 41.5f, 238},      // 42
        {1000, 1e9f, 40, 255},      // 32767
        {1000, -1e9f, 40, 0},       // -32768
        {1000, 0, 1e9f, 0},         // 32767
        {1, 0, std::nanf(""), 10},  // 0: acts as 1
    };
    for (const auto& c : cases) {
        Load(0, {.pixel = Uniform(c.pixel), .offset = c.offset, .scale = c.scale});
        EXPECT_EQ(Form().Promeni(0, false), 0);
        EXPECT_TRUE(AllGray(Picture(0), c.gray)) << c.pixel << " " << c.offset << " " << c.scale;
    }
}

TEST_F(RenderFixture, PlainCopyStretchesExactlyTheSourceRectangle) {
    Load(0, {.pixel = Ramp});
    ShowPartOfTheImage(0);
    Form().Promeni(0, false);
    const QImage picture = Picture(0);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(Gray(picture, x, y), Ramp(64 + x / 2, 32 + y / 2)) << x << "," << y;
    EXPECT_FALSE(Window(0).HasPicture());
}

TEST_F(RenderFixture, SmoothedCopyShowsTheWholeImageWhateverTheSourceRectangle) {
    SoftImages = true;
    Window(0).resize(512, 512);
    Load(0, {.pixel = Ramp});
    ShowPartOfTheImage(0);
    Form().Promeni(0, false);
    const QImage picture = Picture(0);
    const struct { int x, y, gray; } samples[] = {{0, 0, 0}, {511, 0, 127}, {0, 511, 127}, {511, 511, 255}, {256, 256, 128}};
    for (const auto& s : samples) EXPECT_NEAR(Gray(picture, s.x, s.y), s.gray, 2) << s.x << "," << s.y;
    // The drawn image is the window's persistent picture.
    ASSERT_TRUE(Window(0).HasPicture());
    Window(0).Image().fill(Qt::red);
    Window(0).Cls();
    EXPECT_EQ(Picture(0), picture);
}

// A window drawn again with one pixel changed, at another size, or back at
// a size it had, shows what a window drawing that image for the first time
// shows.
TEST_F(RenderFixture, SmoothedCopyFollowsEveryPixelAndSize) {
    SoftImages = true;
    // Black but the last pixel, which alone follows a negative offset.
    const PixelFn corner = [](int x, int y) { return static_cast<uint16_t>(x == 255 && y == 255 ? 100 : 0); };
    const auto drawnFirstTime = [&](int window, QSize size, float offset) {
        Window(window).resize(size);
        Load(window, {.pixel = corner, .offset = offset});
        Form().Promeni(static_cast<int16_t>(window), false);
        return Picture(window);
    };
    Window(0).resize(512, 512);
    Load(0, {.pixel = corner});
    Form().Promeni(0, false);
    const struct { QSize size; float offset; } steps[] = {{{512, 512}, -50}, {{300, 300}, -50}, {{512, 512}, -50}};
    for (int step = 0; step < 3; ++step) {
        Window(0).resize(steps[step].size);
        WinRecs[0].DispOffset = steps[step].offset;
        Form().Promeni(0, false);
        EXPECT_EQ(Picture(0), drawnFirstTime(step + 1, steps[step].size, steps[step].offset)) << step;
    }
}

// The window shows, pixel for pixel, the library's bitmap converted by Qt
// and resized by Qt (smoothly or stretched), for both matrix sizes and
// window sizes below, at and above them; the image varies in both
// directions so a row or column out of place shows.
TEST_F(RenderFixture, WindowShowsQtsResizeOfTheLibrarysBitmap) {
    const PixelFn pattern = [](int x, int y) { return static_cast<uint16_t>((x * 7 + y * 13) % 256); };
    for (const int matrix : {256, 512}) {
        Load(0, {.pixel = pattern, .matrix = matrix});
        OffscreenBitmap& bitmap = matrix == 512 ? Form().Offscreen512 : Form().Offscreen256;
        for (const int size : {173, 256, 520, 1040}) {
            Window(0).resize(size, size);
            for (const bool soft : {false, true}) {
                SoftImages = soft;
                Form().Promeni(0, false);
                const QImage expected = bitmap.Pixels.convertToFormat(QImage::Format_RGB32)
                                            .scaled(size, size, Qt::IgnoreAspectRatio,
                                                    soft ? Qt::SmoothTransformation : Qt::FastTransformation);
                EXPECT_EQ(Picture(0), expected) << matrix << " " << size << " " << soft;
            }
        }
    }
}

TEST_F(RenderFixture, OnlyTheSmoothedCopyBlendsAnEdge) {
    // A black left half and a white right half, enlarged twice.
    Window(0).resize(512, 512);
    Load(0, {.pixel = [](int x, int) { return static_cast<uint16_t>(x < 128 ? 0 : 255); }});
    for (const bool soft : {false, true}) {
        SoftImages = soft;
        Form().Promeni(0, false);
        const QImage picture = Picture(0);
        int between = 0;
        for (int x = 0; x < 512; ++x) {
            const int gray = Gray(picture, x, 100);
            if (gray != 0 && gray != 255) ++between;
        }
        if (soft) EXPECT_GT(between, 0);
        else EXPECT_EQ(between, 0);
    }
}

TEST_F(RenderFixture, EmptyWindowIsNotDrawn) {
    MarkUndrawn(1);
    EXPECT_EQ(Form().Promeni(1, false), 1);
    EXPECT_TRUE(IsUndrawn(1));
}

TEST_F(RenderFixture, RefusedRenderShowsBlackNotTheSharedBitmap) {
    // Window 1 leaves a white image in the shared bitmap; slot 0 was never
    // loaded, so the library refuses window 0.
    Load(1, {.pixel = Uniform(3000)});
    Form().Promeni(1, false);
    ASSERT_TRUE(AllGray(Picture(1), 255));
    for (const bool soft : {false, true}) {
        SoftImages = soft;
        DescribeLoaded(0, {});
        MarkUndrawn(0);
        EXPECT_EQ(Form().Promeni(0, false), 0);
        EXPECT_TRUE(AllGray(Picture(0), 0)) << soft;
    }
}

// Windows 0 and 1 hold images whose difference shows in window 2 (and the
// reverse in window 3); windows 2 and 3 hold images of their own.
class SubtractionTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        const std::map<int, std::string> overlays = {{fixtures::kRowPatientName, "XXXXXXXX"},
                                                     {fixtures::kRowFieldOfView, "FoV 250*250"},
                                                     {fixtures::kRowOrientation, "Tra"}};
        Load(0, {.pixel = Uniform(700), .texts = overlays, .offset = 0, .scale = 40});
        Load(1, {.pixel = Uniform(500), .texts = overlays, .offset = 3, .scale = 10});
        Load(2, {.pixel = Uniform(300), .scale = 40});
        Load(3, {.pixel = Uniform(400), .scale = 40});
        TextOnImages = true;
        Subtract12 = true;
        for (int window = 0; window < 4; ++window) MarkUndrawn(window);
    }
};

TEST_F(SubtractionTest, DifferenceGoesToTheWindowBelowWithoutOverlays) {
    EXPECT_EQ(Form().Promeni(0, false), 2);
    // (700 - 500) x 10 / 40 with window 0's values, and no text, bar or letters.
    EXPECT_TRUE(AllGray(Picture(2), 50));
    EXPECT_TRUE(IsUndrawn(0));

    // Window 1's difference is 500 - 700, below 0, plus its offset 3 x 10.
    EXPECT_EQ(Form().Promeni(1, false), 3);
    EXPECT_TRUE(AllGray(Picture(3), 30));
    EXPECT_TRUE(IsUndrawn(1));

    // Windows 2 and 3 draw their own images.
    EXPECT_EQ(Form().Promeni(2, false), 2);
    EXPECT_TRUE(AllGray(Picture(2), 75));
}

TEST_F(SubtractionTest, ReadoutsFollowOnlyTheActiveWindow) {
    WinRecs[2].MaxPixel = 4095;
    WinRecs[2].DispScale = 102.4f;
    WinRecs[2].DispOffset = -35.6f;
    Form().ctlTools1->ColorLabelCaption(QStringLiteral("unchanged"));
    CurWindow = 0;
    Form().Promeni(0, false);
    EXPECT_EQ(Form().ctlTools1->ColorCaption(), QStringLiteral("unchanged"));
    CurWindow = 2;
    Form().Promeni(0, false);
    EXPECT_EQ(Form().ctlTools1->ColorCaption(), QStringLiteral("M:4095  S:102  O:-36"));
}

TEST_F(SubtractionTest, SuspendedSubtractionDrawsThePlainImage) {
    SubtractSuspended = true;
    EXPECT_EQ(Form().Promeni(0, false), 0);
    EXPECT_EQ(Gray(Picture(0), 128, 128), 175);  // 700 x 10 / 40
    EXPECT_TRUE(IsUndrawn(2));
}

TEST_F(SubtractionTest, NoDifferenceWithoutTwoImagesOfOneSize) {
    // Window 1 empty, or holding an image of the other matrix size: window 2
    // is cleared instead of showing a difference of unrelated pixels.
    const std::function<void()> breakPair[] = {
        [] { WinRecs[1].Content = 0; },
        [this] { Load(1, {.pixel = Uniform(500), .matrix = 512}); },
    };
    for (const auto& change : breakPair) {
        change();
        MarkUndrawn(2);
        EXPECT_EQ(Form().Promeni(0, false), 2);
        EXPECT_TRUE(AllGray(Picture(2), 0));
        EXPECT_TRUE(IsUndrawn(0));
    }
}

TEST_F(SubtractionTest, OneShownWindowIsNeverRedirected) {
    WindowCount = 1;
    EXPECT_EQ(Form().Promeni(0, false), 0);
    EXPECT_EQ(Gray(Picture(0), 128, 128), 175);
    EXPECT_TRUE(IsUndrawn(2));
}

TEST_F(RenderFixture, PadMarkerAndReadoutOfTheActiveWindow) {
    // The pad is 2745 x 855 of its units; the marker is 90 x 90 from its creation.
    Form().picC->resize(183, 57);
    DescribeLoaded(0, {});
    WindowRec& rec = WinRecs[0];
    rec.MaxPixel = 4095;

    rec.DispScale = 102.4f;
    rec.DispOffset = -35.6f;
    Form().Promeni(0, false);
    EXPECT_EQ(Form().ctlTools1->ColorCaption(), QStringLiteral("M:4095  S:102  O:-36"));

    const struct { float offset, scale; double centreX, centreY; } cases[] = {
        {0, 128, 2745.0 / 2, 0},
        {512, 300, 0, 0},
        {-512, 128, 2745, 0},
    };
    for (const auto& c : cases) {
        rec.DispOffset = c.offset;
        rec.DispScale = c.scale;
        Form().Promeni(0, false);
        EXPECT_NEAR(Form().Shape4->Left + 45, c.centreX, 1e-9) << c.offset;
        EXPECT_NEAR(Form().Shape4->Top + 45, c.centreY, 1e-9) << c.scale;
    }

    // A divisor equal to the largest value has no position: the marker keeps its height.
    rec.MaxPixel = 100;
    rec.DispScale = 100;
    Form().Shape4->Top = 77;
    Form().Promeni(0, false);
    EXPECT_EQ(Form().Shape4->Top, 77);

    // Another window leaves the marker and readout alone.
    DescribeLoaded(1, {.offset = 100, .scale = 50});
    Form().Promeni(1, false);
    EXPECT_EQ(Form().Shape4->Top, 77);
    EXPECT_EQ(Form().ctlTools1->ColorCaption(), ColorLabelText(rec));
}

// Each window i shows the gray value 25 x (i + 1).
class RedrawPassTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        for (int window = 0; window < 4; ++window) {
            Load(window, {.pixel = Uniform(static_cast<uint16_t>(100 * (window + 1))), .scale = 40});
            MarkUndrawn(window);
        }
    }
    int Shown(int window) { return IsUndrawn(window) ? -1 : Gray(Picture(window), 128, 128); }
    bool Running() { return Form().Timer1->isActive(); }
};

TEST_F(RedrawPassTest, FourWindowsOnePerTick) {
    SubtractSuspended = true;
    Form().Osvezi();
    EXPECT_TRUE(Running());
    for (int tick = 0; tick < 4; ++tick) {
        Form().Timer1_Timer();
        for (int window = 0; window < 4; ++window)
            EXPECT_EQ(Shown(window), window <= tick ? 25 * (window + 1) : -1) << tick << " " << window;
        EXPECT_EQ(Running(), tick < 3);
        EXPECT_EQ(SubtractSuspended, tick < 3);
    }
    EXPECT_EQ(RedrawNext, 0);
}

TEST_F(RedrawPassTest, OneWindowTakesOneTick) {
    WindowCount = 1;
    Subtract12 = true;
    SubtractSuspended = true;
    Form().Osvezi();
    Form().Timer1_Timer();
    EXPECT_EQ(Shown(0), 25);
    EXPECT_EQ(Shown(2), -1);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(SubtractSuspended);
    EXPECT_EQ(RedrawNext, 0);
}

TEST_F(RedrawPassTest, SubtractionPassGoesOnBehindTheDifference) {
    Load(0, {.pixel = Uniform(1000), .scale = 40});  // (1000 - 200) x 10 / 40 = 200
    Subtract12 = true;
    Form().Osvezi();
    Form().Timer1_Timer();
    EXPECT_EQ(Shown(2), 200);
    EXPECT_EQ(RedrawNext, 3);
    EXPECT_TRUE(Running());
    Form().Timer1_Timer();
    EXPECT_EQ(Shown(3), 100);
    EXPECT_EQ(Shown(2), 200);
    EXPECT_EQ(Shown(0), -1);
    EXPECT_EQ(Shown(1), -1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(RedrawNext, 0);
}

TEST_F(RedrawPassTest, OsveziDuringAPassStartsAgainAtWindowZero) {
    Form().Osvezi();
    Form().Timer1_Timer();
    Form().Timer1_Timer();
    ASSERT_EQ(RedrawNext, 2);
    MarkUndrawn(0);
    Form().Osvezi();
    EXPECT_EQ(RedrawNext, 0);
    Form().Timer1_Timer();
    EXPECT_EQ(Shown(0), 25);
    EXPECT_EQ(Shown(2), -1);
    EXPECT_EQ(RedrawNext, 1);
    EXPECT_TRUE(Running());
}

TEST_F(RedrawPassTest, TickWhileAnotherIsRunningDoesNothing) {
    Form().Osvezi();
    RedrawBusy = true;
    Form().Timer1_Timer();
    EXPECT_EQ(Shown(0), -1);
    EXPECT_EQ(RedrawNext, 0);
    EXPECT_TRUE(RedrawBusy);
}

TEST_F(RenderFixture, RefreshProzoreFollowsTheActiveWindow) {
    CurWindow = 1;
    Window(1).setGeometry(270, 4, 256, 256);
    WindowRec& rec = WinRecs[1];
    rec.MaxPixel = 4095;
    rec.DispScale = 102.4f;
    rec.DispOffset = -35.6f;
    const struct { const char* name; const char* shown; } names[] = {
        {"ABC-1-3.ima", "ABC-1-3"},
        {".ima", ""},
        {"ab", ""},
        {"", ""},
    };
    for (const auto& n : names) {
        rec.CurImage = 4;
        rec.ImageNames[4] = QString::fromLatin1(n.name);
        Form().RefreshProzore();
        EXPECT_EQ(Form().ctlTools1->FileNameCaption(), QString::fromLatin1(n.shown)) << n.name;
    }
    EXPECT_EQ(Form().ctlTools1->ColorCaption(), QStringLiteral("M:4095  S:102  O:-36"));
    EXPECT_EQ(Form().Shape1->geometry(), QRect(269, 3, 259, 259));

    rec.CurImage = 500;  // out of range: no name
    Form().RefreshProzore();
    EXPECT_EQ(Form().ctlTools1->FileNameCaption(), QString());
}

TEST_F(RenderFixture, UnloadReleasesBitmapsAndSlots) {
    Load(0, {.pixel = Uniform(1000), .scale = 40});
    Form().Osvezi();
    Form().Form_Unload();
    EXPECT_FALSE(Form().Timer1->isActive());
    EXPECT_TRUE(Form().Offscreen256.Pixels.isNull());
    EXPECT_TRUE(Form().Offscreen512.Pixels.isNull());
    std::vector<uint8_t> buffer(256 * 256 * 3);
    EXPECT_EQ(TessalLibrary::DispIMA(0, buffer.data(), 0, 40, 100, 100, 100), -1);
    // A late redraw has nothing to render into and shows black.
    MarkUndrawn(0);
    EXPECT_EQ(Form().Promeni(0, false), 0);
    EXPECT_TRUE(AllGray(Picture(0), 0));
}

}  // namespace
