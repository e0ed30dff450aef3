// The sample patient folder: which patients, studies and slices it holds,
// where every slice lies in the head, and the image files written for them.
//
// Screen axes of the three planes in world coordinates (samples/HeadPhantom.h),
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

#include "samples/HeadPhantom.h"
#include "samples/ImageFileWriter.h"
#include "samples/PhantomSlice.h"

namespace sample_folder {

// The folder's slices are cut from the head phantom.
using samples::HeadPhantom;
using samples::SliceGeometry;
using samples::Vec3;
using samples::Weighting;

enum class Plane { Sagittal, Coronal, Transverse };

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
samples::ImageFileSpec HeaderOf(const PatientPlan& patient, const StudyPlan& study, const SlicePlan& slice);

// Writes every image of SamplePatients() into folder (created when missing).
// Returns the number of files written, or -1 with a message in error.
int WriteSampleFolder(const std::string& folder, std::string& error);

}  // namespace sample_folder
