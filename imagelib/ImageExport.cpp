#include "ImageExport.h"

#include "GrayMapping.h"
#include "ImageFileIo.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tessal {
namespace {

// ---- BMP ----

constexpr size_t kBmpHeaderBytes = 54;
using BmpHeader = std::array<uint8_t, kBmpHeaderBytes>;

constexpr void PutLittleEndian(BmpHeader& header, size_t offset, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// File header and info header of an uncompressed 24-bit bottom-up bitmap.
constexpr BmpHeader MakeBmpHeader(int matrix) {
    const auto imageBytes = static_cast<uint32_t>(RgbBytes(matrix));
    BmpHeader header{};
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian(header, 2, kBmpHeaderBytes + imageBytes, 4);  // file size
    PutLittleEndian(header, 10, kBmpHeaderBytes, 4);              // offset of the pixels
    PutLittleEndian(header, 14, 40, 4);                           // size of the info header
    PutLittleEndian(header, 18, static_cast<uint32_t>(matrix), 4);
    PutLittleEndian(header, 22, static_cast<uint32_t>(matrix), 4);  // positive: bottom row first
    PutLittleEndian(header, 26, 1, 2);                              // planes
    PutLittleEndian(header, 28, 24, 2);                             // bits per pixel
    PutLittleEndian(header, 34, imageBytes, 4);
    PutLittleEndian(header, 38, 11811, 4);  // pixels per metre, both ways
    PutLittleEndian(header, 42, 11811, 4);
    return header;
}

constexpr BmpHeader kBmpHeader256 = MakeBmpHeader(kSmallMatrix);
constexpr BmpHeader kBmpHeader512 = MakeBmpHeader(kLargeMatrix);

// ---- image file header ----

using ImageHeader = std::array<uint8_t, kWrittenHeaderBytes>;

constexpr void PutText(ImageHeader& header, size_t offset, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) header[offset + i] = static_cast<uint8_t>(text[i]);
}

// The header of a plain test image: the texts in their usual form at their
// offsets, zero bytes everywhere else (so the slice centre reads 0, 0, 0).
constexpr ImageHeader MakeImageHeader(int matrix) {
    ImageHeader header{};
    PutText(header, kPatientNameOffset, "TEST PATTERN");
    PutText(header, kPatientNumberOffset, "0001");
    constexpr std::string_view rowTexts[20] = {
        "TEST PATTERN", "0001",        "O 00Y",       "12:00",       "01-JAN-2000", "IMAGE 1",     "STUDY 1",
        "se2d     90",  "TR    500.0", "TE   15.0/1", "TA    01:00", "AC        1", "TS100",       "SP      0.0",
        "SL      5.0",  "FoV 250*250", "",            "Tra        ", "H-SP",        "     ",
    };
    for (int row = 0; row < 20; ++row) PutText(header, static_cast<size_t>(TextOffsets[row]), rowTexts[row]);
    PutText(header, static_cast<size_t>(TextOffsets[16]), matrix == kLargeMatrix ? " 512 *512  " : " 256 *256  ");
    PutText(header, kSecondOrientationOffset, "Tra        ");
    return header;
}

constexpr ImageHeader kImageHeader256 = MakeImageHeader(kSmallMatrix);
constexpr ImageHeader kImageHeader512 = MakeImageHeader(kLargeMatrix);

// Rows are written in batches from a stack buffer.
constexpr int kRowsPerWrite = 16;

// Stored value of a 24-bit pixel: a weighted sum of its bytes in tenths,
// scaled by 16, so a gray x becomes 160 * (x div 10), at most 4000.
uint16_t StoredValue(const uint8_t* rgb) {
    return static_cast<uint16_t>(((rgb[1] / 10) * 6 + (rgb[0] / 10) * 3 + rgb[2] / 10) * 16);
}

// Creates the file and writes the header into it; when the file cannot be
// created, reports it and returns an invalid handle.
template <size_t HeaderBytes>
FileHandle CreateWithHeader(const char* path, const std::array<uint8_t, HeaderBytes>& header) {
    FileHandle file = CreateForWriting(path);
    if (!file) {
        ReportMissingFile();
        return file;
    }
    WriteAll(file, header.data(), header.size());
    return file;
}

}  // namespace

int16_t SaveSlotAsBmp(const ImageSlot& slot, int16_t offset, int16_t divisor, int16_t matrixArgument,
                      const char* path) {
    const int matrix = MatrixFromArgument(matrixArgument);
    const FileHandle file = CreateWithHeader(path, matrix == kLargeMatrix ? kBmpHeader512 : kBmpHeader256);
    if (!file) return -1;

    // Rows need no fill bytes: 768 and 1536 are multiples of 4.
    const size_t rowPixels = static_cast<size_t>(matrix);
    const size_t rowBytes = rowPixels * 3;
    const KernelLevel level = BestKernelLevel();
    uint8_t batch[kRowsPerWrite * kLargeMatrix * 3];
    for (int row = matrix - 1; row >= 0;) {
        size_t filled = 0;
        for (int i = 0; i < kRowsPerWrite && row >= 0; ++i, --row, filled += rowBytes) {
            RenderGray(level, slot.SlotPixels + static_cast<size_t>(row) * rowPixels * 2, rowPixels,
                       batch + filled, offset, divisor);
        }
        WriteAll(file, batch, filled);
    }
    return 0;
}

int16_t SaveRgbAsImageFile(const uint8_t* rgb, int16_t matrixArgument, const char* path) {
    const int matrix = MatrixFromArgument(matrixArgument);
    const FileHandle file = CreateWithHeader(path, matrix == kLargeMatrix ? kImageHeader512 : kImageHeader256);
    if (!file) return -1;

    const size_t pixels = static_cast<size_t>(matrix) * static_cast<size_t>(matrix);
    constexpr size_t kBatchPixels = static_cast<size_t>(kRowsPerWrite) * kLargeMatrix;
    uint8_t batch[kBatchPixels * 2];
    for (size_t first = 0; first < pixels; first += kBatchPixels) {
        const size_t count = std::min(kBatchPixels, pixels - first);
        for (size_t i = 0; i < count; ++i) {
            const uint16_t value = StoredValue(rgb + 3 * (first + i));
            batch[2 * i] = static_cast<uint8_t>(value >> 8);
            batch[2 * i + 1] = static_cast<uint8_t>(value & 0xFF);
        }
        WriteAll(file, batch, count * 2);
    }
    return 0;
}

}  // namespace tessal
