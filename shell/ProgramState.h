// The one reset point of the program's global state.
#pragma once

// Gives every module's global state the values of a fresh start, before
// Form_Load: the viewer's window records and flags, the last folder scan
// and study probe, the shell's options and paths, the drawing tool, the
// print panel and the command line.
// Tests start each main window from here (tests/support/MainWindowFixture.h).
//
// A module that adds global state adds its Reset*State() here, and the
// main-window test fixture then starts from it too.
void ResetProgramState();
