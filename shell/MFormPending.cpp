// Procedures of the main window whose behaviour comes with later features
// (shapes, measurement files, notes, menus, languages, favourites). Each has
// the least body that keeps its callers whole.
#include "shell/MForm.h"

void MForm::ClearShape(int16_t) {}
void MForm::LoadActiveText() {}
void MForm::ReadMeasurementFile(int16_t) {}
void MForm::MakeFavMenu() {}
bool MForm::LoadFavorites(const QString&) { return false; }
void MForm::SaveMeasurement() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::BrisiImaTmp() {}
