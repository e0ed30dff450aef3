#include "ImageSlots.h"

#include "ImageFileIo.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tessal {
namespace {

// Plain static data: constant-initialized, and nothing is released when the
// library itself is unloaded.
ImageSlot Slots[kSlotCount];

size_t CurrentPixelCount(const ImageSlot& slot) {
    return static_cast<size_t>(slot.SlotMatrix) * static_cast<size_t>(slot.SlotMatrix);
}

}  // namespace

ImageSlot* SlotAt(int slot) {
    return slot >= 0 && slot < kSlotCount ? &Slots[slot] : nullptr;
}

int16_t LoadImageFile(ImageSlot& slot, const char* path) {
    const FileHandle file = OpenForReading(path);
    if (!file) {
        ReportMissingFile();
        return -1;
    }
    if (slot.IsEmpty()) {
        // Zeroed, so a 512 rendering of a 256 image never reads
        // indeterminate bytes beyond the loaded block.
        slot.SlotPixels = new (std::nothrow) uint8_t[kSlotBufferBytes]();
        if (slot.IsEmpty()) return -1;
    }

    // A field that reaches past the end of the file gets the bytes before
    // the end; the rest of its cell keeps what it held.
    for (int row = 0; row < kTextRows; ++row) {
        ReadAt(file, TextOffsets[row], slot.SlotText[row], kTextReadBytes);
    }

    const long long size = FileSize(file);
    const int matrix = size >= kLargeMatrixFileSize ? kLargeMatrix : kSmallMatrix;
    const size_t blockBytes = BlockBytes(matrix);
    // A file shorter than its block cannot be positioned before its start:
    // the block is read from the first byte, and what the file lacks is 0
    // rather than an older image's pixels.
    const long long blockStart = std::max(0LL, size - static_cast<long long>(blockBytes));
    const size_t got = ReadAt(file, blockStart, slot.SlotPixels, blockBytes);
    std::memset(slot.SlotPixels + got, 0, blockBytes - got);

    slot.SlotMatrix = static_cast<int16_t>(matrix);
    return static_cast<int16_t>(matrix);
}

uint16_t LargestPixel(const ImageSlot& slot) {
    if (slot.SlotMatrix == 0) return 0;
    const size_t count = CurrentPixelCount(slot);
    uint16_t largest = 0;
    for (size_t i = 0; i < count; ++i) largest = std::max(largest, PixelValue(slot.SlotPixels, i));
    return largest;
}

uint16_t SmallestNonZeroPixel(const ImageSlot& slot) {
    if (slot.SlotMatrix == 0) return 65535;
    const size_t count = CurrentPixelCount(slot);
    // Subtracting one wraps 0 round to 65535, so the smallest value less one
    // passes over the zeros without a branch (and the loop vectorizes).
    uint16_t smallestLessOne = 65535;
    for (size_t i = 0; i < count; ++i) {
        smallestLessOne = std::min(smallestLessOne, static_cast<uint16_t>(PixelValue(slot.SlotPixels, i) - 1));
    }
    return smallestLessOne == 65535 ? uint16_t{65535} : static_cast<uint16_t>(smallestLessOne + 1);
}

void FormatText(const ImageSlot& slot, int row, char* buffer) {
    const char* cell = slot.SlotText[row];
    const size_t length = strnlen(cell, kTextCellBytes);
    std::memcpy(buffer, cell, length);
    std::memcpy(buffer + length, "###", 4);
}

void ReleaseAllSlots() {
    for (ImageSlot& slot : Slots) {
        delete[] slot.SlotPixels;
        slot.SlotPixels = nullptr;
        slot.SlotMatrix = 0;
    }
}

}  // namespace tessal
