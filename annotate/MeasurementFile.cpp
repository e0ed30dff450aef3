#include "annotate/MeasurementFile.h"

#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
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
    // Sorted by name, so that of several case variants the same one is
    // always taken.
    const QDir folder = info.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return MeasurementNotation::ReadResult{};
    // One byte more than allowed tells an oversized file from one at the limit.
    const QByteArray bytes = file.read(static_cast<qint64>(MeasurementNotation::kMaxFileBytes) + 1);
    return MeasurementNotation::Read(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                                     windowWidth);
}

SaveResult Save(const QString& imagePath, float dispOffset, float dispScale, const ShapeList& shapes) {
    SaveResult result;
    result.path = SavePath(imagePath);
    if (result.path.isEmpty()) {
        result.error = QStringLiteral("The measurements could not be saved: no file name for \"%1\".").arg(imagePath);
        return result;
    }
    if (AtomicFile::Replace(result.path, MeasurementNotation::Write(dispOffset, dispScale, shapes)).written) {
        result.saved = true;
        return result;
    }
    result.error = QStringLiteral("The measurements could not be saved to \"%1\".")
                       .arg(QDir::toNativeSeparators(result.path));
    return result;
}

}  // namespace MeasurementFile
