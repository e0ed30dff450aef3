// Viewer start state and image loading on the main window.
#include "shell/MForm.h"

void MForm::InitAll() {}

void MForm::LoadSlika(int16_t, bool) {}

void MForm::ReloadImage() {}
