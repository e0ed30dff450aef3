#include "annotate/MeasurementFile.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace MeasurementFile {

namespace {

constexpr qsizetype kExtensionLength = 4;

}  // namespace

QString ExpectedPath(const QString& imagePath) {
    if (imagePath.size() < kExtensionLength) return {};
    return imagePath.chopped(kExtensionLength) + QStringLiteral(".lqm");
}

QString ExistingPath(const QString& imagePath) {
    const QString expected = ExpectedPath(imagePath);
    if (expected.isEmpty()) return {};
    const QFileInfo info(expected);
    if (info.isFile()) return expected;
    // Regular files only (hidden ones too, as on the discs' system): a pipe
    // or a device named like the file is not listed, so never opened.
    // Sorted by name, so that of several case variants the same one is
    // always taken.
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : names) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0) return folder.filePath(name);
    }
    return {};
}

QString SavePath(const QString& imagePath) {
    const QString existing = ExistingPath(imagePath);
    return existing.isEmpty() ? ExpectedPath(imagePath) : existing;
}

std::optional<MeasurementNotation::ReadResult> Read(const QString& imagePath, double windowWidth) {
    const QString path = ExistingPath(imagePath);
    if (path.isEmpty()) return std::nullopt;
    const RegularFile::Contents file =
        RegularFile::Read(path, static_cast<qint64>(MeasurementNotation::kMaxFileBytes));
    // Gone since it was found, not a regular file, too large or unreadable:
    // a file that fails at its start.
    if (file.outcome != RegularFile::Outcome::Read) return MeasurementNotation::ReadResult{};
    return MeasurementNotation::Read(std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())),
                                     windowWidth);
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
    if (written.written) {
        result.saved = true;
        return result;
    }
    result.error = QStringLiteral("The measurements could not be saved to \"%1\" (%2).")
                       .arg(QDir::toNativeSeparators(result.path), written.error);
    return result;
}

}  // namespace MeasurementFile
