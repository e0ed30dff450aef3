/*
 * Checks LoadSlika, which fills one image window from the current image named in its WinRecs
 * record, along with ReloadImage and InitAll. Each test writes files into the fixture folder and
 * sets the record and global flags such as Subtract12 or CurWindow. It then calls
 * LoadSlika(window, reset) and reads back the record, the picture, the preview overlays and the
 * tools panel's file-name caption. Show names an image, Scribble leaves visible traces, and
 * ExpectEmptied checks they are all gone. The second argument chooses whether MaxPixel, DispScale
 * and DispOffset are recomputed or kept.
 */
#include "annotate/ToolsPanel.h"
#include "platform/PictureBox.h"
#include "tests/support/PatientFolderFixture.h"
#include "viewer/TessalLibrary.h"

#include <QFont>
#include <QPushButton>

#include <cstdint>
#include <string>

namespace {

using fixtures::FolderImage;
using fixtures::ImageFileSpec;

// An image whose pixels are all 0 but one, which holds maxValue.
ImageFileSpec SinglePeak(uint16_t maxValue, int matrix = 256) {
    // Starts from the typical image of the requested matrix and replaces only its pixels, so the
    // largest value the load finds is exactly maxValue; (3, 5) lies inside every matrix used here.
    ImageFileSpec spec = fixtures::TypicalImage("PEAK^PATIENT", "P1", 0, 1, matrix);
    spec.pixel = [maxValue](int x, int y) { return static_cast<uint16_t>(x == 3 && y == 5 ? maxValue : 0); };
    return spec;
}

class LoadSlika : public PatientFolderFixture {
protected:
    // Window w shows image name of the folder (the image need not exist).
    void Show(int w, const QString& name) {
        // Content 1 with ImageCount 1 and CurImage 0 makes name the current image, so LoadSlika
        // goes to the folder for it; the folder is stored with a trailing slash ahead of the name.
        WindowRec& rec = WinRecs[w];
        rec.Content = 1;
        rec.Folder = Folder() + "/";
        rec.ImageNames[0] = name;
        rec.ImageCount = 1;
        rec.CurImage = 0;
    }

    // Gives window w something drawn, a picture and a visible preview line.
    void Scribble(int w) {
        // The white fill is the marker ExpectEmptied tests against: an emptied window reads black
        // at (10, 10).
        PictureBox* window = form_->Slika[w];
        window->Image().fill(Qt::white);
        window->SetPictureFromImage();
        form_->Line1[w]->Visible = true;
        form_->Line2[w]->Visible = true;
        form_->Line3[w]->Visible = true;
        form_->Shape2[w]->Visible = true;
    }

    // Nothing drawn, no picture, and neither line nor circle previews.
    void ExpectEmptied(int w) {
        PictureBox* window = form_->Slika[w];
        EXPECT_FALSE(window->HasPicture());
        EXPECT_EQ(window->Image().pixel(10, 10), QColor(Qt::black).rgb());
        EXPECT_FALSE(form_->Line1[w]->Visible);
        EXPECT_FALSE(form_->Line2[w]->Visible);
        EXPECT_FALSE(form_->Line3[w]->Visible);
        EXPECT_FALSE(form_->Shape2[w]->Visible);
    }

    // The caption LoadSlika sets is the image name without its extension, such as GONE-0-1 for
    // GONE-0-1.ima, or empty when there is no file to name.
    QString Label() const { return form_->ctlTools1->FileNameCaption(); }
};

// With Content 0 the window is only cleared: matrix, largest pixel and display values stay, and
// the caption keeps its old text, unlike the no-image cases below, which blank it.
TEST_F(LoadSlika, EmptyWindowIsClearedAndItsRecordKept) {
    WindowRec& rec = WinRecs[1];
    rec.Content = 0;
    rec.MatrixSize = 77;
    rec.MaxPixel = 1234;
    rec.DispScale = 9;
    rec.DispOffset = 5;
    rec.ImageNames[0] = "ABC-0-1.ima";
    rec.ImageCount = 1;
    form_->ctlTools1->lblFileNameCaption("before");
    Scribble(1);

    form_->LoadSlika(1, true);

    ExpectEmptied(1);
    EXPECT_EQ(rec.Content, 0);
    EXPECT_EQ(rec.MatrixSize, 77);
    EXPECT_EQ(rec.MaxPixel, 1234);
    EXPECT_EQ(rec.DispScale, 9);
    EXPECT_EQ(rec.DispOffset, 5);
    EXPECT_EQ(Label(), "before");
}

TEST_F(LoadSlika, NoCurrentImageEmptiesTheWindowAsAMissingFileDoes) {
    WriteTypical("ABC", 0, 1, "A", "1");
    struct Case {
        const char* what;
        QString name;
        int16_t imageCount;
        int16_t curImage;
    };
    // Each case claims an image but names none: an empty name, CurImage equal to ImageCount, a
    // negative CurImage, or 95 with a count of 120, past the names the record holds.
    const Case cases[] = {
        {"empty name", "", 1, 0},
        {"current image beyond the count", "ABC-0-1.ima", 1, 1},
        {"negative current image", "ABC-0-1.ima", 1, -1},
        {"current image beyond the name table", "ABC-0-1.ima", 120, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Show sets Content back to 1 on every pass, so each case starts from a window that claims
        // an image.
        Show(0, c.name);
        WinRecs[0].ImageCount = c.imageCount;
        WinRecs[0].CurImage = c.curImage;
        WinRecs[0].MatrixSize = 77;
        WinRecs[0].MaxPixel = 1234;
        form_->ctlTools1->lblFileNameCaption("before");
        Scribble(0);

        form_->LoadSlika(0, true);

        EXPECT_EQ(WinRecs[0].Content, 0);
        ExpectEmptied(0);
        EXPECT_EQ(WinRecs[0].MatrixSize, 77);
        EXPECT_EQ(WinRecs[0].MaxPixel, 1234);
        EXPECT_EQ(Label(), "") << "no file to name";
    }
}

// An absent file empties the window like the cases above, yet the caption still names the file it
// looked for.
TEST_F(LoadSlika, MissingFileEmptiesWindowAndNamesIt) {
    Show(2, "GONE-0-1.ima");
    Scribble(2);

    form_->LoadSlika(2, true);

    EXPECT_EQ(WinRecs[2].Content, 0);
    ExpectEmptied(2);
    EXPECT_EQ(Label(), "GONE-0-1");
}

TEST_F(LoadSlika, MatrixSourceRectangleAndHeaderTextsOfALargeImage) {
    WriteImage({"BIG", 0, 1, ".ima", fixtures::TypicalImage("BIG^ONE", "B-77", 0, 1, 512)});
    Show(3, "BIG-0-1.ima");
    // Loading a 512 matrix moves the source rectangle from (40, 50) back to (0, 0), widens it to
    // 512 by 512 and copies patient name and number into the first two header texts.
    WinRecs[3].SrcX = 40;
    WinRecs[3].SrcY = 50;

    form_->LoadSlika(3, true);

    const WindowRec& rec = WinRecs[3];
    EXPECT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.MatrixSize, 512);
    EXPECT_EQ(rec.SrcX, 0);
    EXPECT_EQ(rec.SrcY, 0);
    EXPECT_EQ(rec.SrcWidth, 512);
    EXPECT_EQ(rec.SrcHeight, 512);
    EXPECT_EQ(rec.HeaderText[0], "BIG^ONE");
    EXPECT_EQ(rec.HeaderText[1], "B-77");
    EXPECT_EQ(Label(), "BIG-0-1");
}

// DispScale is the largest pixel, read unsigned, divided by 40 and truncated: 4095 gives 102, 39
// gives 0, 40 gives 1, 40000 gives 1000, 65535 gives 1638. MaxPixel keeps the 16-bit pattern, so
// 40000 reads back as -25536 and 65535 as -1; DispOffset returns to 0.
TEST_F(LoadSlika, DefaultBrightnessAndContrastFollowTheLargestPixel) {
    struct Case {
        uint16_t max;
        int16_t maxPixel;  // as the 16-bit field holds it
        float dispScale;
    };
    // Values above 32767 are taken as unsigned for the divisor, which is
    // never negative; the field itself keeps the library's 16 bits.
    const Case cases[] = {
        {4095, 4095, 102}, {39, 39, 0}, {40, 40, 1}, {40000, -25536, 1000}, {65535, -1, 1638},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        const std::string key = "M" + std::to_string(c.max);
        WriteImage({key, 0, 1, ".ima", SinglePeak(c.max)});
        Show(0, QString::fromStdString(key + "-0-1.ima"));
        // Values the reset must overwrite.
        WinRecs[0].DispOffset = 300;
        WinRecs[0].DispScale = 7;

        form_->LoadSlika(0, true);

        EXPECT_EQ(WinRecs[0].MaxPixel, c.maxPixel);
        EXPECT_EQ(WinRecs[0].DispScale, c.dispScale);
        EXPECT_EQ(WinRecs[0].DispOffset, 0);
    }
}

// With false the file is still read, as MatrixSize 512 shows, but MaxPixel, DispScale and
// DispOffset keep what they held before the call.
TEST_F(LoadSlika, KeepingBrightnessAndContrastStillLoadsTheImage) {
    WriteImage({"BIG", 0, 1, ".ima", SinglePeak(4095, 512)});
    Show(1, "BIG-0-1.ima");
    WinRecs[1].MaxPixel = 999;
    WinRecs[1].DispScale = 7;
    WinRecs[1].DispOffset = -20;

    form_->LoadSlika(1, false);

    EXPECT_EQ(WinRecs[1].MatrixSize, 512);
    EXPECT_EQ(WinRecs[1].MaxPixel, 999);
    EXPECT_EQ(WinRecs[1].DispScale, 7);
    EXPECT_EQ(WinRecs[1].DispOffset, -20);
}

TEST_F(LoadSlika, WithSubtractionOnTheNewImageIsDrawnInItsOwnWindow) {
    WriteTypical("ABC", 0, 1, "A", "1");
    // In both passes loading window 0 must draw its own picture, leave SubtractSuspended as it was
    // and leave window 2's white fill untouched.
    Subtract12 = true;
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before);
        SubtractSuspended = before;
        Show(0, "ABC-0-1.ima");
        form_->Slika[0]->Image().fill(Qt::magenta);  // no gray of an image
        Scribble(2);  // a difference drawn into window 2 would replace this

        form_->LoadSlika(0, true);

        EXPECT_EQ(SubtractSuspended, before);
        EXPECT_EQ(WinRecs[0].Content, 1);
        EXPECT_NE(form_->Slika[0]->Image().pixel(10, 10), QColor(Qt::magenta).rgb());
        EXPECT_EQ(form_->Slika[2]->Image().pixel(10, 10), QColor(Qt::white).rgb());
    }
}

TEST_F(LoadSlika, WindowsOutsideTheGridAreIgnored) {
    WinRecs[4].Content = 1;
    WinRecs[4].MatrixSize = 77;
    form_->LoadSlika(-1, true);
    form_->LoadSlika(4, true);
    form_->LoadSlika(5, true);
    EXPECT_EQ(WinRecs[4].Content, 1);
    EXPECT_EQ(WinRecs[4].MatrixSize, 77);
}

// ReloadImage acts on CurWindow: it recomputes MaxPixel as 4095, DispScale as 4095 / 40 = 102 and
// DispOffset as 0, while SrcX and the header text set after the first load survive.
TEST_F(LoadSlika, ReloadResetsOnlyBrightnessAndContrastOfTheActiveWindow) {
    WriteImage({"P", 0, 1, ".ima", SinglePeak(4095)});
    Show(2, "P-0-1.ima");
    form_->LoadSlika(2, true);
    CurWindow = 2;
    WindowRec& rec = WinRecs[2];
    rec.DispOffset = 300;
    rec.DispScale = 7;
    rec.SrcX = 11;
    rec.HeaderText[0] = "kept";

    form_->ReloadImage();

    EXPECT_EQ(rec.MaxPixel, 4095);
    EXPECT_EQ(rec.DispScale, 102);
    EXPECT_EQ(rec.DispOffset, 0);
    EXPECT_EQ(rec.SrcX, 11);
    EXPECT_EQ(rec.HeaderText[0], "kept");
}

TEST_F(LoadSlika, ReloadOfAnEmptyWindowDoesNothing) {
    CurWindow = 1;
    WinRecs[1].Content = 0;
    WinRecs[1].MaxPixel = 4095;
    WinRecs[1].DispScale = 7;
    WinRecs[1].DispOffset = 300;
    form_->ReloadImage();
    EXPECT_EQ(WinRecs[1].DispScale, 7);
    EXPECT_EQ(WinRecs[1].DispOffset, 300);
}

TEST_F(LoadSlika, WithoutTheLibraryTheWindowStaysEmpty) {
    WriteTypical("ABC", 0, 1, "A", "1");
    QTemporaryDir noLibrary;
    ASSERT_TRUE(noLibrary.isValid());
    // The library folder points at an empty temporary directory so the library cannot be found;
    // the old folder is restored right after the call, before any check.
    const std::string libraryFolder = TessalLibrary::LibraryFolder();
    TessalLibrary::SetLibraryFolder(noLibrary.path().toStdString());
    Show(0, "ABC-0-1.ima");
    Scribble(0);

    form_->LoadSlika(0, true);
    const int16_t content = WinRecs[0].Content;
    TessalLibrary::SetLibraryFolder(libraryFolder);

    EXPECT_EQ(content, 0);
    ExpectEmptied(0);
    EXPECT_EQ(Label(), "ABC-0-1");
}

// Afterwards the CF1 buttons carry the form's font family at 14 points and cmdNovi at 8, Picture1
// is at 8 points, PicText and every image window carry Picture1's font name at 8, PercentG is 100
// and WindowCount is 4.
TEST_F(LoadSlika, InitAllSetsTheStartStateAndFonts) {
    QFont mainFont = form_->font();
    mainFont.setFamily("Courier New");
    form_->setFont(mainFont);
    form_->Picture1->SetFontName("DejaVu Sans Mono");
    form_->Picture1->SetFontSize(20);
    WinRecs[3].PercentG = 0;

    form_->InitAll();

    EXPECT_EQ(WinRecs[3].PercentG, 100);
    EXPECT_EQ(WindowCount, 4);
    EXPECT_EQ(form_->Picture1->FontSize(), 8);
    for (QPushButton* button : form_->CF1) {
        EXPECT_EQ(button->font().family(), "Courier New");
        EXPECT_EQ(button->font().pointSizeF(), 14);
    }
    EXPECT_EQ(form_->cmdNovi->font().family(), "Courier New");
    EXPECT_EQ(form_->cmdNovi->font().pointSizeF(), 8);
    EXPECT_EQ(form_->PicText->FontName(), "DejaVu Sans Mono");
    EXPECT_EQ(form_->PicText->FontSize(), 8);
    for (PictureBox* window : form_->Slika) {
        EXPECT_EQ(window->FontName(), "DejaVu Sans Mono");
        EXPECT_EQ(window->FontSize(), 8);
    }
}

}  // namespace
