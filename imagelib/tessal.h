// The exported interface of the image-file library tessal.
//
// Ten image slots (0 to 9), each loaded from one image file; a slot renders
// into a caller-owned 24-bit gray buffer. Every integer argument and result
// is a 16-bit signed value; failures are reported as -1.
#ifndef TESSAL_H
#define TESSAL_H

#include <stdint.h>

#if defined(TESSAL_BUILDING)
#define TESSAL_API __attribute__((visibility("default")))
#else
#define TESSAL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

TESSAL_API int16_t LoadIMAFile(int16_t slot, const char *path);
TESSAL_API int16_t GetMAX(int16_t slot);
TESSAL_API int16_t GetMIN(int16_t slot);
TESSAL_API int16_t GetText(int16_t slot, int16_t row, char *buffer);
TESSAL_API int16_t CloseAllIMA(void);
TESSAL_API int16_t DispIMA(int16_t slot, uint8_t *out, int16_t offset, int16_t divisor,
                           int16_t r, int16_t g, int16_t b);
TESSAL_API int16_t DispIMA512(int16_t slot, uint8_t *out, int16_t offset, int16_t divisor,
                              int16_t r, int16_t g, int16_t b);
TESSAL_API int16_t SubIMA(int16_t slotA, int16_t slotB, uint8_t *out, int16_t offset,
                          int16_t divisor, int16_t r, int16_t g, int16_t b);
TESSAL_API int16_t SubIMA512(int16_t slotA, int16_t slotB, uint8_t *out, int16_t offset,
                             int16_t divisor, int16_t r, int16_t g, int16_t b);
TESSAL_API int16_t SaveBMP(int16_t slot, int16_t offset, int16_t divisor, int16_t n,
                           const char *path);
TESSAL_API int16_t SaveIMA(int16_t ignored, const uint8_t *data, int16_t n, const char *path);

#ifdef __cplusplus
}
#endif

#endif
