// Viewer start state and image loading on the main window.
#include "shell/MForm.h"

#include "annotate/ToolsPanel.h"
#include "platform/FileNames.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "viewer/DrawnPicture.h"
#include "viewer/ImaInit.h"
#include "viewer/TessalLibrary.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QFile>
#include <QFont>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace {

// The default contrast divisor of an image: its largest pixel value (taken
// as unsigned) divided by 40, rounded down. The product is formed in 32
// bits so values above 32767 neither overflow nor turn negative.
float DefaultDispScale(const WindowRec& rec) { return static_cast<float>(UnsignedMaxPixel(rec) * 10 / 400); }

void SetButtonFont(QPushButton* button, const QString& family, double points) {
    if (!button) return;
    QFont font = button->font();
    font.setFamily(family);
    font.setPointSizeF(points);
    button->setFont(font);
}

// Loads the file into the window's slot and reads its header texts into the
// window's record; the result is the library's (the matrix size, or -1 also
// when the library cannot be bound: the window is then emptied like one
// whose file is missing). Where draws that repeat themselves may be left
// out, a slot that still holds the file is not loaded again: its texts are
// those read after it was.
int16_t LoadIntoSlot(DrawnPictures& drawn, int16_t index, const QString& path) {
    WindowRec& rec = WinRecs[index];
    if (drawn.MaySkip()) {
        if (const DrawnPictures::LoadedFile* loaded = drawn.StillLoaded(index, path)) {
            std::copy(loaded->HeaderText.begin(), loaded->HeaderText.end(), rec.HeaderText.begin());
            return loaded->Result;
        }
    }
    const std::optional<DrawnPictures::FileIdentity> identity = DrawnPictures::IdentityOf(path);
    const int16_t result = TessalLibrary::LoadIMAFile(index, QFile::encodeName(path).constData());
    if (result == -1) return result;
    DrawnPictures::LoadedFile loaded;
    loaded.Result = result;
    if (ImaInit::ReadHeaderTexts(index)) {
        std::copy_n(rec.HeaderText.begin(), loaded.HeaderText.size(), loaded.HeaderText.begin());
        drawn.RememberLoad(index, path, identity, loaded);
    }
    return result;
}

}  // namespace

void MForm::InitAll() {
    InitViewerState();
    BMPprozor();

    const QString mainFontName = font().family();
    const double mainFontSize = BaseFontSize;
    Picture1->SetFontSize(mainFontSize);
    for (QPushButton* button : CF1) SetButtonFont(button, mainFontName, mainFontSize + 6);
    SetButtonFont(cmdNovi, mainFontName, mainFontSize);
    const QString fixedFontName = Picture1->FontName();
    PicText->SetFontName(fixedFontName);
    PicText->SetFontSize(mainFontSize);
    for (PictureBox* window : Slika) {
        window->SetFontName(fixedFontName);
        window->SetFontSize(mainFontSize);
    }
}

// Empties an image window: nothing drawn, no picture, no line previews.
void MForm::EmptyImageWindow(int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    PictureBox* window = Slika[index];
    window->ClearPicture();
    window->Cls();
    for (LineControl* line : {Line1[index], Line2[index], Line3[index]}) line->Visible = false;
    Shape2[index]->Visible = false;
    window->update();
}

void MForm::LoadSlika(int16_t index, bool changeOfsetSkala) {
    if (!InRange(index, kImageWindows)) return;
    WindowRec& rec = WinRecs[index];

    if (rec.Content != 1) {
        EmptyImageWindow(index);
        return;
    }
    const QString name = CurrentImageName(rec);
    if (name.isEmpty()) {
        // Nothing to load (a study without a loadable image, an image the
        // name table cannot hold): emptied as for a missing file, so the
        // window never keeps another patient's image and texts.
        rec.Content = 0;
        EmptyImageWindow(index);
        ctlTools1->lblFileNameCaption(QString());
        if (changeOfsetSkala) ClearShape(index);
        return;
    }

    const QString path = rec.Folder + name;
    const int16_t result = LoadIntoSlot(Drawn, index, path);
    if (name.size() >= 4) ctlTools1->lblFileNameCaption(NameWithoutExtension(name));
    if (result != -1) {
        rec.MatrixSize = result;
        if (rec.KeepSrcRect == 0) {
            rec.SrcX = 0;
            rec.SrcY = 0;
            rec.SrcWidth = result;
            rec.SrcHeight = result;
        }
    } else {
        rec.Content = 0;
        EmptyImageWindow(index);
    }

    if (changeOfsetSkala) {
        rec.MaxPixel = TessalLibrary::GetMAX(index);
        rec.DispScale = DefaultDispScale(rec);
        rec.DispOffset = 0;
        ClearShape(index);
    }

    // The image's saved shapes, also for an image that could not be loaded;
    // its file is found in any letter case.
    if (ShowRelated) ReadMeasurementFile(index);

    // The window shows its own new image, not a difference, during this draw.
    const bool suspendedBefore = SubtractSuspended;
    if (Subtract12) SubtractSuspended = true;
    Promeni(index, false);
    if (Subtract12) SubtractSuspended = suspendedBefore;
}

void MForm::ReloadImage() {
    if (!InRange(CurWindow, kImageWindows)) return;
    WindowRec& rec = WinRecs[CurWindow];
    if (rec.Content != 1) return;
    rec.MaxPixel = TessalLibrary::GetMAX(CurWindow);
    rec.DispScale = DefaultDispScale(rec);
    rec.DispOffset = 0;
    Promeni(CurWindow, false);
}
