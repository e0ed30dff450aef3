// Writes image files: the program's quick guide writes the phantom's slices
// for the image-file library to render, the sample-folder tool writes whole
// patient folders, and the tests and benchmarks write the files they read.
//
// An image file is a header followed by a pixel block that ends the file:
// 256 x 256 or 512 x 512 unsigned 16-bit values, most significant byte
// first, rows top to bottom. The writer places header texts at their
// offsets (viewer/ImageFileFields.h, the program's own table), the patient
// name and number, the three big-endian slice-centre doubles, and the pixel
// block at the end of a file of any total size.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace samples {

struct ImageFileSpec {
    int matrix = 256;  // 256 or 512: size of the pixel block at the end
    // Total file size in bytes; 0 means header (6144) plus the pixel block.
    // A size smaller than the block writes only the block's last bytes.
    size_t totalSize = 0;
    // Header texts by row (0 to 20); each is written followed by a zero byte
    // unless unterminated is set.
    std::map<int, std::string> texts;
    bool unterminated = false;
    std::optional<std::string> patientName;    // at 768, followed by a zero byte
    std::optional<std::string> patientNumber;  // at 795, followed by a zero byte
    std::optional<double> posX, posY, posZ;    // big-endian doubles
    // Raw bytes to place at an offset (written last, overriding the rest).
    std::map<size_t, std::vector<uint8_t>> rawBytes;
    // Pixel value at (x, y); default: a ramp (x + y * matrix) % 4096.
    std::function<uint16_t(int x, int y)> pixel;
};

// The bytes of an image file made from spec.
std::vector<uint8_t> MakeImageFile(const ImageFileSpec& spec);

// Writes MakeImageFile(spec) to path (folders must exist); false on failure.
bool WriteImageFile(const std::string& path, const ImageFileSpec& spec);

// Writes any bytes to a file; false on failure.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Writes the 8 bytes of value at offset, most significant first, growing
// bytes with zeros when it is too short.
void PutBigEndianDouble(std::vector<uint8_t>& bytes, size_t offset, double value);

// A file of a patient folder: key-study-image with the extension.
struct FolderImage {
    std::string key;
    int study = 0;
    int image = 0;
    std::string extension = ".ima";
    ImageFileSpec spec;
    std::string FileName() const;
};

}  // namespace samples
