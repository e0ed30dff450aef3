// Rendering an image window through the library, and the staged redraw.
#include "shell/MForm.h"

#include "viewer/TessalLibrary.h"

void MForm::InitDCSlika() {}

int16_t MForm::Promeni(int16_t index, bool) { return index; }

void MForm::Osvezi() {}

void MForm::Timer1_Timer() {}

void MForm::RefreshProzore() {}

void MForm::Form_Unload() { TessalLibrary::CloseAllIMA(); }
