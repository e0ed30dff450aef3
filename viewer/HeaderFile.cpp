#include "viewer/HeaderFile.h"

#include "platform/AnsiText.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

namespace {

QString Decode(const QByteArray& bytes, qint64 from, qint64 length) {
    return AnsiText::FromWindows1252(
        std::string_view(bytes.constData() + from, static_cast<size_t>(length)));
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

qint64 HeaderFile::FindZero(qint64 offset) {
    qint64 from = offset;
    for (;;) {
        if (from < bytes_.size()) {
            const qint64 zero = bytes_.indexOf('\0', from);
            if (zero >= 0) return zero;
            from = bytes_.size();
        }
        if (atEnd_ || !ReadMore(kHeaderPrefix)) return -1;
    }
}

QString HeaderFile::Text(qint64 offset) {
    if (offset < 0) return {};
    EnsureBuffered(offset + 1);
    if (offset >= bytes_.size()) return {};
    const qint64 zero = FindZero(offset);
    const qint64 end = zero >= 0 ? zero : bytes_.size();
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
