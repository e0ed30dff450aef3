// Stepping through images, studies and patients; the study list; the wheel.
#include "shell/MForm.h"

void MForm::CF1_Click(int16_t) {}
void MForm::ListView_ItemClick(QTreeWidgetItem*) {}
void MForm::ListView_Click() {}
void MForm::ListView_MouseMove() {}
void MForm::MouseWheel1_WheelScroll(QWidget*, int, int) {}
void MForm::PopuniSve() {}
