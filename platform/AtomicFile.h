// Writing a file so that afterwards it holds either all of the new bytes or,
// when anything fails, exactly what it held before: the bytes go into a
// temporary file beside it, which takes the file's place only once every
// byte was written.
#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

struct Result {
    bool written = false;
    QString error;  // the system's reason when not written
};

Result Replace(const QString& path, const QByteArray& bytes);

}  // namespace AtomicFile
