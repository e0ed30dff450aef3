// Measurement files beside the image files: which file belongs to an image,
// reading it for a window, and saving a window's shapes atomically. The
// notation itself is in annotate/MeasurementNotation.
#pragma once

#include "annotate/MeasurementNotation.h"
#include "annotate/Shapes.h"

#include <QString>

#include <cstdint>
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

// What a path is on disc, to tell whether its file changed between two
// looks: a file rewritten or replaced (also by a rename over it, as every
// save here does) differs in one of these. Symbolic links are followed.
struct DiscState {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const DiscState&) const = default;
};
DiscState StateOf(const QString& path);

// What a window knows of its image's measurement file: the file's state
// when the window last read it (taken before the read, so that a change
// during the read counts as a change) or saved it, and how far it was read.
struct Known {
    QString imagePath;
    DiscState state;
    MeasurementNotation::ReadEnd end = MeasurementNotation::ReadEnd::Whole;
};

// Read for a window that keeps what it knows of the file: the state before
// the read, and the read itself (nullopt when the image has no file).
struct Reading {
    Known known;
    std::optional<MeasurementNotation::ReadResult> result;
};
Reading ReadKnown(const QString& imagePath, double windowWidth);

// What each image window (0 to 3) last learnt of its image's measurement
// file, by reading or saving it; nullopt before either. Part of the
// program's global state: ResetAnnotateState forgets it.
std::optional<Known>& WindowKnown(int window);
void ForgetWindowFiles();

// The question to ask before a window's shapes replace the file at path,
// which is now in state `now`; known is what the window knows of its
// image's file, nullptr when it did not read it. Empty when nothing can be
// lost: no file is there, or the window read it whole and it has not
// changed on disc since.
QString ReplaceQuestion(const QString& path, const DiscState& now, const Known* known);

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
