// Global drawing state of the measuring and annotation tools.
#pragma once

#include <QString>

#include <cstdint>

// Current right-drag tool: 0 line, 1 circle, 2 text, 3 freehand, 4 arrow.
extern int16_t MType;

// The font of the text tool and of measurement labels.
struct DrawingFont {
    QString Name = QStringLiteral("Arial");
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The drawing settings, written by the tools panel (annotate/ToolsPanel)
// and used by the drawing tools. Until the panel's Init they hold the
// stored settings' defaults.
extern int32_t MColor;              // colour of measurements and texts, 0x00BBGGRR
extern DrawingFont CurFont;
extern int16_t CurLineWidth;        // 1 to 3 (0: no width button pressed)
extern int16_t CurFontTransparent;  // label background: 0 transparent, 1 opaque

void ResetAnnotateState();
