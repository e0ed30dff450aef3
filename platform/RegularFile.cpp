#include "platform/RegularFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace RegularFile {

namespace {

// What a failed open or stat of path says about it. A name that does not
// resolve can still be a link to nothing, which is no missing file.
Outcome OutcomeOfFailure(const QByteArray& path, int error) {
    if (error != ENOENT && error != ENOTDIR) return Outcome::ReadError;
    struct stat entry {};
    return ::lstat(path.constData(), &entry) == 0 ? Outcome::NotRegular : Outcome::Missing;
}

// The kind and size of what was opened or found.
Outcome OutcomeOfStat(const struct stat& info, qint64 maxBytes) {
    if (!S_ISREG(info.st_mode)) return Outcome::NotRegular;
    if (info.st_size > maxBytes) return Outcome::TooLarge;
    return Outcome::Read;
}

// Reads the file of the size measured, up to maxBytes + 1 bytes: one byte
// more tells a file that grew after it was measured from one at the limit.
Outcome ReadAll(int fd, qint64 measuredSize, qint64 maxBytes, QByteArray& bytes) {
    bytes.resize(static_cast<qsizetype>(std::min(measuredSize, maxBytes)) + 1);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Outcome::ReadError;
        if (got == 0) break;
        have += got;
        // Grown since it was measured: read on up to the limit.
        if (have == bytes.size() && have <= maxBytes) bytes.resize(static_cast<qsizetype>(maxBytes) + 1);
    }
    bytes.resize(have);
    return have > maxBytes ? Outcome::TooLarge : Outcome::Read;
}

}  // namespace

Contents Read(const QString& path, qint64 maxBytes) {
    Contents contents;
    if (path.isEmpty()) return contents;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening a device can do something
    // (rewind a tape, start a watchdog), so only a regular file is opened.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        contents.outcome = OutcomeOfFailure(name, errno);
        return contents;
    }
    contents.outcome = OutcomeOfStat(info, maxBytes);
    if (contents.outcome != Outcome::Read) return contents;
    // The entry may have been replaced meanwhile: the flag keeps a pipe put
    // there from blocking the open, and the open descriptor is checked again.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        contents.outcome = OutcomeOfFailure(name, errno);
        return contents;
    }
    contents.outcome = ::fstat(fd, &info) != 0 ? Outcome::ReadError : OutcomeOfStat(info, maxBytes);
    if (contents.outcome == Outcome::Read) {
        contents.outcome = ReadAll(fd, static_cast<qint64>(info.st_size), maxBytes, contents.bytes);
    }
    ::close(fd);
    if (contents.outcome != Outcome::Read) contents.bytes.clear();
    return contents;
}

}  // namespace RegularFile
