#include "annotate/SidePanels.h"

ctlNotes::ctlNotes(QWidget* parent) : QWidget(parent) {}

void ctlNotes::Init() {}

void ctlNotes::SaveNotes() {}
