// The screen-wide mouse pointer: one pointer over every window of the
// program, set by a long operation and by its end. It is one override
// cursor of the application that this module owns: setting it again
// changes that override instead of stacking another one.
#pragma once

namespace ScreenPointer {

enum class Pointer {
    Default,    // each widget shows its own pointer again
    Arrow,      // the arrow everywhere
    Hourglass,  // the busy pointer everywhere
};

void Set(Pointer pointer);
Pointer Current();

}  // namespace ScreenPointer
