// Gives the memory a closed window freed back to the system. The C
// library keeps freed blocks for later use, so without this a closed window's
// pictures and buffers would stay counted against the program for the rest
// of the run.
#pragma once

namespace FreedMemory {

// Asks the C library to return its free memory now (where it can).
void ReturnNow();

// The same once the event loop runs again: called from a window's
// destructor, it runs after the window and its children are gone. Several
// calls before then return the memory once.
void ReturnSoon();

}  // namespace FreedMemory
