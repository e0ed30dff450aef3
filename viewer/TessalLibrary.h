// The program's side of the image-file library: every call into libtessal.so
// goes through here.
//
// The library is looked up by name in the program's own folder at the first
// call of any of these functions; nothing of it is loaded before. When it
// cannot be loaded (missing file, missing function), one line goes to
// standard error and every call returns -1, as for a file that cannot be
// opened.
#pragma once

#include <cstdint>
#include <string>

namespace TessalLibrary {

// The folder searched for libtessal.so; by default the folder of the running
// executable. Changing it drops a loaded library so the next call binds anew
// (tests use it to run without the library).
void SetLibraryFolder(const std::string& folder);
std::string LibraryFolder();

// True when the library is (or can now be) bound.
bool IsAvailable();

// A number that changes whenever what the slot holds may have changed: a
// load into it (whatever its result), closing all slots, binding the
// library anew. Equal stamps mean the slot still holds what it held, so a
// caller that remembers what it loaded can tell it is still there.
uint64_t SlotStamp(int16_t slot);

// How many files the library was asked to load and images to render since
// the program started: the redraw's economy is checked by counting them.
uint64_t LoadCount();
uint64_t RenderCount();

int16_t LoadIMAFile(int16_t slot, const char* path);
int16_t GetMAX(int16_t slot);
int16_t GetMIN(int16_t slot);
int16_t GetText(int16_t slot, int16_t row, char* buffer);
int16_t CloseAllIMA();
int16_t DispIMA(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t r, int16_t g, int16_t b);
int16_t DispIMA512(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t r, int16_t g,
                   int16_t b);
int16_t SubIMA(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t r,
               int16_t g, int16_t b);
int16_t SubIMA512(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t r,
                  int16_t g, int16_t b);
int16_t SaveBMP(int16_t slot, int16_t offset, int16_t divisor, int16_t n, const char* path);
int16_t SaveIMA(int16_t ignored, const uint8_t* data, int16_t n, const char* path);

}  // namespace TessalLibrary
