// Reading and writing whole files in the annotation tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace annotatetest {

// The file's bytes, or "(no file)" when it cannot be read.
inline QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

inline bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace annotatetest
