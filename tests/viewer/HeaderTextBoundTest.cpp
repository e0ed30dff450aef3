// Header texts end at their first zero byte, at the end of the header, or at
// a bounded length, whichever comes first: a large file without zero bytes
// gives short texts and is not read to its end.
#include "viewer/HeaderFile.h"

#include "tests/support/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kMaxText = static_cast<int>(HeaderFile::kMaxTextBytes);
constexpr int kNameRowOffset = fixtures::kHeaderTextOffsets[fixtures::kRowPatientName];  // 6058, the last text

// Bytes this process has read from files so far (the kernel's count).
long long BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return -1;
}

class HeaderTextBound : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // A file of `size` bytes, every one of them `fill`.
    QString FileOf(size_t size, char fill) {
        const QString path = dir_.filePath(QStringLiteral("f%1.ima").arg(files_++));
        EXPECT_TRUE(fixtures::WriteBytes(path.toStdString(), std::vector<uint8_t>(size, static_cast<uint8_t>(fill))));
        return path;
    }

    QTemporaryDir dir_;
    int files_ = 0;
};

TEST_F(HeaderTextBound, ALargeFileWithoutZeroBytesGivesBoundedTextsWithoutBeingReadThrough) {
    const QString path = FileOf(size_t{8} << 20, 'A');
    const long long before = BytesReadSoFar();
    ASSERT_GE(before, 0);

    HeaderFile file;
    ASSERT_TRUE(file.Open(path));
    for (const int offset : fixtures::kHeaderTextOffsets) {
        EXPECT_EQ(file.Text(offset), QString(kMaxText, u'A')) << offset;
    }

    EXPECT_LT(BytesReadSoFar() - before, 64 << 10) << "the texts are read from the header, not the whole file";
}

TEST_F(HeaderTextBound, ATextEndsAtItsZeroByteTheEndOfTheHeaderOrTheBound) {
    constexpr size_t kHeader = fixtures::kHeaderSize;
    constexpr size_t kSmallBlock = 256 * 256 * 2;
    constexpr size_t kLargeBlock = 512 * 512 * 2;
    const struct {
        const char* what;
        size_t size;
        int offset;
        int length;
    } cases[] = {
        {"the last text ends where the pixel block begins", kHeader + kSmallBlock, kNameRowOffset, 6144 - 6058},
        {"the same before a 512 x 512 block", kHeader + kLargeBlock, kNameRowOffset, 6144 - 6058},
        {"a text with room behind it stops at the bound", kHeader + kSmallBlock, 5504, kMaxText},
        {"a file shorter than its block is header to its end", kHeader, kNameRowOffset, 6144 - 6058},
        {"a text past the header's end is empty", 6000 + kSmallBlock, kNameRowOffset, 0},
        {"a text past the file's end is empty", 6000, kNameRowOffset, 0},
    };
    for (const auto& c : cases) {
        HeaderFile file;
        ASSERT_TRUE(file.Open(FileOf(c.size, 'B'))) << c.what;
        EXPECT_EQ(file.Text(c.offset), QString(c.length, u'B')) << c.what;
    }

    // A zero byte still ends a text first.
    std::vector<uint8_t> bytes(kHeader + kSmallBlock, 'C');
    bytes[5504 + 3] = 0;
    const QString path = dir_.filePath(QStringLiteral("zero.ima"));
    ASSERT_TRUE(fixtures::WriteBytes(path.toStdString(), bytes));
    HeaderFile file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.Text(5504), QStringLiteral("CCC"));
}

}  // namespace
