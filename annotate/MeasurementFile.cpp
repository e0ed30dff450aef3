/*
 * Maps an image path to its measurement file, reads that file through MeasurementNotation, and
 * saves shapes back through an atomic replace. ExpectedPath builds the name, ExistingPath finds it
 * on disc even under another letter case, and SavePath prefers the found name so that reads and
 * saves reach the same file. ReadKnown pairs a read with the file's DiscState, which WindowKnown
 * keeps per window. ReplaceQuestion compares that record with a fresh StateOf to decide whether a
 * save must ask first, and SaveMeasurement refreshes the record after a successful save.
 */
#include "annotate/MeasurementFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/RegularFile.h"
#include "viewer/ImageWindowCount.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <array>

namespace MeasurementFile {

namespace {

constexpr qsizetype kExtensionLength = 4;

QString NotReadWholeReason(MeasurementNotation::ReadEnd end) {
    using MeasurementNotation::ReadEnd;
    switch (end) {
        case ReadEnd::TooLarge:
            // With kMaxFileBytes at 4 * 1024 * 1024, the integer division gives 4, so the text
            // reads "larger than 4 MB".
            return QStringLiteral("it is larger than %1 MB").arg(MeasurementNotation::kMaxFileBytes / (1024 * 1024));
        case ReadEnd::TooManyShapes:
            return QStringLiteral("it holds more than %1 shapes").arg(MeasurementNotation::kMaxShapes);
        case ReadEnd::BadRecord: return QStringLiteral("a line in it cannot be read");
        case ReadEnd::Unreadable: return QStringLiteral("it could not be read");
        case ReadEnd::Whole: break;
    }
    return {};
}

}  // namespace

QString ExpectedPath(const QString& imagePath) {
    if (imagePath.size() < kExtensionLength) return {};
    return NameWithoutExtension(imagePath) + QStringLiteral(".lqm");
}

QString ExistingPath(const QString& imagePath) {
    const QString expected = ExpectedPath(imagePath);
    if (expected.isEmpty()) return {};
    const QFileInfo info(expected);
    // The exact name wins without a folder listing; the listing is made only when that name is
    // absent or is not a regular file.
    if (info.isFile()) return expected;
    // Regular files only (hidden ones too, as on the discs' system): a pipe
    // or a device named like the file is not listed, so never opened.
    // Sorted by name, so that of several case variants the same one is
    // always taken.
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        // The first case-insensitive match in sorted order is taken, so with both ABC.LQM and
        // abc.lqm present every call returns the same one.
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    }
    return {};
}

QString SavePath(const QString& imagePath) {
    const QString existing = ExistingPath(imagePath);
    // Reusing the found name makes a save overwrite a case variant such as X.LQM instead of
    // creating a second file beside it.
    return existing.isEmpty() ? ExpectedPath(imagePath) : existing;
}

std::optional<MeasurementNotation::ReadResult> Read(const QString& imagePath, double windowWidth) {
    const QString path = ExistingPath(imagePath);
    if (path.isEmpty()) return std::nullopt;
    const RegularFile::Contents file =
        RegularFile::Read(path, static_cast<qint64>(MeasurementNotation::kMaxFileBytes));
    // Gone since it was found, not a regular file, too large or unreadable:
    // a file that fails at its start, told apart only when it is too large.
    if (file.outcome != RegularFile::Outcome::Read) {
        // For every outcome but TooLarge, end keeps its Unreadable default, with no shapes and no
        // brightness.
        MeasurementNotation::ReadResult failed;
        if (file.outcome == RegularFile::Outcome::TooLarge) failed.end = MeasurementNotation::ReadEnd::TooLarge;
        return failed;
    }
    return MeasurementNotation::Read(std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())),
                                     windowWidth);
}

DiscState StateOf(const QString& path) {
    struct stat info {};
    // An empty path or a failed stat gives the default DiscState, whose exists is false.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    // Seconds and nanoseconds fold into one count, so 2 s and 5 ns give 2000000005 and two writes
    // within one second can still differ.
    return {true, static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
            static_cast<int64_t>(info.st_size),
            static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

Reading ReadKnown(const QString& imagePath, double windowWidth) {
    Reading reading;
    reading.known.imagePath = imagePath;
    // When no file exists, this state has exists false, so a file that appears later makes
    // ReplaceQuestion report a change rather than stay silent.
    reading.known.state = StateOf(SavePath(imagePath));
    reading.result = Read(imagePath, windowWidth);
    if (reading.result) reading.known.end = reading.result->end;
    return reading;
}

QString ReplaceQuestion(const QString& path, const DiscState& now, const Known* known) {
    // With nothing to overwrite there is no question, whatever the window knows.
    if (!now.exists) return {};
    const QString file = QDir::toNativeSeparators(path);
    const QString replace = QStringLiteral("\r\nDo you want to replace it with this window's measurements?");
    // With no record for this window and image, any existing file is treated as content the window
    // never read.
    if (!known) return QStringLiteral("%1 holds measurements that were not read into this window.").arg(file) + replace;
    // Device, inode, size and modification time are compared together, and any one of them
    // differing counts as a change.
    if (known->state != now) {
        return QStringLiteral("%1 has changed on disc since this window's image was loaded; another copy of the "
                              "program may have saved it.")
                   .arg(file) +
               replace;
    }
    // Unchanged and read whole: the window already holds everything the file has, so replacing it
    // loses nothing.
    if (known->end == MeasurementNotation::ReadEnd::Whole) return {};
    return QStringLiteral("%1 was not read whole: %2.").arg(file, NotReadWholeReason(known->end)) + replace +
           QStringLiteral(" What was not read will be lost.");
}

SaveResult Save(const QString& imagePath, float dispOffset, float dispScale, const ShapeList& shapes) {
    SaveResult result;
    result.path = SavePath(imagePath);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("The measurements could not be saved: no file name for \"%1\".").arg(imagePath);
        return result;
    }
    const AtomicFile::Result written =
        AtomicFile::Replace(result.path, MeasurementNotation::Write(dispOffset, dispScale, shapes));
    // On success, error stays empty and path names the written file, which SaveMeasurement then
    // stats for the window's new Known.
    if (written.written) {
        result.saved = true;
        return result;
    }
    result.error = QStringLiteral("The measurements could not be saved to \"%1\" (%2).")
                       .arg(QDir::toNativeSeparators(result.path), written.error);
    return result;
}

std::optional<Known>& WindowKnown(int window) {
    static std::array<std::optional<Known>, kImageWindows> known;
    // Callers hold a checked window index; any other still lands in range.
    return known[static_cast<size_t>(std::clamp(window, 0, kImageWindows - 1))];
}

void ForgetWindowFiles() {
    // Afterwards KnownFile returns nullptr for every window, so any save over an existing file
    // asks first.
    for (int window = 0; window < kImageWindows; ++window) WindowKnown(window).reset();
}

}  // namespace MeasurementFile
