// Procedures of the main window whose behaviour comes with later features
// (shapes, measurement files, notes, menus, languages, favourites, printing).
// Each has the least body that keeps its callers whole.
#include "shell/MForm.h"

#include "annotate/Shapes.h"
#include "viewer/ViewerState.h"

void MForm::ClearShape(int16_t index) {
    if (InRange(index, kShapeWindowCount)) WindowLines[index].clear();
}
void MForm::SaveMeasurement() {}
void MForm::PrintPanelGetImage() {}
void MForm::CommitOpenText() { DrawingTools::CommitOpenText(*this); }
void MForm::LoadActiveText() {}
void MForm::ReadMeasurementFile(int16_t) {}
void MForm::MakeFavMenu() {}
bool MForm::LoadFavorites(const QString&) { return false; }
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::BrisiImaTmp() {}
