// Cross-reference lines: where the active window's slice cuts the slice that
// another window shows. Pure geometry in that window's pixels; the widgets
// move their two line controls (or draw one line) to the result.
#pragma once

#include "viewer/OverlaySegment.h"
#include "viewer/WindowRec.h"

#include <QString>

#include <optional>

// The lines of one slice seen in another window: its two faces (at its
// position and at its position plus thickness) for the line controls, and
// its middle for the single white line drawn onto the image.
struct SliceLineSet {
    OverlaySegment FrontFace;  // Line2
    OverlaySegment BackFace;   // Line3
    OverlaySegment Middle;
};

// Slices thicker than this many millimetres get no lines.
constexpr int kThickestTrackedSlice = 30;

// Where slice `other` lies in the window that shows slice `own`.
// centre: half the window's scale width, rounded (the window is square).
// pixPerMmX/Y: the window's spacing. patientPositionText: header text 18 of
// the active window ("CR" mirrors transverse slices).
// nullopt means the lines are to be hidden: the other slice is too thick,
// lies in the same plane, or the geometry is not finite.
std::optional<SliceLineSet> ComputeSliceLines(const ImageGeometry& own, const ImageGeometry& other, int centre,
                                              double pixPerMmX, double pixPerMmY,
                                              const QString& patientPositionText);

// The centre used by ComputeSliceLines for a window of this scale width.
int SliceLineCentre(double scaleWidth);

// The same for window record `rec` (whose geometry table holds both slices):
// its own slice (ownStudy, ownImage) and the other (otherStudy, otherImage).
// Unchanged when the record's geometry is not loaded (the lines stay as they
// are); Hide also when an index lies outside the table.
enum class SliceLinesUpdate { Unchanged, Hide, Show };
struct SliceLinesForWindow {
    SliceLinesUpdate Update = SliceLinesUpdate::Unchanged;
    SliceLineSet Lines;  // valid with Show
};
SliceLinesForWindow SliceLinesInWindow(const WindowRec& rec, int ownStudy, int ownImage, int otherStudy,
                                       int otherImage, double scaleWidth, const QString& patientPositionText);

// Whether window `other` shows the active window's slice lines: only when
// both have their geometry loaded, slices are tracked, the other window
// holds an image and both show the same patient on the same date. (With the
// active window's geometry not loaded every window's lines are hidden,
// the active one's included.)
enum class CrossReference { Hide, Show };
CrossReference CrossReferenceFor(const WindowRec& active, const WindowRec& other, bool trackSlices);
