// An image's measurement file on fuzzed contents, read the way the program
// reads it: the image is loaded into window 0 with Show Saved Measurements
// on (LoadSlika), which reads the file and draws its shapes; then Save
// Measurement writes the window's shapes and a second load reads them.
//
// The first two bytes choose the window's width (64 to 1024 pixels, as the
// layouts give), the rest is the file.
//
// Findings besides crashes and sanitizer reports: a window that shows more
// shapes than the file holds, or a brightness other than the file's; a
// file the program saved that does not read back with every shape.
#include "annotate/MeasurementNotation.h"
#include "annotate/Shapes.h"
#include "platform/PictureBox.h"
#include "tests/fuzz/FuzzMainWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzz::MainWindow& window = fuzz::MainWindow::Get();
    MForm& form = window.Form();
    const int width = 64 + (data[0] | (data[1] << 8)) % 961;
    data += 2;
    size -= 2;
    form.Slika[0]->resize(width, width);
    ShowRelated = true;
    window.ShowPatientInWindowZero();
    fuzz::PutFile(window.PatientFolder() + "ABC-1-1.lqm", data, size);

    form.LoadSlika(0, true);
    const MeasurementNotation::ReadResult file = MeasurementNotation::Read(
        std::string_view(reinterpret_cast<const char*>(data), size), form.Slika[0]->ScaleWidth());
    fuzz::Check(WindowLines[0].size() <= file.shapes.size(), "the window shows shapes the file does not hold");
    if (file.brightness) {
        fuzz::Check(WinRecs[0].DispOffset == file.brightness->DispOffset &&
                        WinRecs[0].DispScale == file.brightness->DispScale,
                    "the window's brightness is not the file's");
    }

    // What the program saves, it reads again whole.
    const size_t shown = WindowLines[0].size();
    window.ClearMessages();
    form.SaveMeasurement();
    if (window.Messages().empty()) {
        form.LoadSlika(0, true);
        fuzz::Check(WindowLines[0].size() == shown, "a saved file does not read back with every shape");
    }
    return 0;
}
