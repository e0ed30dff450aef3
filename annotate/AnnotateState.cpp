/*
 * Defines the shared drawing settings and restores their start values, also telling
 * MeasurementFile to forget its window files.
 */
#include "annotate/AnnotateState.h"

#include "annotate/MeasurementFile.h"

int16_t MType = 0;
int32_t MColor = 255;
DrawingFont CurFont;
int16_t CurLineWidth = 1;
int16_t CurFontTransparent = 1;

void ResetAnnotateState() {
    MType = 0;
    MColor = 255;
    CurFont = DrawingFont();
    CurLineWidth = 1;
    CurFontTransparent = 1;
    MeasurementFile::ForgetWindowFiles();
}
