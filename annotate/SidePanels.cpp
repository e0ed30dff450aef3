#include "annotate/SidePanels.h"

ctlTools::ctlTools(QWidget* parent) : QWidget(parent) {
    Label1 = new QLabel(this);
    ColorLabel = new QLabel(this);
    for (QLabel* label : {Label1, ColorLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->hide();  // shown in expert mode only
    }
}

// The panel's drawing settings are ready: the main window applies them to
// its previews.
void ctlTools::Init() { emit ParamChanged(); }

void ctlTools::ResizeAll() {}

void ctlTools::lblFileNameCaption(const QString& str) { Label1->setText(str); }

void ctlTools::ColorLabelCaption(const QString& txt) { ColorLabel->setText(txt); }

ctlPrint::ctlPrint(QWidget* parent) : QWidget(parent) {}

void ctlPrint::Init() {}

ctlNotes::ctlNotes(QWidget* parent) : QWidget(parent) {}

void ctlNotes::Init() {}

void ctlNotes::SaveNotes() {}
