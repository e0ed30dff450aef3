/*
 * Builds the tools panel's two caption labels, plain text and hidden, whose setters store text
 * that the header's getters read back.
 */
#include "annotate/SidePanels.h"

ctlTools::ctlTools(QWidget* parent) : QWidget(parent) {
    Label1 = new QLabel(this);
    ColorLabel = new QLabel(this);
    for (QLabel* label : {Label1, ColorLabel}) {
        // Plain text keeps a file name that looks like markup from being rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->hide();  // shown in expert mode only
    }
}

void ctlTools::Init() {}

void ctlTools::ResizeAll() {}

void ctlTools::lblFileNameCaption(const QString& str) { Label1->setText(str); }

void ctlTools::ColorLabelCaption(const QString& txt) { ColorLabel->setText(txt); }

ctlPrint::ctlPrint(QWidget* parent) : QWidget(parent) {}

void ctlPrint::Init() {}

void PrintSetup(QWidget*) {}

ctlNotes::ctlNotes(QWidget* parent) : QWidget(parent) {}

void ctlNotes::Init() {}

void ctlNotes::SaveNotes() {}
