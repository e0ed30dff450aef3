/*
 * Builds an image file in memory from an ImageFileSpec and writes it. MakeImageFile first fills a
 * full-size header with texts, patient fields and slice-centre doubles. It then cuts the header to
 * the size left over by totalSize and appends the big-endian pixel block. Raw bytes go on last, so
 * a test can overwrite any field.
 */
#include "samples/ImageFileWriter.h"

#include "viewer/ImageFileFields.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace samples {

void PutBigEndianDouble(std::vector<uint8_t>& bytes, size_t offset, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (bytes.size() < offset + 8) bytes.resize(offset + 8, 0);
    // Byte i takes bits 63-8i down to 56-8i, so the sign and exponent byte comes first.
    for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
}

namespace {

void PutText(std::vector<uint8_t>& bytes, size_t offset, const std::string& text, bool terminate) {
    // Bytes past the buffer's end are dropped, and the zero terminator is written only when it
    // still fits.
    for (size_t i = 0; i < text.size() && offset + i < bytes.size(); ++i) bytes[offset + i] = static_cast<uint8_t>(text[i]);
    if (terminate && offset + text.size() < bytes.size()) bytes[offset + text.size()] = 0;
}

}  // namespace

std::vector<uint8_t> MakeImageFile(const ImageFileSpec& spec) {
    using namespace ImageFileFields;
    // Any matrix other than 512 is treated as 256.
    const int n = spec.matrix == 512 ? 512 : 256;
    const size_t blockBytes = static_cast<size_t>(n) * n * 2;
    const size_t total = spec.totalSize ? spec.totalSize : kWrittenHeaderSize + blockBytes;

    // Build a full header + block first, then cut it to the requested size
    // keeping the block at the end.
    const size_t headerBytes = total > blockBytes ? total - blockBytes : 0;
    // The header starts at no less than the written size so every fixed offset fits; the resize
    // below then drops fields beyond the requested header size.
    std::vector<uint8_t> header(std::max<size_t>(headerBytes, kWrittenHeaderSize), 0);
    for (const auto& [row, text] : spec.texts) {
        if (row >= 0 && row < kHeaderTextCount) PutText(header, kHeaderTextOffsets[row], text, !spec.unterminated);
    }
    if (spec.patientName) PutText(header, kPatientNameOffset, *spec.patientName, true);
    if (spec.patientNumber) PutText(header, kPatientNumberOffset, *spec.patientNumber, true);
    if (spec.posX) PutBigEndianDouble(header, kPosXOffset, *spec.posX);
    if (spec.posY) PutBigEndianDouble(header, kPosYOffset, *spec.posY);
    if (spec.posZ) PutBigEndianDouble(header, kPosZOffset, *spec.posZ);
    header.resize(headerBytes);

    std::vector<uint8_t> block(blockBytes);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const uint16_t v = spec.pixel ? spec.pixel(x, y) : static_cast<uint16_t>((x + y * n) % 4096);
            const size_t i = (static_cast<size_t>(y) * n + x) * 2;
            block[i] = static_cast<uint8_t>(v >> 8);
            block[i + 1] = static_cast<uint8_t>(v & 0xFF);
        }
    }

    std::vector<uint8_t> file = header;
    // When total is smaller than the block, only its last total bytes are kept, so the file still
    // ends with the block's end.
    if (total >= blockBytes) file.insert(file.end(), block.begin(), block.end());
    else file.insert(file.end(), block.end() - static_cast<std::ptrdiff_t>(total), block.end());

    for (const auto& [offset, raw] : spec.rawBytes) {
        // Raw bytes at or past the file's end are dropped.
        for (size_t i = 0; i < raw.size() && offset + i < file.size(); ++i) file[offset + i] = raw[i];
    }
    return file;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Returns false when the file cannot be opened or the write fails.
    return static_cast<bool>(out);
}

bool WriteImageFile(const std::string& path, const ImageFileSpec& spec) {
    return WriteBytes(path, MakeImageFile(spec));
}

std::string FolderImage::FileName() const {
    return key + "-" + std::to_string(study) + "-" + std::to_string(image) + extension;
}

}  // namespace samples
