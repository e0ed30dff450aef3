// Shared pieces of the image-library tests: a scratch folder, the plain
// mapping formulas the rendering is compared with, and the tables of
// offsets and divisors to compare over.
#pragma once

#include "imagelib/tessal.h"
#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace tessal_test {

// A fresh folder for one test's files, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tessal-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A test that starts and ends with every slot empty and writes its image
// files into a scratch folder.
class TessalTest : public ::testing::Test {
protected:
    void SetUp() override { CloseAllIMA(); }
    void TearDown() override { CloseAllIMA(); }

    std::string Write(const std::string& name, const fixtures::ImageFileSpec& spec) {
        const std::string path = folder_.File(name);
        EXPECT_TRUE(fixtures::WriteImageFile(path, spec));
        return path;
    }

    ScratchFolder folder_;
};

// The gray mapping written out plainly: (P + a) * 10 / c truncated toward
// zero, clamped to 0..255, with a divisor of 0 or below acting as 1.
inline uint8_t ExpectedGray(int pixel, int offset, int divisor) {
    const int c = divisor <= 0 ? 1 : divisor;
    const int q = (pixel + offset) * 10 / c;
    return static_cast<uint8_t>(q < 0 ? 0 : q > 255 ? 255 : q);
}

// d = max(0, (PA - PB) * 10); q = d / c + a * 10, clamped to 0..255.
inline uint8_t ExpectedDifferenceGray(int pixelA, int pixelB, int offset, int divisor) {
    const int c = divisor <= 0 ? 1 : divisor;
    int d = (pixelA - pixelB) * 10;
    if (d < 0) d = 0;
    const int q = d / c + offset * 10;
    return static_cast<uint8_t>(q < 0 ? 0 : q > 255 ? 255 : q);
}

// Offsets and divisors for the full comparisons: the ends of the 16-bit
// range, zero and its neighbours, typical viewer values, and a few pairs
// from a fixed seed.
// Callers copy the pair into plain variables rather than structured bindings,
// which lambdas cannot capture under clang 14.
inline std::vector<std::pair<int16_t, int16_t>> MappingSettings() {
    const int16_t offsets[] = {-32768, -1100, -26, -1, 0, 1, 3, 2048, 32767};
    const int16_t divisors[] = {-32768, -5, -1, 0, 1, 3, 10, 40, 41, 102, 255, 1000, 32767};
    std::vector<std::pair<int16_t, int16_t>> settings;
    for (int16_t offset : offsets) {
        for (int16_t divisor : divisors) settings.emplace_back(offset, divisor);
    }
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anyValue(-32768, 32767);
    std::uniform_int_distribution<int> smallOffset(-300, 300);
    std::uniform_int_distribution<int> usualDivisor(1, 400);
    for (int i = 0; i < 12; ++i) {
        settings.emplace_back(static_cast<int16_t>(anyValue(random)), static_cast<int16_t>(anyValue(random)));
        settings.emplace_back(static_cast<int16_t>(smallOffset(random)), static_cast<int16_t>(usualDivisor(random)));
    }
    return settings;
}

// Big-endian pixel block of the given values.
inline std::vector<uint8_t> BlockOf(const std::vector<uint16_t>& values) {
    std::vector<uint8_t> block(values.size() * 2);
    for (size_t i = 0; i < values.size(); ++i) {
        block[2 * i] = static_cast<uint8_t>(values[i] >> 8);
        block[2 * i + 1] = static_cast<uint8_t>(values[i] & 0xFF);
    }
    return block;
}

// Describes the first output pixel whose three bytes are not all the
// expected gray, or returns an empty text when every pixel matches.
template <typename Expected>
std::string FirstWrongPixel(const uint8_t* out, size_t pixels, Expected expected) {
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t want = expected(i);
        if (out[3 * i] != want || out[3 * i + 1] != want || out[3 * i + 2] != want) {
            return "pixel " + std::to_string(i) + ": got " + std::to_string(out[3 * i]) + "," +
                   std::to_string(out[3 * i + 1]) + "," + std::to_string(out[3 * i + 2]) + " want " +
                   std::to_string(want);
        }
    }
    return {};
}

}  // namespace tessal_test
