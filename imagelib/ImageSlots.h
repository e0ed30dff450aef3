// The library's ten image slots: each keeps the pixels, matrix size and
// header texts of the last image file loaded into it.
#pragma once

#include "ImageFileLayout.h"

#include <cstddef>
#include <cstdint>

namespace tessal {

struct ImageSlot {
    // kSlotBufferBytes from the slot's first load on, reused by every later
    // load and released only by ReleaseAllSlots; none while the slot is empty.
    uint8_t* SlotPixels = nullptr;
    // 0 until the first complete load, then the last file's matrix size.
    int16_t SlotMatrix = 0;
    char SlotText[kTextRows][kTextCellBytes] = {};

    bool IsEmpty() const { return SlotPixels == nullptr; }
};

// The slot with this number, or nullptr outside 0 to 9.
ImageSlot* SlotAt(int slot);

// Reads the image file into the slot; returns the matrix size (256 or 512),
// or -1 when the file cannot be opened (the slot is untouched) or the slot's
// buffer cannot be allocated (the slot stays empty).
int16_t LoadImageFile(ImageSlot& slot, const char* path);

// Largest pixel value of the slot's current image; 0 before the first load.
uint16_t LargestPixel(const ImageSlot& slot);

// Smallest pixel value other than 0 of the slot's current image; 65535
// before the first load or when every pixel is 0.
uint16_t SmallestNonZeroPixel(const ImageSlot& slot);

// Writes the row's text, "###" and a zero byte into buffer (at least 34
// bytes). The row must be 0 to 24.
void FormatText(const ImageSlot& slot, int row, char* buffer);

// Returns every slot to empty. The header texts stay.
void ReleaseAllSlots();

}  // namespace tessal
