#include "annotate/SidePanels.h"

ctlPrint::ctlPrint(QWidget* parent) : QWidget(parent) {}

void ctlPrint::Init() {}

ctlNotes::ctlNotes(QWidget* parent) : QWidget(parent) {}

void ctlNotes::Init() {}

void ctlNotes::SaveNotes() {}
