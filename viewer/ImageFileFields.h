// The one table of the image-file header fields the program reads: the
// header texts with the place each is drawn at, the patient name and
// number, and the slice centre. The program's readers, the tests' fixture
// writer and the sample-folder tool all take their places from here. The
// library keeps its own offsets for the texts it reads; a test holds the
// two tables equal row by row.
#pragma once

#include <array>
#include <cstdint>

namespace ImageFileFields {

// One header text: its byte offset in the file (the text ends at the first
// zero byte), and where it is drawn on an image: its display line (1-based)
// and side (0 left, 1 right).
struct HeaderTextField {
    int32_t Offset;
    int16_t Line;
    int16_t Side;
};

constexpr int kHeaderTextCount = 21;

// Header texts 0 to 20. Row 20, the second orientation text, is read by the
// program only; the library reads rows 0 to 19.
constexpr std::array<HeaderTextField, kHeaderTextCount> kHeaderTextFields = {{
    {6058, 1, 0},   // 0 patient name
    {5504, 2, 0},   // 1 patient number
    {5517, 3, 0},   // 2 sex and age
    {5571, 4, 0},   // 3 time
    {5559, 5, 0},   // 4 date
    {5541, 6, 0},   // 5 image
    {5938, 7, 0},   // 6 study
    {5706, 19, 0},  // 7 sequence (the study's description)
    {5730, 20, 0},  // 8 TR
    {5742, 21, 0},  // 9 TE
    {5577, 22, 0},  // 10 TA
    {5589, 23, 0},  // 11 AC
    {5682, 2, 1},   // 12 software
    {5802, 18, 1},  // 13 slice position
    {5790, 19, 1},  // 14 slice thickness
    {5838, 20, 1},  // 15 field of view
    {5694, 21, 1},  // 16 matrix
    {5814, 22, 1},  // 17 orientation
    {5529, 3, 1},   // 18 patient position
    {5950, 17, 0},  // 19 second date
    {5826, 23, 1},  // 20 second orientation
}};

// Names of the header-text rows.
enum HeaderRow : int {
    kRowPatientName = 0, kRowPatientNumber = 1, kRowSexAge = 2, kRowTime = 3, kRowDate = 4,
    kRowImage = 5, kRowStudy = 6, kRowSequence = 7, kRowTR = 8, kRowTE = 9, kRowTA = 10, kRowAC = 11,
    kRowSoftware = 12, kRowSlicePosition = 13, kRowSliceThickness = 14, kRowFieldOfView = 15,
    kRowMatrix = 16, kRowOrientation = 17, kRowPatientPosition = 18, kRowSecondDate = 19,
    kRowOrientation2 = 20,
};

// The offsets alone, in row order.
constexpr std::array<int32_t, kHeaderTextCount> kHeaderTextOffsets = [] {
    std::array<int32_t, kHeaderTextCount> offsets{};
    for (int row = 0; row < kHeaderTextCount; ++row) offsets[row] = kHeaderTextFields[row].Offset;
    return offsets;
}();

// The folder scan's fields: texts of at most so many characters.
constexpr int kPatientNameOffset = 768;
constexpr int kPatientNameChars = 25;
constexpr int kPatientNumberOffset = 795;
constexpr int kPatientNumberChars = 12;

// The slice centre: three big-endian doubles.
constexpr int kPosXOffset = 3768;
constexpr int kPosYOffset = 3776;
constexpr int kPosZOffset = 3784;

// The header length of the files written for tests and samples (readers
// take the pixel block from the end of the file and never rely on it).
constexpr int kWrittenHeaderSize = 6144;

}  // namespace ImageFileFields
