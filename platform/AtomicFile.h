// Writing a file so that afterwards it holds either all of the new bytes or,
// when anything fails, exactly what it held before: the bytes go into a
// temporary file beside it, which takes the file's place only once every
// byte was written and flushed.
//
// Only a regular file, or a name not yet taken, is written: a symbolic link
// (whatever it points to), a folder, a pipe or a device under the name is
// refused and left as it is, so that a save never reaches outside the
// file's folder. A file the user may not write to is refused too.
//
// Where no new file can be made in the folder (a shared folder that lets
// its files be changed but not added), an existing file is written in
// place: its space is reserved first, so that a full disc fails before the
// old content is touched.
#pragma once

#include <QByteArray>
#include <QString>

namespace AtomicFile {

struct Result {
    bool written = false;
    QString error;  // why not, in words, for the caller's message; empty when written
};

Result Replace(const QString& path, const QByteArray& bytes);

}  // namespace AtomicFile
