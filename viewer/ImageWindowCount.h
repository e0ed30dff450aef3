// How many image windows the main window has (the 2 x 2 grid). Every
// per-window array and every loop over the windows is sized by this one
// number, so the windows' controls, records and shape lists stay in step.
#pragma once

constexpr int kImageWindows = 4;
