// Overlays on the image windows: scale bar, orientation letters, the
// active-window frame and the header-text picture.
#include "shell/MForm.h"

void MForm::DispMetar(int16_t) {}

void MForm::DispOrjentaciju(int16_t) {}

void MForm::DispShape1() {}

void MForm::DispText(int16_t) {}
