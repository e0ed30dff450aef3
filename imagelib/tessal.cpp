// The library's exported functions: argument checks and slot lookup, then
// the work in ImageSlots, GrayMapping and ImageExport.
//
// Slot numbers outside 0 to 9, text rows outside 0 to 24 and missing
// (null) buffers give -1 and touch nothing, instead of reaching past the
// slot table or writing through a null pointer.
#include "tessal.h"

#include "GrayMapping.h"
#include "ImageExport.h"
#include "ImageSlots.h"

using namespace tessal;

namespace {

// The slot with this number when it holds a pixel buffer, else nullptr.
const ImageSlot* FilledSlotAt(int16_t slot) {
    const ImageSlot* found = SlotAt(slot);
    return found && !found->IsEmpty() ? found : nullptr;
}

size_t PixelCount(int matrix) { return static_cast<size_t>(matrix) * static_cast<size_t>(matrix); }

int16_t RenderSlot(int16_t slot, int matrix, uint8_t* out, int16_t offset, int16_t divisor) {
    const ImageSlot* source = FilledSlotAt(slot);
    if (!source || !out) return -1;
    RenderGray(BestKernelLevel(), source->SlotPixels, PixelCount(matrix), out, offset, divisor);
    return slot;
}

int16_t RenderSlotDifference(int16_t slotA, int16_t slotB, int matrix, uint8_t* out, int16_t offset,
                             int16_t divisor) {
    const ImageSlot* sourceA = FilledSlotAt(slotA);
    const ImageSlot* sourceB = FilledSlotAt(slotB);
    if (!sourceA || !sourceB || !out) return -1;
    RenderDifference(BestKernelLevel(), sourceA->SlotPixels, sourceB->SlotPixels, PixelCount(matrix), out, offset,
                     divisor);
    return slotA;
}

}  // namespace

int16_t LoadIMAFile(int16_t slot, const char* path) {
    ImageSlot* target = SlotAt(slot);
    return target ? LoadImageFile(*target, path) : int16_t{-1};
}

// The unsigned value travels in the signed 16-bit result.
int16_t GetMAX(int16_t slot) {
    const ImageSlot* source = SlotAt(slot);
    return source ? static_cast<int16_t>(LargestPixel(*source)) : int16_t{-1};
}

int16_t GetMIN(int16_t slot) {
    const ImageSlot* source = SlotAt(slot);
    return source ? static_cast<int16_t>(SmallestNonZeroPixel(*source)) : int16_t{-1};
}

int16_t GetText(int16_t slot, int16_t row, char* buffer) {
    const ImageSlot* source = SlotAt(slot);
    if (!source || row < 0 || row >= kTextRows || !buffer) return -1;
    FormatText(*source, row, buffer);
    return 0;
}

int16_t CloseAllIMA(void) {
    ReleaseAllSlots();
    return 0;
}

// r, g and b are accepted and ignored.
int16_t DispIMA(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t, int16_t, int16_t) {
    return RenderSlot(slot, kSmallMatrix, out, offset, divisor);
}

int16_t DispIMA512(int16_t slot, uint8_t* out, int16_t offset, int16_t divisor, int16_t, int16_t, int16_t) {
    return RenderSlot(slot, kLargeMatrix, out, offset, divisor);
}

int16_t SubIMA(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t, int16_t,
               int16_t) {
    return RenderSlotDifference(slotA, slotB, kSmallMatrix, out, offset, divisor);
}

int16_t SubIMA512(int16_t slotA, int16_t slotB, uint8_t* out, int16_t offset, int16_t divisor, int16_t, int16_t,
                  int16_t) {
    return RenderSlotDifference(slotA, slotB, kLargeMatrix, out, offset, divisor);
}

int16_t SaveBMP(int16_t slot, int16_t offset, int16_t divisor, int16_t n, const char* path) {
    const ImageSlot* source = FilledSlotAt(slot);
    return source ? SaveSlotAsBmp(*source, offset, divisor, n, path) : int16_t{-1};
}

int16_t SaveIMA(int16_t, const uint8_t* data, int16_t n, const char* path) {
    return data ? SaveRgbAsImageFile(data, n, path) : int16_t{-1};
}
