#include "annotate/Measurements.h"

#include "annotate/MeasurementFile.h"
#include "annotate/Shapes.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

namespace Measurements {

namespace {

constexpr int kImageWindows = 4;

}  // namespace

void SaveMeasurement(MForm& form) {
    if (!InRange(CurWindow, kImageWindows)) return;
    const WindowRec& rec = WinRecs[CurWindow];
    const QString name = CurrentImageName(rec);
    if (name.isEmpty()) return;
    const MeasurementFile::SaveResult result =
        MeasurementFile::Save(rec.Folder + name, rec.DispOffset, rec.DispScale, WindowLines[CurWindow]);
    if (result.saved) return;
    MsgBox::Request message;
    message.owner = &form;
    message.prompt = result.error;
    message.icon = MsgBox::Icon::Exclamation;
    message.title = QStringLiteral("Vantorel");
    MsgBox::Show(message);
}

void ReadMeasurementFile(MForm& form, int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    WindowRec& rec = WinRecs[index];
    const QString name = CurrentImageName(rec);
    if (name.isEmpty()) return;
    std::optional<MeasurementNotation::ReadResult> read =
        MeasurementFile::Read(rec.Folder + name, form.Slika[index]->ScaleWidth());
    if (!read) return;
    ShapeList& shapes = WindowLines[index];
    shapes.insert(shapes.end(), read->shapes.begin(), read->shapes.end());
    // A file that could not be read to its end keeps the loading's values.
    if (read->brightness) {
        rec.DispOffset = read->brightness->DispOffset;
        rec.DispScale = read->brightness->DispScale;
    }
}

}  // namespace Measurements
