#include "viewer/HeaderFile.h"

#include "platform/AnsiText.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace {

QString Decode(const QByteArray& bytes, qint64 from, qint64 length) {
    return AnsiText::FromWindows1252(
        std::string_view(bytes.constData() + from, static_cast<size_t>(length)));
}

// The pixel block ends the file: 512 x 512 values of 2 bytes in a file of
// 160000 bytes or more, else 256 x 256.
constexpr qint64 kLargeMatrixFileSize = 160000;
constexpr qint64 kLargeBlockBytes = 512 * 512 * 2;
constexpr qint64 kSmallBlockBytes = 256 * 256 * 2;

// Where the header of a file of this size ends. A file shorter than its
// block is read as header up to its end.
qint64 HeaderEndOfFileSize(qint64 size) {
    const qint64 block = size >= kLargeMatrixFileSize ? kLargeBlockBytes : kSmallBlockBytes;
    return size >= block ? size - block : size;
}

}  // namespace

HeaderFile::~HeaderFile() { Close(); }

void HeaderFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool HeaderFile::Open(const QString& path, qint64 prefixBytes) {
    Close();
    bytes_.clear();
    atEnd_ = false;
    // Non-blocking, so that a pipe put in place of an image file reads as
    // empty instead of waiting for a writer; regular files ignore the flag.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return false;
    struct stat info {};
    headerEnd_ = ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) ? HeaderEndOfFileSize(info.st_size)
                                                                   : std::numeric_limits<qint64>::max();
    return ReadMore(prefixBytes);
}

bool HeaderFile::ReadMore(qint64 bytes) {
    if (atEnd_ || bytes <= 0) return true;
    const qint64 had = bytes_.size();
    bytes_.resize(had + bytes);
    ssize_t got = 0;
    do {
        got = ::read(fd_, bytes_.data() + had, static_cast<size_t>(bytes));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        bytes_.resize(had);
        atEnd_ = true;
        return false;
    }
    bytes_.resize(had + got);
    if (got < bytes) atEnd_ = true;  // a regular file returns less only at its end
    return true;
}

void HeaderFile::EnsureBuffered(qint64 size) {
    while (bytes_.size() < size && !atEnd_) {
        if (!ReadMore(std::max(size - bytes_.size(), kHeaderPrefix))) break;
    }
}

QString HeaderFile::Text(qint64 offset) {
    if (offset < 0) return {};
    const qint64 limit = std::min(headerEnd_, offset + kMaxTextBytes);
    if (offset >= limit) return {};
    EnsureBuffered(limit);
    const qint64 available = std::min<qint64>(limit, bytes_.size());
    if (offset >= available) return {};
    const char* from = bytes_.constData() + offset;
    const void* zero = std::memchr(from, '\0', static_cast<size_t>(available - offset));
    const qint64 end = zero ? offset + (static_cast<const char*>(zero) - from) : available;
    return Decode(bytes_, offset, end - offset);
}

QString HeaderFile::Field(qint64 offset, int maxChars) {
    if (offset < 0 || maxChars <= 0) return {};
    EnsureBuffered(offset + maxChars);
    const qint64 limit = std::min<qint64>(offset + maxChars, bytes_.size());
    qint64 end = offset;
    while (end < limit && static_cast<uint8_t>(bytes_[end]) >= 32) ++end;
    return end > offset ? Decode(bytes_, offset, end - offset) : QString();
}

std::array<uint8_t, 8> HeaderFile::Bytes8(qint64 offset) {
    std::array<uint8_t, 8> out{};
    if (offset < 0) return out;
    EnsureBuffered(offset + 8);
    for (qint64 i = 0; i < 8 && offset + i < bytes_.size(); ++i) out[i] = static_cast<uint8_t>(bytes_[offset + i]);
    return out;
}
