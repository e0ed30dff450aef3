/*
 * Restores every module's global state in one pass: viewer, folder scan and probe, shell, drawing,
 * shapes, print panel and texts. Last of all, it sets the command line to an empty string.
 */
#include "shell/ProgramState.h"

#include "annotate/AnnotateState.h"
#include "annotate/PrintLayout.h"
#include "annotate/Shapes.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"
#include "texts/TextCollection.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

void ResetProgramState() {
    ResetViewerState();
    ResetScanState();
    ImaInit::ResetProbeState();
    ResetShellState();
    ResetAnnotateState();
    ResetShapesState();
    ResetPrintPanelState();
    ResetTextsState();
    SetProgramCommandLine(QString());
}
