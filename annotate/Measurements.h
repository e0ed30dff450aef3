// The measurement files of the image windows: saving the active window's
// shapes with its brightness and contrast beside its image, and reading an
// image's saved shapes into its window when it is loaded. The file format
// and where the file lies are annotate/MeasurementNotation and
// annotate/MeasurementFile; MForm forwards SaveMeasurement and
// ReadMeasurementFile here.
#pragma once

#include <cstdint>

class QWidget;
struct ImageWindows;

namespace Measurements {

// Saves the active window (CurWindow). A window without a current image
// saves nothing. Before a file is replaced that the window did not read
// whole, or that changed on disc since the window read it, the user is
// asked (naming the file); No keeps it. A save that fails leaves the old
// file whole and tells the user in one message naming the file. The
// question and the message stand over messageParent.
void SaveMeasurement(QWidget* messageParent);

// Appends the saved shapes of window index's current image to its list,
// rescaled to the window's width, and, when the whole file was read, takes
// its brightness and contrast. An image without a file changes nothing.
// What was read, and the file's state on disc, is kept for the next save.
void ReadMeasurementFile(const ImageWindows& windows, int16_t index);

}  // namespace Measurements
