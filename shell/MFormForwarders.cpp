// The main window's procedures that have a home of their own, under the
// names their callers use on the main window. Their bodies live here, not
// in MForm.h, so that a change to one of those homes rebuilds only its own
// callers.
#include "shell/MForm.h"

#include "annotate/DrawingTools.h"
#include "annotate/Measurements.h"
#include "annotate/PrintLayout.h"
#include "annotate/PrintPanel.h"
#include "annotate/Shapes.h"
#include "annotate/ToolsPanelPreviews.h"
#include "shell/Commands.h"
#include "shell/ShellState.h"

// ---- drawing tools (annotate/DrawingTools) ----------------------------------------

void MForm::CenterLabel(QLabel* label, int index, double x0, double y0, double x, double y) {
    DrawingTools::CenterLabel(*this, label, index, x0, y0, x, y);
}
void MForm::ImageMouseUp(int index, int button, int shift, double x, double y) {
    DrawingTools::ImageMouseUp(*this, index, button, shift, x, y);
}
void MForm::MoveShape(int index, int which, double x0, double y0, double x, double y) {
    DrawingTools::MoveShape(*this, index, which, x0, y0, x, y);
}
void MForm::MoveArrow(int index, double x0, double y0, double x, double y) {
    DrawingTools::MoveArrow(*this, index, x0, y0, x, y);
}
void MForm::txtPP_Change(int index) { DrawingTools::txtPP_Change(*this, index); }
void MForm::txtPP_LostFocus(int index) { DrawingTools::txtPP_LostFocus(*this, index); }
void MForm::CommitOpenText() { DrawingTools::CommitOpenText(*this); }

// ---- shapes and measurement files (annotate/Shapes, annotate/Measurements) --------

void MForm::ClearShape(int16_t index) { Shapes::ClearShape(index); }
void MForm::SaveMeasurement() { Measurements::SaveMeasurement(this); }
void MForm::ReadMeasurementFile(int16_t index) { Measurements::ReadMeasurementFile(*this, index); }

// ---- commands and view options (shell/Commands: modTools) -------------------------

void MForm::ToggleOption(int option, bool applyOnly) { modTools::ToggleOption(*this, option, applyOnly); }
void MForm::ToggleMouseSpeed() { modTools::ToggleMouseSpeed(*this); }
void MForm::ToggleFixedWindow() { modTools::ToggleFixedWindow(*this); }
void MForm::ToggleTextOverlay() { modTools::ToggleTextOverlay(*this); }
void MForm::ToggleLayout() { modTools::ToggleLayout(*this); }
void MForm::DoCommand(int code) { modTools::DoCommand(*this, code); }
void MForm::SavePreset(int slot) { modTools::SavePreset(*this, slot); }
void MForm::ResetPresets() { modTools::ResetPresets(*this); }
void MForm::MFormFormKeyUp(int keyCode, int shift) { modTools::MFormFormKeyUp(*this, keyCode, shift); }
void MForm::DoText() { modTools::DoText(*this); }
void MForm::SetExpertMode() { modTools::SetExpertMode(*this); }

// ---- the tools panel's drawing settings (annotate/ToolsPanelPreviews) -------------

void MForm::ctlTools1_ParamChanged() { ToolsPanelPreviews::ApplyDrawingSettings(*this); }

// ---- printing (annotate/PrintPanel) -----------------------------------------------

// The print panel's snapshots live in this run's private temporary folder;
// only their files are deleted here (the folder itself goes at exit).
void MForm::BrisiImaTmp() { DeletePrintTempFiles(TempFolder); }

void MForm::PrintPanelGetImage() { ctlPrint1->GetImage(); }
