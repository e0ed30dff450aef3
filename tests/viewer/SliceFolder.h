// A patient folder whose images carry known slice geometry, for the tests
// of the cross-reference lines: 256-pixel windows at one pixel per
// millimetre (field of view 256 mm), so the centre c is 128 and a slice
// depth p lands at q = s * p + 128 + d.
#pragma once

#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/NavigationFixture.h"
#include "viewer/OverlaySegment.h"

#include <gtest/gtest.h>


#include <string>
#include <vector>

namespace slicefolder {

constexpr double kPi = 3.14159265358979;

struct Slice {
    const char* orientation;  // header text 17, padded to at least 7 characters
    int position;             // mm
    int thickness;            // mm
    double x, y, z;           // slice centre, mm
    const char* date = "11-DEC-1996";
};

inline fixtures::FolderImage SliceImage(const char* key, int study, int image, const Slice& slice) {
    fixtures::FolderImage file;
    file.key = key;
    file.study = study;
    file.image = image;
    fixtures::ImageFileSpec& spec = file.spec;
    spec = fixtures::TypicalImage(std::string("Name ") + key, key, study, image);
    spec.pixel = [](int, int) -> uint16_t { return 0; };  // black: only drawn lines are white
    spec.texts[fixtures::kRowDate] = slice.date;
    spec.texts[fixtures::kRowSlicePosition] = "SP     " + std::to_string(slice.position);
    spec.texts[fixtures::kRowSliceThickness] = "SL     " + std::to_string(slice.thickness);
    spec.texts[fixtures::kRowFieldOfView] = "FoV 256*256";
    spec.texts[fixtures::kRowOrientation] = slice.orientation;
    spec.texts[fixtures::kRowPatientPosition] = "HFS";
    spec.texts[fixtures::kRowOrientation2] = "       ";
    spec.posX = slice.x;
    spec.posY = slice.y;
    spec.posZ = slice.z;
    return file;
}

// Patient ABC: study 0 sagittal, 1 coronal, 2 transverse, 3 sagittal of
// another day. Patient XYZ: one sagittal study of the same day.
inline std::vector<fixtures::FolderImage> SliceFolder() {
    return {
        SliceImage("ABC", 0, 1, {"Sag    ", 10, 4, 11, 12, 13}),
        SliceImage("ABC", 0, 2, {"Sag    ", 16, 4, 11, 12, 13}),
        SliceImage("ABC", 1, 1, {"Cor    ", -20, 6, 21, 22, 23}),
        SliceImage("ABC", 1, 2, {"Cor>Sag 12", -20, 6, 21, 22, 23}),
        SliceImage("ABC", 2, 1, {"Tra    ", 30, 4, 31, 32, 33}),
        SliceImage("ABC", 2, 2, {"Tra    ", 30, 30, 31, 32, 33}),
        SliceImage("ABC", 2, 3, {"Tra    ", 30, 31, 31, 32, 33}),
        SliceImage("ABC", 2, 4, {"Tra    ", 40, 2, 31, 32, 33}),
        SliceImage("ABC", 3, 1, {"Sag    ", 10, 4, 11, 12, 13, "12-DEC-1996"}),
        SliceImage("XYZ", 0, 1, {"Sag    ", 10, 4, 11, 12, 13}),
    };
}
constexpr int kABC = 0, kXYZ = 1;
constexpr int kSagittal = 0, kCoronal = 1, kTransverse = 2, kOtherDay = 3;

inline OverlaySegment Horizontal(double q, double shift = 0) { return {0, q + shift, 256, q - shift}; }
inline OverlaySegment Vertical(double q) { return {q, 0, q, 256}; }

inline OverlaySegment Ends(const LineControl* line) { return {line->X1, line->Y1, line->X2, line->Y2}; }

inline void ExpectNear(const OverlaySegment& got, const OverlaySegment& want) {
    EXPECT_NEAR(got.X1, want.X1, 1e-9);
    EXPECT_NEAR(got.Y1, want.Y1, 1e-9);
    EXPECT_NEAR(got.X2, want.X2, 1e-9);
    EXPECT_NEAR(got.Y2, want.Y2, 1e-9);
}

// A main window over the slice folder (written once per suite) with slice
// tracking on and no header texts over the images.
class SliceFolderTest : public viewertest::MainWindowTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(folder_.Write(SliceFolder())); }
    static void TearDownTestSuite() { folder_.Remove(); }

    void SetUp() override {
        MainWindowTest::SetUp();
        TrackSlices = true;
        TextOnImages = false;
    }

    static inline fixtures::SuiteFolder folder_;
};

}  // namespace slicefolder
