// The quick guide and its two demonstration panels on the offscreen
// platform: the panels' frames and timers driven event by event, the
// guide's pages walked with clicks, its legend, its "do not show" box and
// every way of closing it.
#include "platform/FrameShape.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ModalAnswer.h"
#include "texts/BuiltInEnglish.h"
#include "texts/ControlsText.h"
#include "texts/DemoFrames.h"
#include "texts/LanguagePack.h"
#include "texts/QuickGuide.h"
#include "texts/QuickGuideGeometry.h"
#include "texts/QuickGuidePanels.h"
#include "texts/TextCollection.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Pixels a twips distance takes at 15 twips a pixel, ties to even.
int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }

// Builds a pack holding only the given keys and makes it the current language texts, so every
// unlisted key is absent; the tests use this to check that a missing key keeps the designed text.
void UseTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
    TextCollection pack;
    for (const auto& [key, text] : texts) pack.Add(QLatin1String(key), QString::fromUtf8(text));
    colLangText.Replace(pack, TextSource::LanguagePack);
}

// Runs the event loop until done() holds, for at most timeoutMs.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    // done() is checked before each 10 ms wait, so a condition that already holds returns true
    // without running the event loop, and the timeout counts waiting time rather than wall time.
    for (int waited = 0; !done(); waited += 10) {
        if (waited >= timeoutMs) return false;
        QTest::qWait(10);
    }
    return true;
}

// Restores the built-in English texts as the current collection.
void UseEnglish() { colLangText.Replace(BuiltInEnglishTexts(), TextSource::BuiltInEnglish); }

// Averages qGray over every pixel and serves as the brightness measure; it expects a non-empty
// image.
double MeanGray(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    }
    return sum / (image.width() * image.height());
}

// The population standard deviation of the gray levels, used as the contrast measure.
double GraySpread(const QImage& image) {
    const double mean = MeanGray(image);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += std::pow(qGray(image.pixel(x, y)) - mean, 2);
    }
    return std::sqrt(sum / (image.width() * image.height()));
}

// ---- the frames ------------------------------------------------------------

TEST(DemoFrames, TheLibraryRendersBrighterAndStrongerVersionsOfOneSliceAndDistinctSlicesAndStudies) {
    // Holding the shared set keeps it alive, so a second DemoFrames() call while it is held must
    // return the very same pointer.
    const std::shared_ptr<const DemoFrameSet> held = DemoFrames();
    const DemoFrameSet& frames = *held;
    EXPECT_EQ(held, DemoFrames());  // made once while held
    EXPECT_EQ(frames.Slices[0].format(), QImage::Format_Grayscale8);
    // Each brightness frame must be more than 5 gray levels lighter on average than the one
    // before, and each contrast frame must spread its grays wider.
    for (int k = 1; k < DemoTicks::kBrightnessFrames; ++k) {
        EXPECT_GT(MeanGray(frames.Brightness[k]), MeanGray(frames.Brightness[k - 1]) + 5) << k;
        EXPECT_GT(GraySpread(frames.Contrast[k]), GraySpread(frames.Contrast[k - 1])) << k;
    }
    EXPECT_EQ(frames.Brightness[0], frames.Contrast[0]);  // one base picture
    for (const QImage& slice : frames.Slices) EXPECT_EQ(slice.size(), QSize(256, 256));
    for (int k = 1; k < DemoTicks::kSliceFrames; ++k) EXPECT_NE(frames.Slices[k], frames.Slices[k - 1]) << k;
    EXPECT_NE(frames.Studies[0], frames.Studies[1]);
    EXPECT_NE(frames.Studies[1], frames.Studies[2]);
    EXPECT_GT(MeanGray(frames.Studies[2]), 10);  // not the black of a failed render
}

// Keeps a value copy of the set, drops the only holder and checks through the weak_ptr that the
// set was freed. The next call must then render afresh, and QImage equality compares the new
// pixels with the copy.
TEST(DemoFrames, AreFreedWithTheirLastHolderAndMadeAgainPixelForPixel) {
    std::shared_ptr<const DemoFrameSet> first = DemoFrames();
    const DemoFrameSet kept = *first;
    const std::weak_ptr<const DemoFrameSet> watch = first;
    first.reset();
    EXPECT_TRUE(watch.expired());
    const std::shared_ptr<const DemoFrameSet> again = DemoFrames();
    for (int k = 0; k < DemoTicks::kBrightnessFrames; ++k) {
        EXPECT_EQ(again->Brightness[k], kept.Brightness[k]) << k;
        EXPECT_EQ(again->Contrast[k], kept.Contrast[k]) << k;
    }
    for (int k = 0; k < DemoTicks::kSliceFrames; ++k) EXPECT_EQ(again->Slices[k], kept.Slices[k]) << k;
    for (int k = 0; k < DemoTicks::kStudyFrames; ++k) EXPECT_EQ(again->Studies[k], kept.Studies[k]) << k;
}

// ---- ctlQHelp1 --------------------------------------------------------------

class PanelFixture : public MainWindowFixture {};

TEST_F(PanelFixture, BrightnessPanelLaysItselfOutAndShowsTheFrameOfEachPosition) {
    ctlQHelp1 panel;
    // 530 x 353 is the pixel size ToPixels gives for the panel's 7950 x 5295 twips.
    EXPECT_EQ(panel.size(), QSize(530, 353));
    EXPECT_EQ(panel.Picture1->geometry(), QRect(0, 0, 260, 260));
    EXPECT_EQ(panel.Picture2->geometry(), QRect(270, 0, 260, 260));
    EXPECT_EQ(panel.Check1->geometry().topLeft(), QPoint(0, 262));
    EXPECT_EQ(panel.Label2->geometry(), QRect(Px(2302.5), Px(4440), Px(3345), Px(855)));
    const std::shared_ptr<const DemoFrameSet> frames = DemoFrames();
    EXPECT_EQ(panel.Picture1->Picture(), frames->Brightness[0]);

    panel.show();
    // Tick n shows position n - 1 as tested here. The frame is position / 3 rounded and clamped to
    // 0 to 6, so position 4 shows frame 1 and position 5 shows frame 2. Past position 20 both
    // clamps saturate, so the last ticks check the same frame and pointer whichever way the
    // position is moving.
    for (int pos = 0; pos <= 25; ++pos) {
        panel.Timer1_Timer();
        const int frame = std::clamp(static_cast<int>(std::nearbyint(pos / 3.0)), 0, 6);
        const int p = std::clamp(pos, -2, 20);
        ASSERT_EQ(panel.Picture1->Picture(), frames->Brightness[frame]) << pos;
        ASSERT_EQ(panel.Picture2->Picture(), frames->Contrast[frame]) << pos;
        // Inside the pictures' 2-pixel borders, u = 144 twips.
        EXPECT_EQ(panel.Image1->x(), 2 + Px(144 * (18 - p) + 3 * 144)) << pos;
        EXPECT_EQ(panel.Image2->y(), 2 + Px(144 * p + 3 * 144)) << pos;
    }
    // What the user sees: the frame's pixels in the picture box.
    const QImage shown = panel.Picture1->grab().toImage();
    // The grab includes the picture box's 2-pixel border, so widget pixel (130, 130) must match
    // frame pixel (128, 128).
    EXPECT_EQ(shown.pixel(2 + 128, 2 + 128), frames->Brightness[6].pixel(128, 128));
    // After 25 ticks the run has turned back: the position is 24 and moving down.
    EXPECT_EQ(panel.Anim.AnimPos, 24);
    EXPECT_EQ(panel.Anim.AnimStep, -1);
}

TEST_F(PanelFixture, AStoppedBrightnessHalfFreezesAndJumpsToTheCurrentFrameWhenFreed) {
    ctlQHelp1 panel;
    panel.show();
    // Checking Check1 freezes only the left half; the right half keeps following the position.
    for (int i = 0; i < 3; ++i) panel.Timer1_Timer();  // positions 0, 1, 2 shown
    QTest::mouseClick(panel.Check1, Qt::LeftButton);
    EXPECT_TRUE(panel.StopLeft);
    const QImage frozen = panel.Picture1->Picture();
    const QPoint frozenPointer = panel.Image1->pos();
    for (int i = 0; i < 12; ++i) panel.Timer1_Timer();  // positions 3 to 14
    EXPECT_EQ(panel.Picture1->Picture(), frozen);
    EXPECT_EQ(panel.Image1->pos(), frozenPointer);
    // Position 14 gives 14 / 3 ≈ 4.67, so contrast frame 5 shows while the left stays frozen.
    EXPECT_EQ(panel.Picture2->Picture(), DemoFrames()->Contrast[5]);
    QTest::mouseClick(panel.Check1, Qt::LeftButton);
    EXPECT_FALSE(panel.StopLeft);
    panel.Timer1_Timer();  // position 15
    // Once freed, the left half jumps to the current position's frame: position 15 gives 15 / 3 =
    // 5.
    EXPECT_EQ(panel.Picture1->Picture(), DemoFrames()->Brightness[5]);
}

// Neither panel runs a timer until StartIt is called; brightness ticks every 100 ms, slices every
// 200 ms and studies every 500 ms.
TEST_F(PanelFixture, StartAndStopRunThePanelsTimersAtTheirIntervals) {
    ctlQHelp1 brightness;
    ctlQHelp2 stepping;
    EXPECT_FALSE(brightness.Timer1->isActive());
    EXPECT_FALSE(stepping.Timer1->isActive() || stepping.Timer2->isActive());
    brightness.StartIt();
    stepping.StartIt();
    EXPECT_TRUE(brightness.Timer1->isActive());
    EXPECT_EQ(brightness.Timer1->interval(), 100);
    EXPECT_TRUE(stepping.Timer1->isActive() && stepping.Timer2->isActive());
    EXPECT_EQ(stepping.Timer1->interval(), 200);
    EXPECT_EQ(stepping.Timer2->interval(), 500);
    // Running, the events come and move both panels on.
    EXPECT_TRUE(WaitFor([&] { return brightness.Anim.AnimPos >= 3 && stepping.StudyNo == 2; }));
    brightness.StopIt();
    stepping.StopIt();
    EXPECT_FALSE(brightness.Timer1->isActive());
    EXPECT_FALSE(stepping.Timer1->isActive() || stepping.Timer2->isActive());
    EXPECT_GE(stepping.Slices.SlicePos, 1);
    // Stopped, nothing moves; started again, they go on from there.
    const int16_t pos = brightness.Anim.AnimPos;
    QTest::qWait(250);
    EXPECT_EQ(brightness.Anim.AnimPos, pos);
    brightness.StartIt();
    EXPECT_TRUE(WaitFor([&] { return brightness.Anim.AnimPos == pos + 1; }));
    brightness.StopIt();
}

// ---- ctlQHelp2 --------------------------------------------------------------

TEST_F(PanelFixture, SteppingPanelLoopsTheSlicesCyclesTheStudiesAndHoldsAFrozenHalf) {
    ctlQHelp2 panel;
    EXPECT_EQ(panel.size(), QSize(530, Px(6090)));
    // The first key image sits at the stepping layout's Keys0 twips (825, 5040) and is 100 x 70
    // pixels.
    EXPECT_EQ(panel.Image5[0]->geometry(), QRect(Px(825), Px(5040), 100, 70));
    EXPECT_EQ(panel.Image1->size(), QSize(181, 48));
    const std::shared_ptr<const DemoFrameSet> held = DemoFrames();
    const DemoFrameSet& frames = *held;
    EXPECT_EQ(panel.Picture1->Picture(), frames.Slices[0]);
    EXPECT_EQ(panel.Picture2->Picture(), frames.Studies[0]);
    panel.show();
    // Six ticks show slices 0 to 5; while Check1 is ticked, the slice count stops too.
    for (int f = 0; f < 6; ++f) {
        panel.Timer1_Timer();
        ASSERT_EQ(panel.Picture1->Picture(), frames.Slices[f]) << f;
    }
    QTest::mouseClick(panel.Check1, Qt::LeftButton);
    for (int i = 0; i < 5; ++i) panel.Timer1_Timer();
    EXPECT_EQ(panel.Picture1->Picture(), frames.Slices[5]);
    QTest::mouseClick(panel.Check1, Qt::LeftButton);
    panel.Timer1_Timer();  // goes on at the next slice, not five later
    EXPECT_EQ(panel.Picture1->Picture(), frames.Slices[6]);

    // Three studies cycle and wrap back to 0 on the fourth tick.
    for (int study : {0, 1, 2, 0}) {
        panel.Timer2_Timer();
        EXPECT_EQ(panel.Picture2->Picture(), frames.Studies[study]);
    }
    // Unlike the slices, the study number keeps counting while Check2 holds the picture: the
    // picture stays on study 0 while StudyNo moves to 1.
    QTest::mouseClick(panel.Check2, Qt::LeftButton);
    panel.Timer2_Timer();
    EXPECT_EQ(panel.Picture2->Picture(), frames.Studies[0]);
    EXPECT_EQ(panel.StudyNo, 1);
}

TEST_F(PanelFixture, PanelsTakeTheirTextsFromTheKeysAndDescribeThemToTheGenerator) {
    // Only four keys are in the pack, so the other controls must keep their designed English
    // texts.
    UseTexts({{"x820", "Stani"}, {"x823", "Kontrast"}, {"x842", "<b>Koristite</b> tastere"}, {"x844", "Studija"}});
    ctlQHelp1 brightness;
    ctlQHelp2 stepping;
    brightness.LangChangeText();
    stepping.LangChangeText();
    EXPECT_EQ(brightness.Check1->text(), "Stani");
    EXPECT_EQ(brightness.Check2->text(), "Stop");  // x821 missing: kept
    EXPECT_EQ(brightness.Label1[1]->text(), "Kontrast");
    EXPECT_EQ(stepping.Label1[1]->text(), "Studija");
    EXPECT_EQ(stepping.Label2->text(), "<b>Koristite</b> tastere");
    // Label2 is plain text, so the markup from the pack shows literally instead of being rendered.
    EXPECT_EQ(stepping.Label2->textFormat(), Qt::PlainText);

    // The walk from key 820 appends one "number::text" line per control text, five for 820 to 824,
    // holding the current texts: the pack's for 820 and the designed English for 824.
    ASSERT_EQ(brightness.GetObjectText1(820), TextWalkResult::Done);
    const QList<TextCollection::Entry>& lines = colLangFileLines.Entries();
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].Text, "820::Stani");
    EXPECT_EQ(lines[4].Text, "824::Hold down left mouse button and move mouse pointer around selected image");
    // The other panel's walk from a number the first one used stops there
    // and says so; from its own first key it runs through.
    EXPECT_EQ(stepping.GetObjectText1(824), TextWalkResult::NumberInUse);
    EXPECT_EQ(stepping.GetObjectText1(840), TextWalkResult::Done);
    EXPECT_EQ(colLangFileLines.Entries().size(), 10);
}

// ---- frmIntro ----------------------------------------------------------------

class QuickGuideFixture : public MainWindowFixture {
protected:
    // Shows the guide non-modally so the test keeps control. The guide is parented to the
    // fixture's main window and deleted when the returned pointer goes out of scope.
    std::unique_ptr<frmIntro> Open() {
        auto guide = std::make_unique<frmIntro>(&Form());
        guide->show();
        return guide;
    }

    // Sends a real left click, so disabled buttons swallow it as they would for a user.
    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(QuickGuideFixture, OpensOnPageZeroAndStartsItsAnimationOnce300MillisecondsLater) {
    auto guide = Open();
    EXPECT_EQ(guide->windowTitle(), "  Quick Guide");
    // 8385 x 7155 twips is 559 x 477 pixels at 15 twips a pixel.
    EXPECT_EQ(guide->size(), QSize(Px(8385), Px(7155)));
    EXPECT_EQ(guide->PageNo, 0);
    EXPECT_TRUE(guide->ctlQHelp11->isVisible());
    EXPECT_FALSE(guide->ctlQHelp21->isVisible());
    EXPECT_FALSE(guide->Picture1->isVisible());
    EXPECT_FALSE(guide->Command1->isEnabled());
    EXPECT_TRUE(guide->Command2->isEnabled());
    EXPECT_EQ(guide->ctlQHelp11->geometry(), QRect(14, 10, 530, 353));
    EXPECT_EQ(guide->Command3->geometry(), QRect(Px(7260), Px(6690), 65, 23));
    EXPECT_FALSE(guide->ctlQHelp11->Timer1->isActive());
    // The guide's own Timer1 is a one-off 300 ms delay: it is running at opening, and it has
    // stopped by the time the page 0 panel's timer is running.
    EXPECT_TRUE(guide->Timer1->isActive());
    EXPECT_EQ(guide->Timer1->interval(), 300);
    EXPECT_TRUE(WaitFor([&] { return guide->ctlQHelp11->Timer1->isActive(); }));
    EXPECT_FALSE(guide->Timer1->isActive());
    EXPECT_FALSE(guide->ctlQHelp21->Timer1->isActive());
}

TEST_F(QuickGuideFixture, PrevAndNextWalkThePagesAndThePanelsGoOnWhereTheyStopped) {
    auto guide = Open();
    Click(guide->Command2);
    EXPECT_EQ(guide->PageNo, 1);
    EXPECT_FALSE(guide->ctlQHelp11->isVisible());
    EXPECT_FALSE(guide->ctlQHelp11->Timer1->isActive());
    EXPECT_TRUE(guide->ctlQHelp21->isVisible());
    EXPECT_TRUE(guide->ctlQHelp21->Timer1->isActive() && guide->ctlQHelp21->Timer2->isActive());
    EXPECT_TRUE(guide->Command1->isEnabled());
    EXPECT_TRUE(guide->Command2->isEnabled());
    // Three direct ticks put SlicePos at 3, which is checked after coming back to page 1.
    for (int i = 0; i < 3; ++i) guide->ctlQHelp21->Timer1_Timer();

    Click(guide->Command2);
    EXPECT_EQ(guide->PageNo, 2);
    EXPECT_TRUE(guide->Picture1->isVisible());
    EXPECT_FALSE(guide->ctlQHelp21->isVisible());
    EXPECT_FALSE(guide->ctlQHelp21->Timer1->isActive() || guide->ctlQHelp21->Timer2->isActive());
    EXPECT_FALSE(guide->Command2->isEnabled());
    Click(guide->Command2);  // disabled: nothing
    EXPECT_EQ(guide->PageNo, 2);
    // Calling the handler directly bypasses the disabled button, so this checks the handler's own
    // page-2 guard.
    guide->Command2_Click();  // and the handler on page 2 does nothing either
    EXPECT_EQ(guide->PageNo, 2);

    Click(guide->Command1);
    EXPECT_EQ(guide->PageNo, 1);
    EXPECT_FALSE(guide->Picture1->isVisible());
    EXPECT_TRUE(guide->ctlQHelp21->Timer1->isActive());
    EXPECT_EQ(guide->ctlQHelp21->Slices.SlicePos, 3);  // not reset
    EXPECT_TRUE(guide->Command2->isEnabled());

    Click(guide->Command1);
    EXPECT_EQ(guide->PageNo, 0);
    EXPECT_TRUE(guide->ctlQHelp11->isVisible());
    EXPECT_TRUE(guide->ctlQHelp11->Timer1->isActive());
    EXPECT_FALSE(guide->ctlQHelp21->Timer1->isActive());
    EXPECT_FALSE(guide->Command1->isEnabled());
    guide->Command1_Click();  // Prev on page 0 does nothing
    EXPECT_EQ(guide->PageNo, 0);
}

// Leaving within the 300 ms delay cancels the pending start: after 400 ms the panel has never
// ticked. Coming back to page 0 starts it at once, without the delay.
TEST_F(QuickGuideFixture, LeavingPageZeroBeforeItsAnimationStartsCancelsTheStart) {
    auto guide = Open();
    Click(guide->Command2);
    QTest::qWait(400);
    EXPECT_FALSE(guide->ctlQHelp11->Timer1->isActive());
    EXPECT_EQ(guide->ctlQHelp11->Anim.AnimStep, 0);  // never ran
    Click(guide->Command1);
    EXPECT_TRUE(guide->ctlQHelp11->Timer1->isActive());
}

TEST_F(QuickGuideFixture, TheLegendStandsBesideTheStripAndNamesTheButtonsForThePresentOptions) {
    UseEnglish();
    // The option globals are set before opening, so the first four legend texts reflect these
    // states.
    WindowCount = 1;
    ImagesFixed = false;
    MouseSlow = true;
    TextOnImages = false;
    // Tooltips being switched off must not empty the legend.
    ShowTips = false;  // hidden tooltips do not empty the legend
    auto guide = Open();
    Click(guide->Command2);
    Click(guide->Command2);
    const QStringList expected{"Reduce Image", "Images Fixed", "Mouse Speed Fast", "Text on Images On",
                               "Reload", "Clear Window", "Clear all Windows", "Send Image to Print Form",
                               "Save Measurements", "Undo Line", "Clear all Lines", "Line", "Circle", "Text",
                               "Freehand", "Arrow"};
    // These are the tops LegendTops gives for a strip 60 twips down at 15 twips a pixel.
    const int tops[16] = {165, 495, 825, 1155, 1522, 1852, 2182, 2550, 2880, 3248, 3578, 3946, 4276, 4606, 4936, 5266};
    const QRect strip = guide->Image3->geometry();
    EXPECT_EQ(strip, QRect(Px(4830), Px(60), 29, 369));
    for (int k = 0; k < 16; ++k) {
        const QLabel* label = guide->Label2[k];
        EXPECT_EQ(label->text(), expected[k]) << k;
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_TRUE(label->isVisible());
        // Each label starts 5 pixels right of the strip's last column, and its top is its twips
        // rounded: 1522 / 15 ≈ 101.47 gives 101.
        EXPECT_EQ(label->pos(), QPoint(strip.right() + 1 + 5, Px(tops[k]))) << k;
    }
    // The hint below the strip, 7 pixels under it.
    EXPECT_EQ(guide->Label3->y(), strip.bottom() + 1 + 7);
    // Shape1 frames Image1 with a 2-pixel border on every side.
    EXPECT_EQ(guide->Shape1->geometry(), guide->Image1->geometry().adjusted(-2, -2, 2, 2));
    EXPECT_TRUE(guide->Shape3->isHidden());
}

TEST_F(QuickGuideFixture, TheWindowsTextsComeFromTheirKeysAndAMissingKeyKeepsTheDesignedText) {
    UseTexts({{"x81", "&Brzi vodic"}, {"x803", "Dalje"}, {"x805", "Ne prikazuj ovu pomoc"}, {"x820", "Stani"}});
    // Both form calls come before the guide opens, because the guide takes its caption and its
    // legend texts from what the form holds then.
    form_->LangChangeText();  // the caption is the Help entry's, as applied
    form_->DoText();          // and the option buttons name their states, as after every pack
    auto guide = Open();
    EXPECT_EQ(guide->windowTitle(), "  Brzi vodic");
    EXPECT_EQ(guide->Command2->text(), "Dalje");
    // The pack has no key for Prev, so it keeps its designed text.
    EXPECT_EQ(guide->Command1->text(), "Prev");
    EXPECT_EQ(guide->Check3->text(), "Ne prikazuj ovu pomoc");
    EXPECT_EQ(guide->ctlQHelp11->Check1->text(), "Stani");
    // A legend key missing from the pack leaves the button's English text.
    EXPECT_EQ(guide->Label2[4]->text(), "Reload");
    EXPECT_EQ(guide->Label2[0]->text(), "EnlargeImage");
}

// A pack that lacks some keys after another language: the toolbar's
// tooltips keep the earlier language's texts there, and so does the legend.
TEST_F(QuickGuideFixture, AfterAnIncompletePackTheLegendShowsWhatTheToolbarsTooltipsShow) {
    // Each pack file is the marker line followed by CRLF-separated "number::text" lines.
    QTemporaryDir folder;
    const auto writePack = [&](const char* name, const QByteArray& lines) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(kPackMarker) + "\r\n" + lines);
        return file.fileName();
    };
    const QString full = writePack("full.txt", "7::Ponovo ucitaj\r\n33::Uvecaj sliku\r\n14::Linija\r\n");
    const QString partial = writePack("partial.txt", "14::Linie\r\n");
    // English first, then the full pack, then the partial one, so the partial pack's missing keys
    // fall back to the full pack's texts, not to English.
    Form().LangInitTextEng();
    Form().LangLoadFile(full);
    Form().LangLoadFile(partial);

    auto guide = Open();
    Click(guide->Command2);
    Click(guide->Command2);
    EXPECT_EQ(guide->Label2[4]->text(), "Ponovo ucitaj");  // button 6, Reload
    EXPECT_EQ(guide->Label2[11]->text(), "Linie");          // button 17, Line
    for (size_t k = 0; k < guide->Label2.size(); ++k) {
        const int button = QuickGuideGeometry::kLegendButtons[k];
        // Every legend label must match the toolbar tooltip of the button it names.
        EXPECT_EQ(guide->Label2[k]->text(), Toolbar2Tips.value(button)) << "button " << button;
    }
}

// Before any click, the stored QuickGuide value is empty. Each click writes "True" or "False" at
// once, and ticking the box does not close the guide.
TEST_F(QuickGuideFixture, TheDoNotShowBoxIsSavedTheMomentItChanges) {
    {
        auto guide = Open();
        EXPECT_FALSE(guide->Check3->isChecked());
        EXPECT_TRUE(StoredText("QuickGuide").isEmpty());
        Click(guide->Check3);
        EXPECT_EQ(StoredText("QuickGuide"), "True");
        Click(guide->Check3);
        EXPECT_EQ(StoredText("QuickGuide"), "False");
        Click(guide->Check3);
        EXPECT_TRUE(guide->isVisible());
    }
    // The first guide was destroyed with the box ticked after three clicks, so a new guide must
    // read the stored "True".
    auto again = Open();
    EXPECT_TRUE(again->Check3->isChecked());
}

TEST_F(QuickGuideFixture, EveryWayOfClosingStopsThePanelsAndHandsTheStartUpOnOnce) {
    const std::vector<std::pair<const char*, std::function<void(frmIntro&)>>> ways{
        {"Close button", [](frmIntro& g) { QTest::mouseClick(g.Command3, Qt::LeftButton); }},
        {"close box", [](frmIntro& g) { g.close(); }},
        {"Escape", [](frmIntro& g) { QTest::keyClick(&g, Qt::Key_Escape); }},
        {"dialog answer", [](frmIntro& g) { g.accept(); }},
    };
    for (const auto& [name, closeIt] : ways) {
        SCOPED_TRACE(name);
        // Setting the stage and stopping Timer2 before each way makes the hand-on visible:
        // LoadState moves to 4 and Timer2 runs again.
        Form().LoadState = StartupDialogs::kQuickGuideStage;
        Form().Timer2->stop();
        auto guide = Open();
        Click(guide->Command2);  // page 1 running, page 0's start pending no more
        closeIt(*guide);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_EQ(Form().LoadState, 4);
        EXPECT_TRUE(Form().Timer2->isActive());
        EXPECT_FALSE(guide->ctlQHelp21->Timer1->isActive() || guide->ctlQHelp21->Timer2->isActive());
        EXPECT_FALSE(guide->ctlQHelp11->Timer1->isActive());
        // Nothing more happens on a second close or the sequencer's own call.
        Form().Timer2->stop();
        guide->close();
        guide->reject();
        StartupDialogs::HandBack(&Form(), StartupDialogs::kQuickGuideStage);
        EXPECT_EQ(Form().LoadState, 4);
        EXPECT_FALSE(Form().Timer2->isActive());
    }
}

// Past start-up, at stage 5, closing must neither change the stage nor restart Timer2.
TEST_F(QuickGuideFixture, ClosedAfterStartUpItLeavesTheMainWindowAlone) {
    Form().LoadState = 5;
    auto guide = Open();
    guide->close();
    EXPECT_EQ(Form().LoadState, 5);
    EXPECT_FALSE(Form().Timer2->isActive());
}

TEST_F(QuickGuideFixture, TheStartUpShowsTheGuideAtStageThreeAndGoesOnWhenTheUserClosesIt) {
    // Installs the opener the start-up sequence calls at the guide's stage; here it shows the real
    // guide.
    StartupDialogs::SetQuickGuideOpener([](MForm* form) { ShowQuickGuide(*form); });
    StoreText("LangFilePath", "English");
    Form().Form_Load();
    QString shownTitle;
    // The guide is modal: close it the way a user does, from the event loop.
    const std::function<void()> closeGuide = [&] {
        auto* guide = qobject_cast<frmIntro*>(QApplication::activeModalWidget());
        if (!guide) {
            QTimer::singleShot(50, closeGuide);
            return;
        }
        shownTitle = guide->windowTitle();
        EXPECT_EQ(Form().LoadState, 3);
        EXPECT_FALSE(Form().Timer2->isActive());
        QTest::mouseClick(guide->Command3, Qt::LeftButton);
    };
    std::vector<int> stages;
    // One tick per stage. The loop stops at stage 5, or after five ticks so a stuck sequence
    // cannot loop forever.
    for (int tick = 0; tick < 5 && Form().LoadState < 5; ++tick) {
        if (Form().LoadState == 3) QTimer::singleShot(100, closeGuide);
        Form().Timer2_Timer();
        stages.push_back(Form().LoadState);
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(shownTitle, "  Quick Guide");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QuickGuideFixture, FromTheHelpMenuAfterTheStartItOpensModallyAndLeavesTheSequencerAlone) {
    StoreText("LangFilePath", "English");
    // A stored "True" means the box was ticked, so start-up skips the guide and the menu entry is
    // the only way to open it.
    StoreText("QuickGuide", "True");  // not shown at start-up
    StartForm({.stages = testsupport::StartStages::All});
    ASSERT_EQ(Form().LoadState, 5);

    struct Seen {
        QString title;
        QWidget* owner = nullptr;
        bool modal = false;
        bool dontShowTicked = false;
        int16_t page = -1;
    } seen;
    // The callback gets the open modal guide. It records what it sees, turns one page and closes
    // with Close, and the stage must stay at 5 while the guide is up.
    AnswerModal<frmIntro>(&Form(), [&](frmIntro& guide) {
        // Only four fields are filled here; page keeps its -1 until the click below sets it.
        seen = {guide.windowTitle(), guide.parentWidget(), guide.isModal(), guide.Check3->isChecked()};
        Click(guide.Command2);
        seen.page = guide.PageNo;
        EXPECT_EQ(Form().LoadState, 5);
        Click(guide.Command3);
    });
    QAction* entry = Form().findChild<QAction*>(QStringLiteral("mnuHelp_1"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();

    EXPECT_EQ(seen.title, "  Quick Guide");
    EXPECT_EQ(seen.owner, &Form());
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.dontShowTicked);
    EXPECT_EQ(seen.page, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Form().LoadState, 5);
    EXPECT_FALSE(Form().Timer2->isActive());
}

// Each showing takes a weak_ptr to the frames while the guide is open. After it closes, the
// pointer must have expired, and a second showing must grab identical pictures.
TEST_F(QuickGuideFixture, ClosedItFreesItsFramesAndOpenedAgainShowsTheSamePictures) {
    StoreText("LangFilePath", "English");
    StoreText("QuickGuide", "True");
    StartForm({.stages = testsupport::StartStages::All});
    QAction* entry = Form().findChild<QAction*>(QStringLiteral("mnuHelp_1"));
    ASSERT_NE(entry, nullptr);

    // What each showing put on the screen: the brightness picture, then the
    // slice picture of the next page.
    const auto openAndLook = [&](std::weak_ptr<const DemoFrameSet>& frames) {
        std::vector<QImage> shown;
        AnswerModal<frmIntro>(&Form(), [&](frmIntro& guide) {
            frames = DemoFrames();
            shown.push_back(guide.ctlQHelp11->Picture1->grab().toImage());
            Click(guide.Command2);
            shown.push_back(guide.ctlQHelp21->Picture1->grab().toImage());
            Click(guide.Command3);
        });
        entry->trigger();
        return shown;
    };
    std::weak_ptr<const DemoFrameSet> firstFrames, secondFrames;
    const std::vector<QImage> first = openAndLook(firstFrames);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(firstFrames.expired());
    // A mean above 10 rules out the black of a failed render.
    EXPECT_GT(MeanGray(first[0]), 10);
    const std::vector<QImage> second = openAndLook(secondFrames);
    EXPECT_TRUE(secondFrames.expired());
    EXPECT_EQ(second, first);
}

}  // namespace
