// The five right-drag drawing tools of the image windows (MType 0 line,
// 1 circle, 2 text, 3 freehand, 4 arrow): how each starts at the press, what
// it previews while the pointer moves, and how its commit at the release
// stores a shape (annotate/Shapes) in the window's list and draws it.
// The main window's mouse handlers (viewer/MFormMouse.cpp) decide when; the
// tools decide what. Geometry without widgets lives in annotate/ToolGeometry,
// annotate/ArrowDirection and annotate/FreehandArea.
//
// The tools work on the image windows' controls alone (annotate/ImageWindows).
// MForm keeps forwarders for the procedures its callers name on the main
// window (ImageMouseUp, MoveShape, MoveArrow, CenterLabel, the text boxes'
// txtPP_Change and txtPP_LostFocus, ctlTools1_ParamChanged).
#pragma once

#include <cstdint>

struct ImageWindows;
class QLabel;
class QObject;

namespace DrawingTools {

// ---- the tools -----------------------------------------------------------------

// The right press on image window index (0 to 3, holding an image): the
// current tool starts at (x, y).
void Start(ImageWindows& windows, int index, double x, double y);

// A pointer move while a tool is active: its preview follows (x, y).
void Preview(ImageWindows& windows, int index, double x, double y);

// Hides the line, circle and arrow previews and the distance label: a
// press cancelled by a release without movement.
void HidePreviews(ImageWindows& windows, int index);

// Keeps a preview under the pointer: which 0 the line preview from (x0, y0)
// to (x, y), which 1 the circle preview (ToolGeometry::CirclePreviewSquare).
void MoveShape(ImageWindows& windows, int index, int which, double x0, double y0, double x, double y);

// The arrow preview ctlArrow(index) for a drag from (x0, y0) to the pointer
// (x, y): the direction pointing back to the start, the tip on the pointer.
void MoveArrow(ImageWindows& windows, int index, double x0, double y0, double x, double y);

// The release that commits the current tool's shape at (x, y): stored in
// WindowLines(index) and drawn. A freehand close (FreehandState 2) also
// measures the figure's area. Button and shift are not used.
void ImageMouseUp(ImageWindows& windows, int index, int button, int shift, double x, double y);

// Places the distance label beside the start (x0, y0) of a line to (x, y),
// inside the window.
void CenterLabel(ImageWindows& windows, QLabel* label, int index, double x0, double y0, double x, double y);

// ---- the text boxes txtPP(i) ---------------------------------------------------

// Keeps the box one letter wider than its text.
void txtPP_Change(ImageWindows& windows, int index);

// The open box (TextEditWindow) losing the focus stores its text, once.
void txtPP_LostFocus(ImageWindows& windows, int index);

// Stores the text of the open box, if any, exactly once and closes it:
// what the tool buttons and the Tools menu do before they change the tool.
void CommitOpenText(ImageWindows& windows);

// True once after a mouse press on an image window took the focus from the
// open box and so stored its text: that press does nothing more with the
// text tool. Asked (and cleared) by every press on an image window.
bool TakeTextClosedByPress();

// Connects the text boxes' edits and focus changes to the two handlers
// above (called once by the main window when it wires its events); the
// edits' connections last as long as context (the main window).
void ConnectTextBoxes(ImageWindows& windows, QObject& context);

// For the main window's destructor: an open text box stores its text while
// the window is still whole, and the boxes stop reporting their focus to it.
void ReleaseTextBoxes(ImageWindows& windows);

// ---- choosing the tool and its settings ------------------------------------------

// Makes mType (a row of annotate/ToolTable) the current tool and stores it
// in the setting "MType" (the tools' DoCommand codes). Nothing else changes: an open
// text box is the caller's to commit (CommitOpenText).
void SetTool(int16_t mType);

}  // namespace DrawingTools
