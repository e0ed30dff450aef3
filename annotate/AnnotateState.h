// Global drawing state of the measuring and annotation tools.
#pragma once

#include <cstdint>

// Current right-drag tool: 0 line, 1 circle, 2 text, 3 freehand, 4 arrow.
extern int16_t MType;

void ResetAnnotateState();
