// Reading a file that came from outside (a patient folder, a language
// pack) without letting its kind stop the program: only a regular file is
// read, opened without blocking so that a pipe or a device named like the
// file never waits for a writer, and never more than a given number of bytes.
// Symbolic links are followed: a file reached through a link is read.
#pragma once

#include <QByteArray>
#include <QString>

namespace RegularFile {

enum class Outcome {
    Read,        // bytes holds the whole file
    Missing,     // no entry of that name (a link to nothing is NotRegular)
    NotRegular,  // a folder, a pipe, a device, a socket, a dangling link
    TooLarge,    // more than the bytes allowed
    ReadError,   // it could not be opened or read (permissions, I/O error)
};

struct Contents {
    Outcome outcome = Outcome::Missing;
    QByteArray bytes;  // empty unless outcome is Read
};

// Reads the file at path when it is a regular file of at most maxBytes.
Contents Read(const QString& path, qint64 maxBytes);

}  // namespace RegularFile
