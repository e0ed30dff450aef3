// The five right-drag drawing tools of the image windows (MType 0 line,
// 1 circle, 2 text, 3 freehand, 4 arrow): how each starts at the press and
// what it previews while the pointer moves, and their commit at the release.
// The main window's mouse handlers (viewer/MFormMouse.cpp) decide when; the
// tools decide what. Geometry without widgets lives in annotate/ToolGeometry.
//
// MForm keeps forwarders for ImageMouseUp, MoveShape, MoveArrow and
// CenterLabel, the procedures other code names on the main window.
#pragma once

class MForm;
class QLabel;

namespace DrawingTools {

// The right press on image window index (0 to 3, holding an image): the
// current tool starts at (x, y).
void Start(MForm& form, int index, double x, double y);

// A pointer move while a tool is active: its preview follows (x, y).
void Preview(MForm& form, int index, double x, double y);

// Hides the line and circle previews and the distance label.
void HidePreviews(MForm& form, int index);

// Keeps a preview under the pointer: which 0 the line preview from (x0, y0)
// to (x, y), which 1 the circle preview (ToolGeometry::CirclePreviewSquare).
void MoveShape(MForm& form, int index, int which, double x0, double y0, double x, double y);

// The arrow preview from (x0, y0) towards (x, y).
void MoveArrow(MForm& form, int index, double x0, double y0, double x, double y);

// The release that commits the tool's shape.
void ImageMouseUp(MForm& form, int index, int button, int shift, double x, double y);

// Commits a text annotation being typed (TextEditWindow >= 0), as its right
// release does, before another tool is chosen; afterwards none is open.
void CommitOpenText(MForm& form);

// Places the distance label beside the start (x0, y0) of a line to (x, y),
// inside the window.
void CenterLabel(MForm& form, QLabel* label, int index, double x0, double y0, double x, double y);

}  // namespace DrawingTools
