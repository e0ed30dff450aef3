#include "shell/Presets.h"

#include "platform/Numbers.h"

namespace Presets {

Values ForSlot(int slot, int16_t defOfset, int16_t defScala, int32_t maxPixel) {
    if (defScala >= 0) return {static_cast<float>(defOfset), static_cast<float>(defScala)};
    // The product is an integer; the division is a floating-point one,
    // rounded down.
    const double s = Numbers::Floor(static_cast<double>(maxPixel * 10) / 400.0);
    return {static_cast<float>(s * (3.5 * slot - 2)), static_cast<float>(s)};
}

Stored FromWindow(float dispOffset, float dispScale) {
    return {Numbers::RoundToInt16(dispOffset), Numbers::RoundToInt16(dispScale)};
}

}  // namespace Presets
