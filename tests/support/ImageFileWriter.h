// The tests' and benchmarks' image-file writer: the program's writer
// (samples/ImageFileWriter.h) under the names the tests use, the header
// fields' places, and what only tests write: a folder of chosen images and
// a plain typical image.
#pragma once

#include "samples/ImageFileWriter.h"
#include "viewer/ImageFileFields.h"

#include <string>
#include <vector>

namespace fixtures {

// The places of the header fields are the program's own table
// (viewer/ImageFileFields.h): row 20 is the second orientation text, read
// by the program only.
using ImageFileFields::kHeaderTextOffsets;
using ImageFileFields::kPatientNameOffset;
using ImageFileFields::kPatientNumberOffset;
using ImageFileFields::kPosXOffset;
using ImageFileFields::kPosYOffset;
using ImageFileFields::kPosZOffset;
constexpr int kHeaderSize = ImageFileFields::kWrittenHeaderSize;

// Names for the header rows (kRowPatientName ...).
using enum ImageFileFields::HeaderRow;

using samples::FolderImage;
using samples::ImageFileSpec;
using samples::MakeImageFile;
using samples::PutBigEndianDouble;
using samples::WriteBytes;
using samples::WriteImageFile;

// Creates folder (and its parents) and writes every image into it; returns
// false when a file cannot be written.
bool WritePatientFolder(const std::string& folder, const std::vector<FolderImage>& images);

// A plain image for a patient folder: patient name and number at 768/795 and
// in rows 0/1, study and image texts, and a field of view, so that loading
// and overlays have something to show.
ImageFileSpec TypicalImage(const std::string& patientName, const std::string& patientNumber, int study,
                           int image, int matrix = 256);

}  // namespace fixtures
