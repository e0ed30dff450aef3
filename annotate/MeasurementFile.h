// Measurement files beside the image files: which file belongs to an image,
// reading it for a window, and saving a window's shapes atomically. The
// notation itself is in annotate/MeasurementNotation.
#pragma once

#include "annotate/MeasurementNotation.h"
#include "annotate/Shapes.h"

#include <QString>

#include <optional>

namespace MeasurementFile {

// The image file's path with its last four characters replaced by ".lqm"
// (ABC-2-7.ima -> ABC-2-7.lqm); empty for a path of fewer than 4 characters.
QString ExpectedPath(const QString& imagePath);

// The measurement file of an image as it exists: the expected path, or else
// a file in the same folder whose name differs from it only in letter case
// (discs written on systems that ignore case); empty when there is none.
QString ExistingPath(const QString& imagePath);

// Where a save goes: the existing file under its found name, else the
// expected path.
QString SavePath(const QString& imagePath);

// Reads the image's measurement file for a window of the given inner width;
// nullopt when the image has none. A file that cannot be opened reads as a
// failure at its start (no shapes, no brightness).
std::optional<MeasurementNotation::ReadResult> Read(const QString& imagePath, double windowWidth);

struct SaveResult {
    bool saved = false;
    QString path;   // the file written, or that could not be written
    QString error;  // one message naming the file; empty when saved
};

// Writes the window's brightness, contrast and shapes to the image's
// measurement file. The file is replaced only once the new content is
// completely written: a failed save leaves the old file whole.
SaveResult Save(const QString& imagePath, float dispOffset, float dispScale, const ShapeList& shapes);

}  // namespace MeasurementFile
