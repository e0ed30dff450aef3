// The slice-coordinates window on a real main window: where it opens, that
// it stays modeless in front of its owner, and what it shows while the user
// steps through images in a decimal-comma locale.
#include "tests/support/MainWindowFixture.h"

#include "platform/TabStrip.h"
#include "shell/Readout.h"
#include "tests/support/NavigationFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

namespace {

constexpr int kNextImage = 0, kPreviousImage = 1, kNextPatient = 4;

// The three label texts of frame i, joined by "|".
std::string FrameText(const frmReadout& readout, int frame) {
    return (readout.Label2[3 * frame]->text() + u'|' + readout.Label2[3 * frame + 1]->text() + u'|' +
            readout.Label2[3 * frame + 2]->text())
        .toStdString();
}
const std::string kCaptions = "x:|y:|z:";

// Closes the window as the user does and lets it go.
void CloseReadout(frmReadout* readout) {
    readout->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ReadoutPlacement : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        StartForm();
    }
    void TearDown() override {
        if (frmReadout::Instance()) CloseReadout(frmReadout::Instance());
        MainWindowFixture::TearDown();
    }

    QPoint Expected() const {
        return form_->frameGeometry().topLeft() + form_->picButtons->pos() + form_->TabStrip1->pos() + QPoint(10, 40);
    }
};

TEST_F(ReadoutPlacement, OpensModelessOverTheSidePanelAndIsPlacedAgainWhenShownAgain) {
    frmReadout* readout = frmReadout::ShowOver(*form_);
    ASSERT_NE(readout, nullptr);
    EXPECT_TRUE(ReadoutOpen);
    EXPECT_TRUE(readout->isVisible());
    EXPECT_TRUE(readout->isWindow());
    EXPECT_FALSE(readout->isModal());
    EXPECT_EQ(readout->parentWidget(), form_.get());  // owned: stays in front of the main window
    EXPECT_EQ(readout->frameGeometry().topLeft(), Expected());
    const QRect panel(form_->picButtons->mapToGlobal(QPoint(0, 0)), form_->picButtons->size());
    EXPECT_TRUE(panel.contains(readout->frameGeometry().topLeft()));

    // 2730 x 2880 twips at 15 twips per pixel; frames laid out like the grid.
    EXPECT_EQ(readout->size(), QSize(182, 192));
    const QRect frames[4] = {{14, 16, 73, 75}, {94, 16, 73, 75}, {12, 102, 73, 75}, {94, 102, 73, 75}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(readout->Frame1[i]->geometry(), frames[i]) << i;
        EXPECT_EQ(readout->Frame1[i]->title(), QString::number(i + 1));
        EXPECT_EQ(FrameText(*readout, i), kCaptions) << i;
    }

    // The main window moved; the code typed again finds the same window.
    form_->move(form_->pos() + QPoint(40, 25));
    QCoreApplication::processEvents();
    EXPECT_EQ(frmReadout::ShowOver(*form_), readout);
    EXPECT_EQ(readout->frameGeometry().topLeft(), Expected());

    CloseReadout(readout);
    EXPECT_FALSE(ReadoutOpen);
    EXPECT_EQ(frmReadout::Instance(), nullptr);
}

TEST(ReadoutPlacementArithmetic, TheDownwardOffsetIsCountedInHorizontalPixels) {
    EXPECT_EQ(ReadoutTopLeft({100, 50}, {700, 80}, {40, 300}, 15, 15), QPoint(850, 470));
    // 40 horizontal pixels of 12 twips are 480 twips, 32 pixels of 15 twips.
    EXPECT_EQ(ReadoutTopLeft({0, 0}, {0, 0}, {0, 0}, 12, 15), QPoint(10, 32));
}

// Patient ABC: one study of two images; patient XYZ: one image. The slice
// centres are known, so the readout's numbers are.
class ReadoutValues : public viewertest::MainWindowTest {
protected:
    static fixtures::FolderImage Image(const char* key, int image, double x, double y, double z) {
        fixtures::FolderImage file{key, 0, image, ".ima",
                                   fixtures::TypicalImage(std::string("Name ") + key, key, 0, image)};
        file.spec.posX = x;
        file.spec.posY = y;
        file.spec.posZ = z;
        return file;
    }

    void SetUp() override {
        MainWindowTest::SetUp();
        const std::vector<fixtures::FolderImage> images = {
            Image("ABC", 1, 12.5, -3, 0),
            Image("ABC", 2, -7.125, 0.004, 99.999),
            Image("XYZ", 1, 5, 5, 5),
        };
        ASSERT_TRUE(fixtures::WritePatientFolder(Folder().toStdString(), images));
        TrackSlices = true;
        userLocale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        QLocale::setDefault(userLocale_);
        if (frmReadout::Instance()) CloseReadout(frmReadout::Instance());
        MainWindowTest::TearDown();
    }

    QLocale userLocale_;
};

TEST_F(ReadoutValues, SteppingFillsTheFramesOfWindowsWithImagesInTheUsersNumbers) {
    OpenPatient(3, Folder(), 0, 0, 1);
    OpenPatient(0, Folder(), 0, 0, 1);
    frmReadout* readout = frmReadout::ShowOver(form());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FrameText(*readout, i), kCaptions) << "not filled when shown";

    form().CF1_Click(kPreviousImage);
    EXPECT_EQ(FrameText(*readout, 0), "x: 12,50|y: -3,00|z: 0,00");
    EXPECT_EQ(FrameText(*readout, 1), kCaptions);
    EXPECT_EQ(FrameText(*readout, 2), kCaptions);
    EXPECT_EQ(FrameText(*readout, 3), "x: -7,13|y: 0,00|z: 100,00");

    form().CF1_Click(kNextImage);
    EXPECT_EQ(FrameText(*readout, 0), "x: -7,13|y: 0,00|z: 100,00");

    // Closing and opening again gives a fresh window with the captions.
    CloseReadout(readout);
    form().CF1_Click(kPreviousImage);  // no window to refresh
    readout = frmReadout::ShowOver(form());
    EXPECT_EQ(FrameText(*readout, 0), kCaptions);
}

TEST_F(ReadoutValues, AWindowWithoutSliceGeometryShowsNoOldValues) {
    OpenPatient(0, Folder(), 0, 0, 0);
    frmReadout* readout = frmReadout::ShowOver(form());
    form().CF1_Click(kNextImage);
    ASSERT_EQ(FrameText(*readout, 0), "x: -7,13|y: 0,00|z: 100,00");

    // With cross-reference lines off, the next patient comes without slice
    // geometry: its frame must not keep the previous patient's numbers.
    TrackSlices = false;
    form().CF1_Click(kNextPatient);
    ASSERT_FALSE(WinRecs[0].GeometryLoaded);
    ASSERT_EQ(WinRecs[0].Content, 1);
    EXPECT_EQ(FrameText(*readout, 0), kCaptions);
}

}  // namespace
