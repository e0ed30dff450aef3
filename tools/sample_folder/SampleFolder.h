// The sample patient folder: which patients, studies and slices it holds,
// where every slice lies in the head, and the image files written for them.
//
// Screen axes of the three planes in world coordinates (see HeadPhantom.h),
// chosen so that the viewer's orientation letters and the lines it draws
// where one slice cuts another agree with the pixels:
//   coronal:    screen x = +x (patient's right on the left), screen y = +z (head at the top)
//   sagittal:   screen x = -y (front on the left),           screen y = +z (head at the top)
//   transverse: screen x = +x (patient's right on the left), screen y = -y (front at the top)
// The viewer puts the patient's right on the left of a transverse image only
// when the patient-position text contains "CR", so every image carries such
// a text.
// A slice's position is the centre of its slab, as the slice-centre doubles
// say; the pixels sample that centre plane.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/ImageFileWriter.h"
#include "tools/sample_folder/HeadPhantom.h"

namespace sample_folder {

enum class Plane { Sagittal, Coronal, Transverse };

// Where the pixels of one image lie. Pixel (i, j), counted rightward and
// downward from the top-left corner, has its centre at
//   centre + (i + 0.5 - matrix/2) * spacing * right + (j + 0.5 - matrix/2) * spacing * down.
struct SliceGeometry {
    Vec3 centre;
    Vec3 right;   // unit vector along the screen's x axis
    Vec3 down;    // unit vector along the screen's y axis
    Vec3 normal;  // unit vector across the slice
    int fieldOfViewMm = 250;
    int matrix = 256;

    double SpacingMm() const;
    Vec3 PixelCentre(int i, int j) const;
};

// One acquired slice of a study.
struct SlicePlan {
    int imageNumber = 1;
    Plane plane = Plane::Transverse;
    // Degrees a coronal slice is turned toward the sagittal plane about the
    // head-to-feet axis; 0 for an untilted slice (the only tilt we write).
    double tiltDegrees = 0;
    // Millimetres across the plane (x, y or z of the slice centre), given to
    // one decimal because that is all the header text keeps.
    double positionMm = 0;
};

struct StudyPlan {
    int number = 0;
    std::string sequence;  // sequence name and flip angle, e.g. "se2d     90"
    double repetitionMs = 500;
    double echoMs = 15;
    std::string acquisitionTime;  // minutes and seconds, "04:02"
    int acquisitions = 1;
    std::string startTime;  // hours and minutes, "13:34"
    Weighting weighting = Weighting::T1;
    int matrix = 256;
    int phaseLines = 192;  // acquired lines before interpolation to the matrix
    int fieldOfViewMm = 250;
    double thicknessMm = 5;
    // Every slice's centre is this point moved across the slice plane to the
    // slice position.
    Vec3 isocentre;
    std::vector<SlicePlan> slices;
};

struct PatientPlan {
    std::string key;     // file-name prefix
    std::string name;    // at most 25 characters
    std::string number;  // at most 12 characters
    std::string sexAge;  // "F 34Y"
    std::string date;    // "11-DEC-1996"
    double headScale = 1;
    Vec3 headOffset;
    std::vector<StudyPlan> studies;
};

// The patients of the sample folder, with every study and slice.
std::vector<PatientPlan> SamplePatients();

// Where a slice of a study lies.
SliceGeometry GeometryOf(const StudyPlan& study, const SlicePlan& slice);

// The image file of one slice without its pixels: header texts, patient
// name and number, and the slice centre.
fixtures::ImageFileSpec HeaderOf(const PatientPlan& patient, const StudyPlan& study, const SlicePlan& slice);

// The pixel block of a slice, rows top to bottom, values 0 to 4095, with a
// little noise drawn from seed so that every run gives the same image.
std::vector<uint16_t> RenderSlice(const HeadPhantom& head, const SliceGeometry& geometry, Weighting weighting,
                                  uint64_t seed);

// Writes every image of SamplePatients() into folder (created when missing).
// Returns the number of files written, or -1 with a message in error.
int WriteSampleFolder(const std::string& folder, std::string& error);

}  // namespace sample_folder
