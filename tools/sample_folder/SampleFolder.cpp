#include "tools/sample_folder/SampleFolder.h"

#include "viewer/ImageFileFields.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace sample_folder {

namespace {

// ---- Slice placement ------------------------------------------------------

// The across-plane axis of an untilted plane.
Vec3 AxisAcross(Plane plane) {
    switch (plane) {
        case Plane::Sagittal: return {1, 0, 0};
        case Plane::Coronal: return {0, 1, 0};
        case Plane::Transverse: return {0, 0, 1};
    }
    return {0, 0, 1};
}

// Slices at first, first + step, ... (numbered from 1), kept to one decimal
// like the header text that shows them.
std::vector<SlicePlan> Series(Plane plane, double firstMm, double stepMm, int count, double tiltDegrees = 0) {
    std::vector<SlicePlan> slices;
    for (int k = 0; k < count; ++k) {
        const double position = std::round((firstMm + k * stepMm) * 10) / 10;
        slices.push_back({k + 1, plane, tiltDegrees, position});
    }
    return slices;
}

// ---- Header texts ---------------------------------------------------------

// Every short header field holds 11 characters and its terminating zero.
constexpr size_t kFieldWidth = 11;

std::string OneDecimal(double value) {
    double rounded = std::round(value * 10) / 10;
    if (rounded == 0) rounded = 0;  // no "-0.0"
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

// A whole number without decimals, anything else with one.
std::string ShortNumber(double value) {
    if (value == std::round(value)) return std::to_string(static_cast<long long>(value));
    return OneDecimal(value);
}

// label, blanks, value: kFieldWidth characters in all ("TR    500.0").
std::string RightAligned(const std::string& label, const std::string& value) {
    const size_t used = label.size() + value.size();
    const size_t blanks = used < kFieldWidth ? kFieldWidth - used : 1;
    return label + std::string(blanks, ' ') + value;
}

const char* PlaneName(Plane plane) {
    switch (plane) {
        case Plane::Sagittal: return "Sag";
        case Plane::Coronal: return "Cor";
        case Plane::Transverse: return "Tra";
    }
    return "Tra";
}

// "Tra" and eight blanks, or for a tilted coronal slice "Cor>Sag" and the
// angle right-aligned ("Cor>Sag  15"). The viewer reads the plane from the
// first three characters, the tilt's direction from characters 5 to 7 and
// the angle from the 8th on; the text needs at least 7 characters.
std::string OrientationText(const SlicePlan& slice) {
    if (slice.tiltDegrees == 0) return RightAligned(PlaneName(slice.plane), "");
    return RightAligned(std::string(PlaneName(slice.plane)) + ">Sag", ShortNumber(slice.tiltDegrees));
}

std::string MatrixText(const StudyPlan& study) {
    std::string phase = std::to_string(study.phaseLines);
    if (phase.size() < 3) phase.insert(0, 3 - phase.size(), ' ');
    return " " + phase + " *" + std::to_string(study.matrix) + "o ";
}

}  // namespace

// ---- The folder's contents ------------------------------------------------

std::vector<PatientPlan> SamplePatients() {
    std::vector<PatientPlan> patients;

    PatientPlan anna{"P4272", "SAMPLE ANNA", "4272", "F 34Y", "11-DEC-1996", 0.96, {0, 0, 0}, {}};
    {
        StudyPlan scout{0, "scout    40", 15, 6, "00:09", 1, "13:34", Weighting::T1, 256, 128, 300, 10, {0, 0, -10}, {}};
        scout.slices = {{1, Plane::Sagittal, 0, 0.0}, {2, Plane::Coronal, 0, 0.0}, {3, Plane::Transverse, 0, -20.0}};
        StudyPlan sagittal{1, "se2d     90", 500, 15, "04:02", 2, "13:36", Weighting::T1, 256, 192, 250, 5, {0, 0, 0},
                           Series(Plane::Sagittal, -53.6, 9, 13)};
        StudyPlan coronal{2, "se2d     90", 500, 15, "04:02", 2, "13:41", Weighting::T1, 256, 192, 250, 6, {0, 0, 0},
                          Series(Plane::Coronal, -80.5, 13, 13)};
        StudyPlan transverse{3, "se2d     90", 2500, 90, "08:32", 1, "13:46", Weighting::T2, 512, 384, 230, 5,
                             {0, 0, 0}, Series(Plane::Transverse, -90, 11, 12)};
        StudyPlan tilted{4, "fl2d     60", 300, 12, "02:24", 2, "13:56", Weighting::T1, 256, 192, 250, 8, {0, 0, 0},
                         Series(Plane::Coronal, -60, 12, 10, 15)};
        anna.studies = {scout, sagittal, coronal, transverse, tilted};
    }
    patients.push_back(anna);

    // A slightly larger head lying a little off the scanner's centre.
    PatientPlan boris{"P5318", "SAMPLE BORIS", "5318", "M 52Y", "03-MAR-1997", 1.04, {3, -6, 5}, {}};
    {
        StudyPlan scout{0, "scout    40", 15, 6, "00:09", 1, "09:12", Weighting::T1, 256, 128, 300, 10, {0, -5, 0},
                        Series(Plane::Sagittal, 0, 0, 1)};
        StudyPlan transverse{1, "se2d     90", 500, 15, "04:02", 2, "09:14", Weighting::T1, 256, 192, 250, 5,
                             {0, -5, 5}, Series(Plane::Transverse, -96, 9, 16)};
        StudyPlan sagittal{2, "se2d     90", 2800, 90, "09:20", 1, "09:19", Weighting::T2, 256, 192, 250, 6,
                           {0, -5, 5}, Series(Plane::Sagittal, -50, 10, 11)};
        StudyPlan coronal{5, "fl2d     60", 300, 12, "02:24", 2, "09:31", Weighting::T1, 256, 192, 250, 8, {0, -5, 5},
                          Series(Plane::Coronal, -72.2, 16, 10)};
        boris.studies = {scout, transverse, sagittal, coronal};
    }
    patients.push_back(boris);
    return patients;
}

SliceGeometry GeometryOf(const StudyPlan& study, const SlicePlan& slice) {
    SliceGeometry geometry;
    geometry.fieldOfViewMm = study.fieldOfViewMm;
    geometry.matrix = study.matrix;
    const Vec3 across = AxisAcross(slice.plane);
    geometry.centre = study.isocentre + (slice.positionMm - Dot(study.isocentre, across)) * across;
    switch (slice.plane) {
        case Plane::Sagittal:
            geometry.right = {0, -1, 0};
            geometry.down = {0, 0, 1};
            break;
        case Plane::Coronal:
            geometry.right = {1, 0, 0};
            geometry.down = {0, 0, 1};
            break;
        case Plane::Transverse:
            geometry.right = {1, 0, 0};
            geometry.down = {0, -1, 0};
            break;
    }
    geometry.normal = across;
    if (slice.plane == Plane::Coronal && slice.tiltDegrees != 0) {
        // A coronal slice turned toward sagittal turns about the head-to-feet
        // axis. In a transverse image the viewer marks it with a line through
        // the slice position at the image centre whose right end (the
        // patient's left) rises by sin(angle) times half the window width,
        // so a positive angle puts the slice further front toward the
        // patient's left: its x axis turns from +x toward +y. The position
        // stays the y where it crosses x = 0. The viewer's line rises with
        // sin where the plane rises with tan, about half a millimetre apart
        // 60 mm from the centre at 15 degrees; lines of sagittal slices in
        // the tilted image land at x where the plane has them at x / cos.
        const double a = slice.tiltDegrees * std::numbers::pi / 180;
        geometry.right = {std::cos(a), std::sin(a), 0};
        geometry.normal = {-std::sin(a), std::cos(a), 0};
    }
    return geometry;
}

samples::ImageFileSpec HeaderOf(const PatientPlan& patient, const StudyPlan& study, const SlicePlan& slice) {
    using enum ImageFileFields::HeaderRow;
    samples::ImageFileSpec spec;
    spec.matrix = study.matrix;
    spec.patientName = patient.name;
    spec.patientNumber = patient.number;
    spec.texts[kRowPatientName] = patient.name;
    spec.texts[kRowPatientNumber] = patient.number;
    spec.texts[kRowSexAge] = patient.sexAge;
    spec.texts[kRowTime] = study.startTime;
    spec.texts[kRowDate] = patient.date;
    spec.texts[kRowImage] = "IMAGE " + std::to_string(slice.imageNumber);
    spec.texts[kRowStudy] = "STUDY " + std::to_string(study.number);
    spec.texts[kRowSequence] = study.sequence;
    spec.texts[kRowTR] = RightAligned("TR", OneDecimal(study.repetitionMs));
    spec.texts[kRowTE] = RightAligned("TE", OneDecimal(study.echoMs) + "/1");
    spec.texts[kRowTA] = RightAligned("TA", study.acquisitionTime);
    spec.texts[kRowAC] = RightAligned("AC", std::to_string(study.acquisitions));
    spec.texts[kRowSoftware] = "VB21E";
    spec.texts[kRowSlicePosition] = RightAligned("SP", OneDecimal(slice.positionMm));
    spec.texts[kRowSliceThickness] = RightAligned("SL", OneDecimal(study.thicknessMm));
    spec.texts[kRowFieldOfView] =
        "FoV " + std::to_string(study.fieldOfViewMm) + "*" + std::to_string(study.fieldOfViewMm);
    spec.texts[kRowMatrix] = MatrixText(study);
    spec.texts[kRowOrientation] = OrientationText(slice);
    spec.texts[kRowPatientPosition] = "H-SP-CR";
    spec.texts[kRowSecondDate] = std::string(5, ' ');
    // Blank, but long enough that a reader taking a tilt from its 8th
    // character finds one (none).
    spec.texts[kRowOrientation2] = std::string(kFieldWidth, ' ');
    const SliceGeometry geometry = GeometryOf(study, slice);
    spec.posX = geometry.centre.x;
    spec.posY = geometry.centre.y;
    spec.posZ = geometry.centre.z;
    return spec;
}

int WriteSampleFolder(const std::string& folder, std::string& error) {
    std::error_code fileError;
    std::filesystem::create_directories(folder, fileError);
    if (fileError) {
        error = "cannot create " + folder + ": " + fileError.message();
        return -1;
    }
    int written = 0;
    const std::vector<PatientPlan> patients = SamplePatients();
    for (size_t p = 0; p < patients.size(); ++p) {
        const PatientPlan& patient = patients[p];
        const HeadPhantom head(patient.headScale, patient.headOffset);
        for (const StudyPlan& study : patient.studies) {
            for (const SlicePlan& slice : study.slices) {
                const uint64_t seed = samples::Mix((p << 32) ^ (static_cast<uint64_t>(study.number) << 16) ^
                                                   static_cast<uint64_t>(slice.imageNumber));
                const std::vector<uint16_t> pixels = RenderSlice(head, GeometryOf(study, slice), study.weighting, seed);
                samples::FolderImage image{patient.key, study.number, slice.imageNumber, ".ima",
                                           HeaderOf(patient, study, slice)};
                const int n = study.matrix;
                image.spec.pixel = [&pixels, n](int x, int y) { return pixels[static_cast<size_t>(y) * n + x]; };
                const std::string path = (std::filesystem::path(folder) / image.FileName()).string();
                if (!samples::WriteImageFile(path, image.spec)) {
                    error = "cannot write " + path;
                    return -1;
                }
                ++written;
            }
        }
    }
    return written;
}

}  // namespace sample_folder
