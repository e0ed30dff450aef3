/*
 * Writes fixture image files into a folder and builds a default image spec for them.
 * WritePatientFolder creates the folder, then writes each FolderImage under its own file name
 * through WriteImageFile. TypicalImage fills a spec with the patient's name and number, both in
 * the dedicated fields and in header text rows 0 and 1, adds numbered study and image texts and
 * fixed scan texts, and sets a zero position.
 */
#include "tests/support/ImageFileWriter.h"

#include <filesystem>

namespace fixtures {

bool WritePatientFolder(const std::string& folder, const std::vector<FolderImage>& images) {
    std::error_code error;
    // The error code is discarded: a folder that cannot be created shows up as the first image
    // write failing.
    std::filesystem::create_directories(folder, error);
    for (const FolderImage& image : images) {
        // Stops at the first file that fails to write, leaving files already written in place.
        if (!WriteImageFile((std::filesystem::path(folder) / image.FileName()).string(), image.spec)) return false;
    }
    return true;
}

ImageFileSpec TypicalImage(const std::string& patientName, const std::string& patientNumber, int study, int image,
                           int matrix) {
    ImageFileSpec spec;
    spec.matrix = matrix;
    spec.patientName = patientName;
    spec.patientNumber = patientNumber;
    spec.texts[kRowPatientName] = patientName;
    spec.texts[kRowPatientNumber] = patientNumber;
    spec.texts[kRowDate] = "11-DEC-1996";
    spec.texts[kRowImage] = "IMAGE " + std::to_string(image);
    spec.texts[kRowStudy] = "STUDY " + std::to_string(study);
    spec.texts[kRowSequence] = "se2d     90";
    spec.texts[kRowSlicePosition] = "SP      0.0";
    spec.texts[kRowSliceThickness] = "SL      5.0";
    spec.texts[kRowFieldOfView] = "FoV 250*250";
    spec.texts[kRowOrientation] = "Tra        ";
    spec.texts[kRowPatientPosition] = "H-SP";
    // Without a second orientation text of at least 7 characters the slice
    // centre is not read.
    spec.texts[kRowOrientation2] = "           ";
    // Zero position on all three axes, so every typical image's slice centre sits at the origin.
    spec.posX = 0;
    spec.posY = 0;
    spec.posZ = 0;
    return spec;
}

}  // namespace fixtures
