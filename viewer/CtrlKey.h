// Whether the Ctrl key is held right now (not whether it was pressed at
// some point since the last question).
#pragma once

bool IsCtrlDown();
