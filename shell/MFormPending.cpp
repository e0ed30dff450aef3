// Procedures of the main window whose behaviour comes with later features
// (notes, menus, languages, favourites). Each has the least body that keeps
// its callers whole.
#include "shell/MForm.h"

#include "annotate/PrintPanel.h"

void MForm::PrintPanelGetImage() { ctlPrint1->GetImage(); }
void MForm::LoadActiveText() {}
void MForm::MakeFavMenu() {}
bool MForm::LoadFavorites(const QString&) { return false; }
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
