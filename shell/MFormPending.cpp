// Procedures of the main window whose behaviour comes with later features
// (notes, menus, languages, favourites). Each has the least body that keeps
// its callers whole.
#include "shell/MForm.h"

#include "annotate/PrintPanel.h"

void MForm::PrintPanelGetImage() { ctlPrint1->GetImage(); }
void MForm::ShowOptionCheck(int, bool) {}
void MForm::LoadActiveText() {}
void MForm::LangMakeMenu() {}
void MForm::MakeFavMenu() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::SetToolbar2Picture(int, int) {}
