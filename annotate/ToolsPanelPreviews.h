// The main window's side of the tools panel: the drawing settings shown on
// the preview controls of the four image windows (the distance label
// Label1, the text box txtPP, the line Line1 and the circle Shape2), so that
// what the user drags and types looks as it will be stored.
#pragma once

#include "annotate/AnnotateState.h"

#include <QColor>
#include <QFont>

#include <cstdint>

struct ImageWindows;

namespace ToolsPanelPreviews {

QColor ToQColor(int32_t colour);  // a 0x00BBGGRR colour
QFont ToQFont(const DrawingFont& font);

// The measurement colour: text colour of the labels and text boxes, border
// colour of the lines and circles.
void ApplyMeasureColour(ImageWindows& windows, int32_t colour);

// ctlTools1_ParamChanged: CurFont on the labels and text boxes (a box that
// holds text is resized to it), CurFontTransparent as the labels'
// background, CurLineWidth as the lines' and circles' border width.
void ApplyDrawingSettings(ImageWindows& windows);

}  // namespace ToolsPanelPreviews
