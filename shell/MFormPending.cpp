// Procedures of the main window whose behaviour comes with later features
// (languages). Each has the least body that keeps its callers whole.
#include "shell/MForm.h"

#include "annotate/PrintPanel.h"

void MForm::PrintPanelGetImage() { ctlPrint1->GetImage(); }
void MForm::LangLoadFile(const QString&) {}
