/*
 * Returns keyboard focus to the active image window, if it has one.
 */
#include "annotate/ImageWindows.h"

#include "platform/PictureBox.h"
#include "viewer/ViewerState.h"

void FocusActiveImageWindow(const ImageWindows& windows) {
    if (InRange(CurWindow, kImageWindows) && windows.Slika[CurWindow]) windows.Slika[CurWindow]->setFocus();
}
