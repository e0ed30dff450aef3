#include "shell/ReadoutLines.h"

#include "platform/Numbers.h"

#include <QLocale>

#include <algorithm>

namespace {

// "0.00" with the user's separator, which may be more than one character:
// formatted with a point, then the point swapped.
QString ZeroDot00(double value, const QString& decimalSeparator) {
    QString text = QString::fromStdString(Numbers::FormatZeroDot00(value, '.'));
    if (decimalSeparator != QStringLiteral(".")) text.replace(u'.', decimalSeparator);
    return text;
}

// The geometry of the window's current image, or nullptr when it has none.
const ImageGeometry* CurrentGeometry(const WindowRec& rec) {
    using namespace WindowRecLimits;
    if (rec.Content != 1 || !rec.GeometryLoaded) return nullptr;
    if (!InRange(rec.CurStudy, kStudySlots) || !InRange(rec.CurImage, kImageSlots)) return nullptr;
    // Entries past the study's read images belong to no header of this patient.
    if (rec.CurImage >= rec.StudyImageCount[rec.CurStudy]) return nullptr;
    return &rec.Geometry[rec.CurStudy][rec.CurImage];
}

}  // namespace

ReadoutFrameText ReadoutCaptions() {
    return {QStringLiteral("x:"), QStringLiteral("y:"), QStringLiteral("z:")};
}

ReadoutFrameText ReadoutFrameFor(const WindowRec& rec, const QString& decimalSeparator) {
    const ImageGeometry* g = CurrentGeometry(rec);
    if (!g) return ReadoutCaptions();
    return {QStringLiteral("x: ") + ZeroDot00(g->PosX, decimalSeparator),
            QStringLiteral("y: ") + ZeroDot00(g->PosY, decimalSeparator),
            QStringLiteral("z: ") + ZeroDot00(g->PosZ, decimalSeparator)};
}

std::array<std::optional<ReadoutFrameText>, kImageWindows> ReadoutFrames(
    const std::array<WindowRec, kWindowRecCount>& records, int windowCount, const QString& decimalSeparator) {
    std::array<std::optional<ReadoutFrameText>, kImageWindows> frames;
    const int shown = std::clamp(windowCount, 0, kImageWindows);
    for (int i = 0; i < shown; ++i) frames[i] = ReadoutFrameFor(records[i], decimalSeparator);
    return frames;
}

QString UserDecimalSeparator() { return QLocale().decimalPoint(); }
