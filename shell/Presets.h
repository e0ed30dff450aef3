// The five brightness and contrast presets: what a slot gives an image, and
// what a window's values become when they are stored in a slot. Plain C++.
//
// A slot whose divisor (DefScala) is 0 or more is used as stored; a negative
// divisor makes the slot automatic: the image's default divisor S (its
// largest pixel value, taken as unsigned, times 10 / 400, rounded down) and
// the offset S x (3.5 x slot - 2), so -2 S, 1.5 S, 5 S, 8.5 S and 12 S for
// slots 0 to 4. An automatic offset keeps its fraction (37.5); it is rounded
// only when it is handed to the library.
#pragma once

#include <cstdint>

namespace Presets {

constexpr int kSlots = 5;

struct Values {
    float DispOffset = 0;
    float DispScale = 0;
};

// The brightness and contrast slot (0 to 4) gives an image whose largest
// pixel value is maxPixel (as unsigned, 0 to 65535).
Values ForSlot(int slot, int16_t defOfset, int16_t defScala, int32_t maxPixel);

// A window's offset and divisor as a slot stores them: each to the nearest
// integer, halves to even, saturated to 16 bits (a divisor above 32767 is
// stored as 32767); a value that is not a number is stored as 0.
struct Stored {
    int16_t DefOfset = 0;
    int16_t DefScala = 0;
};
Stored FromWindow(float dispOffset, float dispScale);

// A slot made automatic again.
constexpr Stored kAutomatic{0, -1};

}  // namespace Presets
