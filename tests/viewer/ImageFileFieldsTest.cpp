// The program's table of image-file fields against the library's own: a
// text the program reads at one place and the library at another would show
// one value in the study list and another on the image.
#include "viewer/ImageFileFields.h"

#include "imagelib/ImageFileLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace ImageFileFields;

TEST(ImageFileFields, TextRowsAreTheLibrarysRowByRow) {
    static_assert(tessal::kTextRows >= 20);
    for (int row = 0; row < 20; ++row) EXPECT_EQ(kHeaderTextOffsets[row], tessal::TextOffsets[row]) << "row " << row;
    // Row 20 has no library row; the library names it beside its table.
    EXPECT_EQ(kHeaderTextOffsets[kRowOrientation2], tessal::kSecondOrientationOffset);
}

TEST(ImageFileFields, ScanFieldsAndHeaderSizeAreTheLibrarys) {
    EXPECT_EQ(kPatientNameOffset, tessal::kPatientNameOffset);
    EXPECT_EQ(kPatientNumberOffset, tessal::kPatientNumberOffset);
    EXPECT_EQ(static_cast<size_t>(kWrittenHeaderSize), tessal::kWrittenHeaderBytes);
}

// Every field lies inside the written header, and the name's field ends
// where the number's begins, so a scan reads neither into the other.
TEST(ImageFileFields, FieldsLieInsideTheWrittenHeader) {
    for (int row = 0; row < kHeaderTextCount; ++row) {
        const HeaderTextField& field = kHeaderTextFields[row];
        EXPECT_GT(field.Offset, 0) << "row " << row;
        EXPECT_LT(field.Offset, kWrittenHeaderSize) << "row " << row;
        EXPECT_GE(field.Line, 1) << "row " << row;
        EXPECT_TRUE(field.Side == 0 || field.Side == 1) << "row " << row;
    }
    EXPECT_LE(kPatientNameOffset + kPatientNameChars, kPatientNumberOffset);
    for (const int offset : {kPosXOffset, kPosYOffset, kPosZOffset}) EXPECT_LE(offset + 8, kWrittenHeaderSize);
}

}  // namespace
