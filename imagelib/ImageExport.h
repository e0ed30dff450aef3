// Writing a slot as a BMP file and 24-bit pixels as an image file.
#pragma once

#include "ImageSlots.h"

#include <cstdint>

namespace tessal {

// 512 means 512; any other value means 256.
constexpr int MatrixFromArgument(int16_t matrix) { return matrix == kLargeMatrix ? kLargeMatrix : kSmallMatrix; }

// Writes the slot (which must not be empty) rendered with the gray mapping
// as a 24-bit BMP of the given matrix size. Returns 0, or -1 when the file
// cannot be created.
int16_t SaveSlotAsBmp(const ImageSlot& slot, int16_t offset, int16_t divisor, int16_t matrix, const char* path);

// Writes matrix x matrix pixels of three bytes each as an image file with a
// 6144-byte header. Returns 0, or -1 when the file cannot be created.
int16_t SaveRgbAsImageFile(const uint8_t* rgb, int16_t matrix, const char* path);

}  // namespace tessal
