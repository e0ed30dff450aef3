/*
 * The viewer's start settings, written into the shared globals, and small helpers for files,
 * folders and big-endian bytes.
 */
#include "viewer/ViewerProcedures.h"

#include "viewer/ImageFileFields.h"
#include "viewer/MouseMath.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <bit>

QString CurrentImageName(const WindowRec& rec) {
    // The count is capped at the array size, so an oversized ImageCount cannot index past
    // ImageNames; a negative count or CurImage gives an empty name.
    const int images = std::min<int>(rec.ImageCount, WindowRecLimits::kImageSlots);
    return InRange(rec.CurImage, images) ? rec.ImageNames[rec.CurImage] : QString();
}

void InitViewerState() {
    WindowCount = kImageWindows;
    for (int window = 0; window < kImageWindows; ++window) {
        WindowRec& rec = WinRecs[window];
        // Only windows 0 to 3 get full colour; record 4 keeps what it had.
        rec.PercentR = rec.PercentG = rec.PercentB = 100;
    }
    MouseBlocked = false;
    FastDivX = FastDivY = kFastDragDiv;
    SlowDivX = SlowDivY = kSlowDragDiv;
    DragDivX = DragDivY = kFastDragDiv;
    DragMulX = kDragMulX;
    DragMulY = kDragMulY;
    TextEditWindow = -1;
    // The display table is copied from the header-field list, rows 0 to 20.
    for (int row = 0; row < ImageFileFields::kHeaderTextCount; ++row) {
        const ImageFileFields::HeaderTextField& field = ImageFileFields::kHeaderTextFields[row];
        HeaderOffset[row] = field.Offset;
        HeaderLine[row] = field.Line;
        HeaderSide[row] = field.Side;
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
    // Each byte is shifted in below the earlier ones, so byte 0 ends up in the top eight bits:
    // bytes 3F F0 00 00 00 00 00 00 give the pattern of 1.0.
    for (const uint8_t byte : bytes) bits = (bits << 8) | byte;
    return std::bit_cast<double>(bits);
}
