#include "viewer/ViewerProcedures.h"

#include "viewer/ViewerState.h"

#include <QDir>
#include <QFileInfo>

#include <bit>

namespace {

// Display line (1-based) and side (0 left, 1 right) of header texts 0 to 20
// when they are drawn on an image.
constexpr std::array<int16_t, 21> kHeaderTextLines = {1, 2, 3, 4, 5, 6, 7, 19, 20, 21, 22,
                                                      23, 2, 18, 19, 20, 21, 22, 3, 17, 23};
constexpr std::array<int16_t, 21> kHeaderTextSides = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                      0, 1, 1, 1, 1, 1, 1, 1, 0, 1};

}  // namespace

void InitViewerState() {
    WindowCount = 4;
    for (int window = 0; window < 4; ++window) {
        WindowRec& rec = WinRecs[window];
        rec.PercentR = rec.PercentG = rec.PercentB = 100;
    }
    MouseBlocked = false;
    FastDivX = FastDivY = 10;
    SlowDivX = SlowDivY = 20;
    DragDivX = DragDivY = 10;
    DragMulX = 10;
    DragMulY = 1;
    TextEditWindow = -1;
    for (size_t row = 0; row < kHeaderTextOffsets.size(); ++row) {
        HeaderOffset[row] = kHeaderTextOffsets[row];
        HeaderLine[row] = kHeaderTextLines[row];
        HeaderSide[row] = kHeaderTextSides[row];
    }
}

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

void CreateFolder(const QString& path) {
    if (path.isEmpty()) return;
    QDir().mkdir(path);  // false when it exists or cannot be made: both are fine here
}

double BigEndianToDouble(std::span<const uint8_t, 8> bytes) {
    uint64_t bits = 0;
    for (const uint8_t byte : bytes) bits = (bits << 8) | byte;
    return std::bit_cast<double>(bits);
}
