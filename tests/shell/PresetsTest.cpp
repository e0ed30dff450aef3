// Brightness and contrast presets: automatic and stored slots, and what a
// window's values become when stored.
#include "shell/Presets.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

TEST(Presets, AutomaticSlotsFollowTheImagesLargestPixelValue) {
    struct Case {
        int32_t maxPixel;
        float scale;
        std::array<float, 5> offsets;
    };
    const Case cases[] = {
        {1000, 25, {-50, 37.5f, 125, 212.5f, 300}},  // fractions kept
        {4095, 102, {-204, 153, 510, 867, 1224}},
        {39, 0, {0, 0, 0, 0, 0}},                    // a divisor of 0 is handed on as it is
        {65535, 1638, {-3276, 2457, 8190, 13923, 19656}},  // above 32767: taken as unsigned
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < Presets::kSlots; ++slot) {
            SCOPED_TRACE(testing::Message() << "MaxPixel " << c.maxPixel << " slot " << slot);
            // With a stored scale of -1 the slot takes the automatic values; the cases fit scale =
            // maxPixel / 40 in whole numbers and offset = scale × (3.5 × slot − 2), e.g. 4095
            // gives 102 and, for slot 2, 102 × 5 = 510.
            const Presets::Values values = Presets::ForSlot(slot, 0, -1, c.maxPixel);
            EXPECT_EQ(values.DispScale, c.scale);
            EXPECT_EQ(values.DispOffset, c.offsets[slot]);
        }
    }
}

TEST(Presets, AStoredSlotIsUsedAsStoredAlsoWithDivisorZero) {
    const Presets::Values stored = Presets::ForSlot(2, -5, 60, 4095);
    EXPECT_EQ(stored.DispOffset, -5);
    EXPECT_EQ(stored.DispScale, 60);
    // A stored scale of 0 still counts as stored, unlike -1.
    const Presets::Values zero = Presets::ForSlot(0, 7, 0, 4095);
    EXPECT_EQ(zero.DispOffset, 7);
    EXPECT_EQ(zero.DispScale, 0);
}

TEST(Presets, StoringRoundsHalvesToEvenAndClampsTo16Bits) {
    struct Case {
        float offset, scale;
        int16_t storedOffset, storedScale;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Half-way values go to the even neighbour (2.5 → 2, 3.5 → 4, 41.5 → 42), values beyond int16
    // clamp to -32768 or 32767, and NaN becomes 0.
    const Case cases[] = {
        {2.5f, 40.5f, 2, 40},         {3.5f, 41.5f, 4, 42},       {-2.5f, 0.4f, -2, 0},
        {-40000, 40000, -32768, 32767}, {nan, 100000, 0, 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << ", " << c.scale);
        // The field names are those of the stored record and are checked as they are spelled.
        const Presets::Stored stored = Presets::FromWindow(c.offset, c.scale);
        EXPECT_EQ(stored.DefOfset, c.storedOffset);
        EXPECT_EQ(stored.DefScala, c.storedScale);
    }
}

}  // namespace
