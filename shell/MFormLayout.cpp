// Layout of the main window: image grid, workspace panel, side tabs.
#include "shell/MForm.h"

void MForm::ResizeAll() {}

void MForm::LeftWorkspace() {}

void MForm::ResizeListView() {}

void MForm::TabStrip1_Click() {}

void MForm::cmdTabsHide_Click() {}
