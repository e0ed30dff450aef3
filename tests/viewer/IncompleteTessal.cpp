// A stand-in library that exports only one of the image library's functions.
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int16_t LoadIMAFile(int16_t, const char*) { return 256; }
