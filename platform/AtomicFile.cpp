#include "platform/AtomicFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace AtomicFile {

namespace {

constexpr int kTemporaryNameTries = 16;

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

Result Failed(int error) { return {false, SystemReason(error)}; }

// Closes a descriptor when the scope ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes now; false when the close reports a failed write.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes every byte from position 0 on; false with errno set on failure.
bool WriteAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t moved = ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) {
            if (moved == 0) errno = EIO;
            return false;
        }
        done += moved;
    }
    return true;
}

// Reserves the file's new size, so that a disc without the room fails here.
// File systems that cannot reserve space go on without.
bool Reserve(int fd, qsizetype size) {
    if (size == 0 || ::fallocate(fd, 0, 0, size) == 0) return true;
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

// The temporary file beside path, opened for writing: created fresh, never
// through a link. Its name starts with a dot so that folder listings skip
// it should the program end before it is renamed.
int CreateTemporary(const QByteArray& path, QByteArray& temporaryPath) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = path.first(slash + 1);
    const QByteArray name = path.sliced(slash + 1);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        temporaryPath = folder + '.' + name + '.' +
                        QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporaryPath.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The new bytes into a temporary file that then takes path's name.
// existing holds path's status when there is a file already, whose mode
// the new file keeps.
Result ReplaceThroughTemporary(const QByteArray& path, const QByteArray& temporaryPath, int fd,
                               const struct stat* existing, const QByteArray& bytes) {
    Descriptor file(fd);
    const bool written = WriteAll(file.Get(), bytes) &&
                         (!existing || ::fchmod(file.Get(), existing->st_mode & 07777) == 0) &&
                         ::fdatasync(file.Get()) == 0;
    const int writeError = errno;
    if (!written || !file.Close()) {
        const int error = written ? errno : writeError;
        ::unlink(temporaryPath.constData());
        return Failed(error);
    }
    // A rename replaces the name itself: had a link been put there
    // meanwhile, the link goes and its target stays untouched.
    if (::rename(temporaryPath.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryPath.constData());
        return Failed(error);
    }
    return {true, {}};
}

// The new bytes straight into the existing regular file at path.
Result WriteInPlace(const QByteArray& path, const QByteArray& bytes) {
    Descriptor file(::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return Failed(errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return Failed(errno);
    if (!S_ISREG(info.st_mode)) return {false, QStringLiteral("it is not a regular file")};
    if (!Reserve(file.Get(), bytes.size()) || !WriteAll(file.Get(), bytes) ||
        ::ftruncate(file.Get(), bytes.size()) != 0 || ::fdatasync(file.Get()) != 0) {
        return Failed(errno);
    }
    if (!file.Close()) return Failed(errno);
    return {true, {}};
}

}  // namespace

Result Replace(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || name.endsWith('/')) return {false, QStringLiteral("no file name")};
    struct stat existing {};
    const bool exists = ::lstat(name.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) return Failed(errno);
    if (exists && S_ISLNK(existing.st_mode)) return {false, QStringLiteral("it is a symbolic link")};
    if (exists && !S_ISREG(existing.st_mode)) return {false, QStringLiteral("it is not a regular file")};
    // A file its owner made read-only stays as it is, although the folder
    // would let a new file take its name.
    if (exists && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0) return Failed(errno);

    QByteArray temporaryPath;
    const int fd = CreateTemporary(name, temporaryPath);
    if (fd >= 0) return ReplaceThroughTemporary(name, temporaryPath, fd, exists ? &existing : nullptr, bytes);
    const int error = errno;
    // A folder that takes no new file may still let its files be changed.
    if (exists && (error == EACCES || error == EPERM)) return WriteInPlace(name, bytes);
    return Failed(error);
}

}  // namespace AtomicFile
