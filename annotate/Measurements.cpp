#include "annotate/Measurements.h"

#include "annotate/ImageWindows.h"
#include "annotate/MeasurementFile.h"
#include "annotate/Shapes.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <array>
#include <optional>

namespace Measurements {

namespace {

// What window index knows of the measurement file of imagePath; nullptr
// when its image was loaded without reading the file (the view option off).
const MeasurementFile::Known* KnownFile(int index, const QString& imagePath) {
    const std::optional<MeasurementFile::Known>& known = MeasurementFile::WindowKnown(index);
    if (!ShowRelated || !known || known->imagePath != imagePath) return nullptr;
    return &*known;
}

MsgBox::Answer Tell(QWidget* parent, const QString& prompt, MsgBox::Buttons buttons) {
    return MsgBox::Show({parent, prompt, buttons, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
}

}  // namespace

void SaveMeasurement(QWidget* messageParent) {
    if (!InRange(CurWindow, kImageWindows)) return;
    const WindowRec& rec = WinRecs[CurWindow];
    const QString name = CurrentImageName(rec);
    if (name.isEmpty()) return;
    const QString imagePath = rec.Folder + name;
    const QString target = MeasurementFile::SavePath(imagePath);
    const QString question =
        MeasurementFile::ReplaceQuestion(target, MeasurementFile::StateOf(target), KnownFile(CurWindow, imagePath));
    if (!question.isEmpty() && Tell(messageParent, question, MsgBox::Buttons::YesNo) != MsgBox::Answer::Yes) return;
    const MeasurementFile::SaveResult result =
        MeasurementFile::Save(imagePath, rec.DispOffset, rec.DispScale, WindowLines[CurWindow]);
    if (!result.saved) {
        Tell(messageParent, result.error, MsgBox::Buttons::OkOnly);
        return;
    }
    // The file now holds this window's shapes, read whole as it were.
    MeasurementFile::WindowKnown(CurWindow) =
        MeasurementFile::Known{imagePath, MeasurementFile::StateOf(result.path), MeasurementNotation::ReadEnd::Whole};
}

void ReadMeasurementFile(const ImageWindows& windows, int16_t index) {
    if (!InRange(index, kImageWindows)) return;
    WindowRec& rec = WinRecs[index];
    const QString name = CurrentImageName(rec);
    if (name.isEmpty()) return;
    MeasurementFile::Reading reading = MeasurementFile::ReadKnown(rec.Folder + name, windows.Slika[index]->ScaleWidth());
    MeasurementFile::WindowKnown(index) = reading.known;
    std::optional<MeasurementNotation::ReadResult>& read = reading.result;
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
