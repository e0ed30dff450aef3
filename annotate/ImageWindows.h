// What the drawing tools, the tools panel's previews, the measurements and
// the print and notes panels see of the main window: the image windows and
// the preview controls on them, one array element per window. The main
// window derives from this, so they take the image windows without taking
// the whole main window (and without rebuilding with every change to it).
#pragma once

#include "annotate/FreehandArea.h"
#include "viewer/ImageWindowCount.h"

#include <array>

class PictureBox;
class LineControl;
class ShapeControl;
class QLabel;
class QLineEdit;
class ctlArrow;

struct ImageWindows {
    std::array<PictureBox*, kImageWindows> Slika{};
    std::array<LineControl*, kImageWindows> Line1{};  // measuring line, freehand rubber band
    std::array<LineControl*, kImageWindows> Line2{};  // cross-reference line: near face of the active slice
    std::array<LineControl*, kImageWindows> Line3{};  // cross-reference line: far face
    std::array<ShapeControl*, kImageWindows> Shape2{};  // circle preview
    std::array<QLabel*, kImageWindows> Label1{};  // live distance label
    std::array<QLineEdit*, kImageWindows> txtPP{};  // text box of the text tool
    std::array<::ctlArrow*, kImageWindows> ctlArrow{};  // arrow preview of the arrow tool
    // The freehand tool's area pictures: the open figure's segments per window.
    std::array<FreehandArea::AreaPicture, kImageWindows> picCalc{};
    PictureBox* picFont = nullptr;  // hidden: text measurement in the drawing tools' font
};

// Gives the keyboard focus back to the active image window (CurWindow),
// which the main window's keys work through; nothing when it has none.
void FocusActiveImageWindow(const ImageWindows& windows);
