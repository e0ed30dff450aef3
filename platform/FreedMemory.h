// Gives the memory a closed window freed back to the system. The C
// library keeps freed blocks for later use, so without this a closed window's
// pictures and buffers would stay counted against the program for the rest
// of the run.
#pragma once

namespace FreedMemory {

// Makes the threads started from now on allocate from the program's main
// heap, the one ReturnNow can give back whole. The C library gives each new
// thread a heap of its own and never returns the free block at its end, so
// a window that works on helper threads (the quick guide renders its
// pictures on several) would leave megabytes behind after it closed. Called
// first thing in main, before Qt starts its own threads.
void KeepOneHeap();

// Asks the C library to return its free memory now (where it can).
void ReturnNow();

// The same once the event loop runs again: called from a window's
// destructor, it runs after the window and its children are gone. Several
// calls before then return the memory once.
void ReturnSoon();

}  // namespace FreedMemory
