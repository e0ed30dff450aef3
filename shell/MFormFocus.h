// Giving the keyboard focus back to the active image window, which the main
// window's keys work through.
#pragma once

#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "viewer/ViewerState.h"

inline void FocusActiveImageWindow(MForm& form) {
    if (InRange(CurWindow, static_cast<int>(form.Slika.size())) && form.Slika[CurWindow]) {
        form.Slika[CurWindow]->setFocus();
    }
}
