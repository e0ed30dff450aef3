#include "shell/ProgramState.h"

#include "annotate/AnnotateState.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

void ResetProgramState() {
    ResetViewerState();
    ResetScanState();
    ImaInit::ResetProbeState();
    ResetShellState();
    ResetAnnotateState();
    SetProgramCommandLine(QString());
}
