#include "annotate/AnnotateState.h"

int16_t MType = 0;

void ResetAnnotateState() { MType = 0; }
