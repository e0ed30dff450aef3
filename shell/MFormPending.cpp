// Procedures of the main window whose behaviour comes with later features
// (drawing tools, measurement files, notes, options, menus, languages,
// favourites, printing). Each has the least body that keeps its callers
// whole: it does nothing, or only the part its callers rely on.
#include "shell/MForm.h"

void MForm::ClearShape(int16_t) {}
void MForm::LoadActiveText() {}
void MForm::ReadMeasurementFile(int16_t) {}
void MForm::ImageMouseUp(int, int, int, double, double) {}
void MForm::MoveShape(int, int, double, double, double, double) {}
void MForm::MoveArrow(int, double, double, double, double) {}
void MForm::ToggleLayout() {}
void MForm::ToggleOption(int, bool) {}
void MForm::ToggleMouseSpeed() {}
void MForm::ToggleFixedWindow() {}
void MForm::ToggleTextOverlay() {}
void MForm::SetExpertMode() {}
void MForm::DoText() {}
void MForm::LangMakeMenu() {}
void MForm::MakeFavMenu() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::BrisiImaTmp() {}
