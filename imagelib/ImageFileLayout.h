// Where things are in an image file and how big a slot's pieces are.
//
// An image file is a header followed by the pixel block, which ends the
// file: 256 x 256 or 512 x 512 unsigned 16-bit values, most significant
// byte first, rows top to bottom. Readers take the block from the end of
// the file and never rely on the header's length.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessal {

constexpr int kSlotCount = 10;

constexpr int kSmallMatrix = 256;
constexpr int kLargeMatrix = 512;
// A file of at least this many bytes holds a 512 x 512 image.
constexpr long long kLargeMatrixFileSize = 160000;

constexpr size_t BlockBytes(int matrix) { return static_cast<size_t>(matrix) * static_cast<size_t>(matrix) * 2; }
constexpr size_t RgbBytes(int matrix) { return static_cast<size_t>(matrix) * static_cast<size_t>(matrix) * 3; }

// Every slot's buffer has room for the larger block whatever it holds, so
// loading an image of either size never allocates after the first time.
constexpr size_t kSlotBufferBytes = BlockBytes(kLargeMatrix) + 100;

// Header text rows: 25 cells of 40 bytes per slot, of which a load fills
// the first 30, so every cell stays zero-terminated.
constexpr int kTextRows = 25;
constexpr int kTextCellBytes = 40;
constexpr int kTextReadBytes = 30;

// Byte offset of each header text row; rows 20 to 24 have no field of their
// own and read the first bytes of the file.
constexpr int TextOffsets[kTextRows] = {6058, 5504, 5517, 5571, 5559, 5541, 5938, 5706, 5730,
                                        5742, 5577, 5589, 5682, 5802, 5790, 5838, 5694, 5814,
                                        5529, 5950, 0,    0,    0,    0,    0};

// Header fields the viewer reads besides the text rows.
constexpr int kSecondOrientationOffset = 5826;
constexpr int kPatientNameOffset = 768;
constexpr int kPatientNumberOffset = 795;

// Value of pixel index in a block: most significant byte first.
inline uint16_t PixelValue(const uint8_t* pixels, size_t index) {
    return static_cast<uint16_t>(pixels[2 * index] << 8 | pixels[2 * index + 1]);
}

// Length of the header of the image files this library writes.
constexpr size_t kWrittenHeaderBytes = 6144;

}  // namespace tessal
