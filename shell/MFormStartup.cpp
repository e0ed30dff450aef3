// Start-up, settings and shutdown of the main window.
#include "shell/MForm.h"

#include <QTimer>

void MForm::Form_Load() {
    setGeometry(0, 0, 800, 600);
    LoadState = 0;
}

void MForm::Form_Resize() {}

void MForm::Form_QueryUnload() {}

void MForm::Timer2_Timer() { Timer2->stop(); }

void MForm::Timer3_Timer() { Timer3->stop(); }

void MForm::cmdNovi_Click(int) {}
