// Cross-reference lines: where the active window's slice cuts the others.
#include "shell/MForm.h"

void MForm::DispCurrSlice() {}

void MForm::DispSlice(int16_t, int16_t, int16_t, int16_t, int16_t, bool) {}
