/*
 * Checks how another slice's depth range is drawn over a window as a front-face, back-face and
 * middle line, horizontal or vertical by the pair of planes, offset by the own slice centre and
 * slanted by a tilt. Each case calls ComputeSliceLines with both geometries, the window centre, a
 * horizontal and a vertical pixel spacing, and the patient position text, and gets no lines when
 * the pair cannot be drawn. SliceLinesInWindow picks both geometries out of a WindowRec by index
 * pairs, and CrossReferenceFor decides whether another window takes part at all.
 */
#include "viewer/SliceLines.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The own slice lies at x 4, y 6, z 8 mm; the other slice at depth 10 mm,
// 5 mm thick. A 256-pixel window (centre 128) with 2 pixels per mm.
ImageGeometry Slice(const char* orientation) {
    ImageGeometry g;
    g.Orientation = QString::fromLatin1(orientation);
    // The front face lies at depth 10, the back face at 10 + 5 = 15 and the middle line at 12.5.
    g.SlicePosition = 10;
    g.SliceThickness = 5;
    g.PosX = 4;
    g.PosY = 6;
    g.PosZ = 8;
    return g;
}

// Half of the 256-pixel window; the helpers below span the lines from 0 to twice this.
constexpr int kCentre = 128;

// A shift slants the line: the left end sits shift above q and the right end shift below it, so 0
// gives a level line.
OverlaySegment Horizontal(double q, double shift = 0) { return {0, q + shift, 2 * kCentre, q - shift}; }
OverlaySegment Vertical(double q, double shift = 0) { return {q + shift, 0, q - shift, 2 * kCentre}; }

// Tilted cases go through sin and cos, so they are compared within 1e-9 instead of with the exact
// equality the untilted cases use.
void ExpectNear(const OverlaySegment& got, const OverlaySegment& want, const char* what) {
    EXPECT_NEAR(got.X1, want.X1, 1e-9) << what;
    EXPECT_NEAR(got.Y1, want.Y1, 1e-9) << what;
    EXPECT_NEAR(got.X2, want.X2, 1e-9) << what;
    EXPECT_NEAR(got.Y2, want.Y2, 1e-9) << what;
}

// Traced for Cor over Sag: 10 x 2 + 128 - 4 x 2 = 140, 15 x 2 + 128 - 8 = 150, 12.5 x 2 + 128 - 8
// = 145. For Sag over Cor the depth is negated and y added: -20 + 128 + 12 = 120.
TEST(SliceLines, EachPairOfPlanesHasItsDirectionSignAndOffset) {
    // q(p) = sign * p * 2 + 128 + offset * 2, at p = 10, 15 (faces) and 12.5.
    const struct { const char* own; const char* other; bool vertical; double front, back, middle; } cases[] = {
        {"Cor", "Sag", true, 140, 150, 145},    // offset -x
        {"Cor", "Tra", false, 132, 142, 137},   // offset -z
        {"Sag", "Cor", true, 120, 110, 115},    // depth mirrored, offset +y
        {"Sag", "Tra", false, 132, 142, 137},   // q = c + (p - z) k
        {"Tra", "Sag", true, 140, 150, 145},    // offset -x
        {"Tra", "Cor", false, 120, 110, 115},   // depth mirrored, offset +y
        {"", "Cor", false, 148, 158, 153},      // unknown own plane: no offset
    };
    for (const auto& c : cases) {
        const std::optional<SliceLineSet> lines = ComputeSliceLines(Slice(c.own), Slice(c.other), kCentre, 2, 2, {});
        ASSERT_TRUE(lines.has_value()) << c.own << "/" << c.other;
        // The expected direction per case decides whether q is a column or a row.
        auto line = [&](double q) { return c.vertical ? Vertical(q) : Horizontal(q); };
        EXPECT_EQ(lines->FrontFace, line(c.front)) << c.own << "/" << c.other;
        EXPECT_EQ(lines->BackFace, line(c.back)) << c.own << "/" << c.other;
        EXPECT_EQ(lines->Middle, line(c.middle)) << c.own << "/" << c.other;
    }
}

TEST(SliceLines, DepthUsesTheSpacingAlongTheLinesNormal) {
    // Vertical lines scale the depth with the horizontal spacing; the offset
    // always with the vertical one.
    const auto vertical = ComputeSliceLines(Slice("Cor"), Slice("Sag"), kCentre, 3, 2, {});
    ASSERT_TRUE(vertical.has_value());
    // The depth takes the horizontal spacing 3 and the x offset the vertical spacing 2: 30 + 128 -
    // 8 = 150.
    EXPECT_EQ(vertical->FrontFace, Vertical(10 * 3 + 128 - 4 * 2));
    const auto horizontal = ComputeSliceLines(Slice("Cor"), Slice("Tra"), kCentre, 3, 2, {});
    ASSERT_TRUE(horizontal.has_value());
    // A horizontal line takes spacing 2 for both: 20 + 128 - 16 = 132.
    EXPECT_EQ(horizontal->FrontFace, Horizontal(10 * 2 + 128 - 8 * 2));
}

TEST(SliceLines, TiltedSliceSlantsTheLines) {
    struct TiltCase {
        const char* own;
        const char* other;
        const char* axis1;
        int angle1;
        const char* axis2;
        int angle2;
        const char* position;
        OverlaySegment front;
        const char* what;
    };
    // First case traced: shift sin 12° x 128 ≈ 26.61; offset cos 12° x 6 - sin 12° x 8 ≈ 4.205, so
    // q = -20 + 128 + 2 x 4.205 ≈ 116.41. In the second-axis case the shift is sin 20° x 128 ≈
    // 43.78 while the offset stays the unrotated 6 x 2 = 12.
    const TiltCase cases[] = {
        // Sagittal window, coronal slice tilted 12 degrees towards sagittal:
        // shift sin(12) * 128, offset rotated to cos * 6 - sin * 8.
        {"Sag", "Cor", "SAG", 12, "", 0, "", Vertical(116.41118415572151, 26.612696424673167), "Cor>Sag 12"},
        // A negative tilt takes the sign n: -1 for a coronal window.
        {"Cor", "Sag", "COR", -12, "", 0, "", Vertical(143.5014062472137, 26.612696424673167), "Sag>Cor -12"},
        // Transverse windows take n from the patient position.
        {"Tra", "Sag", "TRA", -10, "", 0, "HFS CR", Vertical(142.2053161079055, 22.22696674136706), "CR: n -1"},
        {"Tra", "Sag", "TRA", -10, "", 0, "HFS", Vertical(142.2053161079055, -22.22696674136706), "n 1"},
        // The second tilt wins, and with a second angle the offset is not rotated.
        {"Sag", "Cor", "SAG", 12, "sag", 20, "", Vertical(-20 + 128 + 12, 43.77857834568555), "second axis"},
        // A tilt about another axis is ignored.
        {"Sag", "Cor", "TRA", 12, "", 0, "", Vertical(120), "other axis"},
    };
    for (const TiltCase& c : cases) {
        ImageGeometry other = Slice(c.other);
        other.TiltAxis1 = QString::fromLatin1(c.axis1);
        // The angles travel as 16-bit integers, so only whole degrees can be given.
        other.TiltAngle1 = static_cast<int16_t>(c.angle1);
        other.TiltAxis2 = QString::fromLatin1(c.axis2);
        other.TiltAngle2 = static_cast<int16_t>(c.angle2);
        // The patient position text matters only for transverse windows, where "CR" in it flips
        // the sign of the shift.
        const auto lines = ComputeSliceLines(Slice(c.own), other, kCentre, 2, 2, QString::fromLatin1(c.position));
        ASSERT_TRUE(lines.has_value()) << c.what;
        ExpectNear(lines->FrontFace, c.front, c.what);
    }
}

// A thickness of 30 mm still draws and 31 mm does not, so 30 is the largest shown.
TEST(SliceLines, HiddenForThickSlicesAndSlicesInTheSamePlane) {
    ImageGeometry other = Slice("Tra");
    other.SliceThickness = 30;
    EXPECT_TRUE(ComputeSliceLines(Slice("Sag"), other, kCentre, 2, 2, {}).has_value());
    other.SliceThickness = 31;
    EXPECT_FALSE(ComputeSliceLines(Slice("Sag"), other, kCentre, 2, 2, {}).has_value());

    // Planes are compared without regard to case, so "Cor" and "COR" count as one plane.
    EXPECT_FALSE(ComputeSliceLines(Slice("Cor"), Slice("Cor"), kCentre, 2, 2, {}).has_value());
    EXPECT_FALSE(ComputeSliceLines(Slice("Cor"), Slice("COR"), kCentre, 2, 2, {}).has_value());
    // An unknown own plane still draws with no offset, while an unknown other plane hides the
    // lines.
    EXPECT_FALSE(ComputeSliceLines(Slice("Tra"), Slice(""), kCentre, 2, 2, {}).has_value());
}

TEST(SliceLines, GeometryThatIsNotFiniteHidesTheLines) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // A pointer to member runs the same NaN and infinity checks over each of the three centre
    // coordinates.
    for (double ImageGeometry::*field : {&ImageGeometry::PosX, &ImageGeometry::PosY, &ImageGeometry::PosZ}) {
        ImageGeometry own = Slice("Cor");
        own.*field = nan;
        EXPECT_FALSE(ComputeSliceLines(own, Slice("Sag"), kCentre, 2, 2, {}).has_value());
        own.*field = inf;
        EXPECT_FALSE(ComputeSliceLines(own, Slice("Sag"), kCentre, 2, 2, {}).has_value());
    }
    // A non-finite spacing hides the lines just as a non-finite position does.
    EXPECT_FALSE(ComputeSliceLines(Slice("Cor"), Slice("Sag"), kCentre, inf, 2, {}).has_value());
    EXPECT_FALSE(ComputeSliceLines(Slice("Cor"), Slice("Sag"), kCentre, 2, nan, {}).has_value());
}

TEST(SliceLines, WindowRecordSuppliesBothSlicesAndTheSpacing) {
    WindowRec rec;
    rec.GeometryLoaded = true;
    rec.PixPerMmX = rec.PixPerMmY = 2;
    // Geometries are stored per index pair; the call below reads the own slice at 1, 3 and the
    // other at 2, 7.
    rec.Geometry[1][3] = Slice("Sag");
    rec.Geometry[2][7] = Slice("Tra");

    // Sag over Tra at centre 128 gives 10 x 2 + 128 - 8 x 2 = 132.
    const SliceLinesForWindow shown = SliceLinesInWindow(rec, 1, 3, 2, 7, 257, {});  // centre 128.5 to 128
    ASSERT_EQ(shown.Update, SliceLinesUpdate::Show);
    EXPECT_EQ(shown.Lines.FrontFace, Horizontal(132));
    // Halves round to the even neighbour: 257 gives 128 and 259 gives 130.
    EXPECT_EQ(SliceLineCentre(259), 130);

    EXPECT_EQ(SliceLinesInWindow(rec, 1, 3, 1, 3, 256, {}).Update, SliceLinesUpdate::Hide);  // same slice
    EXPECT_EQ(SliceLinesInWindow(rec, 1, 3, 13, 0, 256, {}).Update, SliceLinesUpdate::Hide);
    EXPECT_EQ(SliceLinesInWindow(rec, 1, -1, 2, 7, 256, {}).Update, SliceLinesUpdate::Hide);
    rec.GeometryLoaded = false;
    // With geometry not loaded the result is Unchanged, not Hide, so lines already drawn are left
    // as they are.
    EXPECT_EQ(SliceLinesInWindow(rec, 1, 3, 2, 7, 256, {}).Update, SliceLinesUpdate::Unchanged);
}

// A window record showing patient key slot 2 with header text 4 as the examination date, the two
// fields the cross-reference compares.
WindowRec ShowingPatient(const char* key, const char* date) {
    WindowRec rec;
    rec.Content = 1;
    rec.GeometryLoaded = true;
    rec.CurPatient = 2;
    rec.PatientKeys[2] = QString::fromLatin1(key);
    rec.HeaderText[4] = QString::fromLatin1(date);
    return rec;
}

// Only the first case passes every condition; each other case breaks exactly one: tracking off,
// another key, another date, no image, either geometry not loaded, or a patient index out of
// range.
TEST(SliceLines, OtherWindowsShowLinesOnlyForTheSameExamination) {
    const WindowRec active = ShowingPatient("P1", "12-MAR-1998");
    struct Case {
        WindowRec other;
        bool track;
        bool activeLoaded;
        CrossReference want;
        const char* what;
    };
    WindowRec empty = ShowingPatient("P1", "12-MAR-1998");
    empty.Content = 0;
    WindowRec notLoaded = ShowingPatient("P1", "12-MAR-1998");
    notLoaded.GeometryLoaded = false;
    WindowRec badIndex = ShowingPatient("P1", "12-MAR-1998");
    badIndex.CurPatient = 200;
    const Case cases[] = {
        {ShowingPatient("P1", "12-MAR-1998"), true, true, CrossReference::Show, "same patient and date"},
        {ShowingPatient("P1", "12-MAR-1998"), false, true, CrossReference::Hide, "slices not tracked"},
        {ShowingPatient("P2", "12-MAR-1998"), true, true, CrossReference::Hide, "another patient"},
        {ShowingPatient("P1", "13-MAR-1998"), true, true, CrossReference::Hide, "another date"},
        {empty, true, true, CrossReference::Hide, "no image"},
        {notLoaded, true, true, CrossReference::Hide, "its geometry not loaded"},
        {ShowingPatient("P1", "12-MAR-1998"), true, false, CrossReference::Hide, "active geometry not loaded"},
        {badIndex, true, true, CrossReference::Hide, "patient index out of range"},
    };
    for (const Case& c : cases) {
        // A fresh copy per case keeps one case's GeometryLoaded from leaking into the next.
        WindowRec act = active;
        act.GeometryLoaded = c.activeLoaded;
        EXPECT_EQ(CrossReferenceFor(act, c.other, c.track), c.want) << c.what;
    }
}

}  // namespace
