#include "ImageFileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessal {

FileHandle::FileHandle(FileHandle&& other) noexcept : descriptor_(other.descriptor_) {
    other.descriptor_ = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

FileHandle OpenForReading(const char* path) {
    if (!path) return FileHandle();
    // Without blocking, so that a pipe named like an image is refused at once
    // instead of waiting for a writer; regular files ignore the flag.
    FileHandle file(::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file) return file;
    struct stat info {};
    if (::fstat(file.Descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) return FileHandle();
    return file;
}

FileHandle CreateForWriting(const char* path) {
    if (!path) return FileHandle();
    return FileHandle(::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
}

long long FileSize(const FileHandle& file) {
    struct stat info {};
    if (::fstat(file.Descriptor(), &info) != 0) return 0;
    return static_cast<long long>(info.st_size);
}

namespace {

// Repeats a read or write until count bytes have moved, the file ends or it
// fails. One call normally moves everything; the loop only covers calls
// that a signal cut short. transfer(done) moves bytes from position done on.
template <typename Transfer>
size_t TransferAll(size_t count, Transfer transfer) {
    size_t done = 0;
    while (done < count) {
        const ssize_t moved = transfer(done);
        if (moved > 0) {
            done += static_cast<size_t>(moved);
        } else if (!(moved < 0 && errno == EINTR)) {
            break;
        }
    }
    return done;
}

}  // namespace

size_t ReadAt(const FileHandle& file, long long offset, void* destination, size_t count) {
    auto* into = static_cast<uint8_t*>(destination);
    return TransferAll(count, [&](size_t done) {
        const auto position = static_cast<off_t>(offset + static_cast<long long>(done));
        return ::pread(file.Descriptor(), into + done, count - done, position);
    });
}

void WriteAll(const FileHandle& file, const void* bytes, size_t count) {
    const auto* from = static_cast<const uint8_t*>(bytes);
    TransferAll(count, [&](size_t done) { return ::write(file.Descriptor(), from + done, count - done); });
}

void ReportMissingFile() {
    std::fputs("\n\nTakav fajl ne postoji\n\n", stdout);
    std::fflush(stdout);
}

}  // namespace tessal
