// The image library on a file of any bytes: loading it into a slot, its
// header text rows, its largest and smallest pixel, and rendering it alone
// and as the difference with a second image, in both matrix sizes.
#include "imagelib/tessal.h"
#include "tests/fuzz/FuzzScratch.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr int16_t kFuzzedSlot = 0;
constexpr int16_t kOtherSlot = 1;
constexpr int kTextRows = 25;
constexpr size_t kTextBuffer = 64;  // the interface asks for at least 34 bytes

// A header of zero bytes, loaded before each input: a load that reaches past
// the end of a short file keeps what the slot's texts held, so every input
// starts from the same texts and a finding replays alone.
std::string ResetFile() {
    static const std::string path = [] {
        const auto file = fuzz::ScratchFolder::Path() / "reset.ima";
        const std::vector<uint8_t> zeros(6144, 0);
        if (!fuzz::WriteFile(file, zeros.data(), zeros.size())) fuzz::Fail("cannot write the reset file");
        return file.string();
    }();
    return path;
}

// A second image for the difference: a ramp, loaded once.
void LoadOtherImage() {
    static const bool loaded = [] {
        std::vector<uint8_t> bytes(6144 + 256 * 256 * 2, 0);
        for (size_t i = 6144; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7);
        const auto file = fuzz::ScratchFolder::Path() / "other.ima";
        return fuzz::WriteFile(file, bytes.data(), bytes.size()) && LoadIMAFile(kOtherSlot, file.c_str()) == 256;
    }();
    if (!loaded) fuzz::Fail("cannot load the second image");
}

void CheckTexts() {
    for (int16_t row = -1; row <= kTextRows; ++row) {
        std::array<char, kTextBuffer> buffer;
        buffer.fill('\x7f');
        const int16_t result = GetText(kFuzzedSlot, row, buffer.data());
        if (row < 0 || row >= kTextRows) {
            fuzz::Check(result == -1 && buffer[0] == '\x7f', "a row outside 0 to 24 is refused untouched");
            continue;
        }
        fuzz::Check(result == 0, "a row of a filled slot is given");
        const size_t length = strnlen(buffer.data(), buffer.size());
        fuzz::Check(length >= 3 && length <= 33, "a text row is at most 30 bytes and \"###\"");
        fuzz::Check(std::memcmp(buffer.data() + length - 3, "###", 3) == 0, "a text row ends in \"###\"");
    }
}

// Rendered pixels are gray: three equal bytes. A sample of pixels spread
// over the image and its last one (the exact values are the rendering
// tests' business; a full pass here would slow every run).
void CheckGray(const std::vector<uint8_t>& rgb) {
    const size_t pixels = rgb.size() / 3;
    const auto gray = [&](size_t p) { return rgb[3 * p] == rgb[3 * p + 1] && rgb[3 * p] == rgb[3 * p + 2]; };
    for (size_t p = 0; p < pixels; p += 61) {
        if (!gray(p)) fuzz::Fail("a rendered pixel is not gray");
    }
    if (!gray(pixels - 1)) fuzz::Fail("the last rendered pixel is not gray");
}

void Render(int16_t offset, int16_t divisor) {
    // Kept between runs: only their allocation would otherwise be measured.
    static std::vector<uint8_t> small(256 * 256 * 3);
    static std::vector<uint8_t> large(512 * 512 * 3);
    fuzz::Check(DispIMA(kFuzzedSlot, small.data(), offset, divisor, 100, 100, 100) == kFuzzedSlot, "DispIMA");
    CheckGray(small);
    fuzz::Check(DispIMA512(kFuzzedSlot, large.data(), offset, divisor, 100, 100, 100) == kFuzzedSlot,
                "DispIMA512");
    CheckGray(large);
    fuzz::Check(SubIMA(kFuzzedSlot, kOtherSlot, small.data(), offset, divisor, 0, 0, 0) == kFuzzedSlot, "SubIMA");
    CheckGray(small);
    fuzz::Check(SubIMA512(kOtherSlot, kFuzzedSlot, large.data(), offset, divisor, 0, 0, 0) == kOtherSlot,
                "SubIMA512");
    CheckGray(large);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LoadOtherImage();
    const auto file = fuzz::ScratchFolder::Path() / "input.ima";
    if (!fuzz::WriteFile(file, data, size)) fuzz::Fail("cannot write the input");

    if (LoadIMAFile(kFuzzedSlot, ResetFile().c_str()) != 256) fuzz::Fail("cannot load the reset file");
    const int16_t matrix = LoadIMAFile(kFuzzedSlot, file.c_str());
    fuzz::Check(matrix == (size >= 160000 ? 512 : 256), "the matrix follows the file size");

    CheckTexts();
    const uint16_t largest = static_cast<uint16_t>(GetMAX(kFuzzedSlot));
    const uint16_t smallest = static_cast<uint16_t>(GetMIN(kFuzzedSlot));
    fuzz::Check(smallest == 65535 || (smallest > 0 && smallest <= largest), "smallest non-zero <= largest");

    // The brightness and contrast come from the first bytes of the file,
    // so the fuzzer reaches every mapping, 0 and negative divisors included.
    int16_t offset = 0;
    int16_t divisor = 1;
    if (size >= 4) {
        offset = static_cast<int16_t>(data[0] << 8 | data[1]);
        divisor = static_cast<int16_t>(data[2] << 8 | data[3]);
    }
    Render(offset, divisor);
    return 0;
}
