// Mouse input on the image windows and on the brightness/contrast pad.
#include "shell/MForm.h"

void MForm::Slika_MouseDown(int, int, int, double, double) {}
void MForm::Slika_MouseMove(int, int, int, double, double) {}
void MForm::Slika_MouseUp(int, int, int, double, double) {}
void MForm::Slika_DblClick(int) {}
void MForm::Slika_GotFocus(int) {}
void MForm::picC_MouseDown(int, int, double, double) {}
void MForm::picC_MouseMove(int, int, double, double) {}
void MForm::picC_MouseUp(int, int, double, double) {}
void MForm::MovePicC(double, double) {}
void MForm::Picture1_Click() {}
void MForm::CenterLabel(QLabel*, int, double, double, double, double) {}
