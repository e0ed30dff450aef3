// Placeholder until the library is written: every function fails.
#include "tessal.h"

int16_t LoadIMAFile(int16_t, const char*) { return -1; }
int16_t GetMAX(int16_t) { return 0; }
int16_t GetMIN(int16_t) { return -1; }
int16_t GetText(int16_t, int16_t, char*) { return -1; }
int16_t CloseAllIMA(void) { return 0; }
int16_t DispIMA(int16_t, uint8_t*, int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t DispIMA512(int16_t, uint8_t*, int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t SubIMA(int16_t, int16_t, uint8_t*, int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t SubIMA512(int16_t, int16_t, uint8_t*, int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t SaveBMP(int16_t, int16_t, int16_t, int16_t, const char*) { return -1; }
int16_t SaveIMA(int16_t, const uint8_t*, int16_t, const char*) { return -1; }
