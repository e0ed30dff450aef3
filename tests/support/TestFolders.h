// Small helpers of the viewer tests: image files written into a temporary
// folder, and a file that cannot be opened even by a privileged user.
#pragma once

#include "tests/support/ImageFileWriter.h"

#include <QFile>
#include <QString>

#include <string>
#include <vector>

namespace testfolders {

// Writes the header of an image file (6144 bytes, no pixel block: nothing
// here reads pixels). Returns false when it cannot be written.
inline bool WriteHeader(const QString& path, const fixtures::ImageFileSpec& spec) {
    std::vector<uint8_t> bytes = fixtures::MakeImageFile(spec);
    bytes.resize(fixtures::kHeaderSize);
    return fixtures::WriteBytes(path.toStdString(), bytes);
}

// A header whose texts are the given rows.
inline fixtures::ImageFileSpec Texts(std::map<int, std::string> texts) {
    fixtures::ImageFileSpec spec;
    spec.texts = std::move(texts);
    return spec;
}

// Makes path a file that is listed as a file but cannot be opened for
// reading. Without file permissions (a privileged user reads anything) it
// points at a kernel setting that is write-only for everyone. False when
// neither works here.
inline bool MakeUnopenable(const QString& path) {
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.close();
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (!QFile(path).open(QIODevice::ReadOnly)) return true;
    QFile::remove(path);
    if (!QFile::link(QStringLiteral("/proc/sys/vm/compact_memory"), path)) return false;
    return !QFile(path).open(QIODevice::ReadOnly);
}

}  // namespace testfolders
