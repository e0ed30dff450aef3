// Small file helpers over POSIX descriptors: no buffers are allocated, so
// loading and saving stay free of heap traffic.
#pragma once

#include <cstddef>

namespace tessal {

// Owns an open file descriptor and closes it when it goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor_(descriptor) {}
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    explicit operator bool() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

// Opens a regular file for reading. Anything else (a folder, a pipe, a
// device, no path at all) counts as a file that cannot be opened: reading
// it would fail or block instead of giving an image.
FileHandle OpenForReading(const char* path);

// Creates a file for writing, or empties an existing one. No path at all
// counts as a file that cannot be created.
FileHandle CreateForWriting(const char* path);

// Size in bytes of an open file, 0 when it cannot be told.
long long FileSize(const FileHandle& file);

// Reads up to count bytes at offset into destination and returns how many
// arrived: fewer only at the end of the file or on a read error.
size_t ReadAt(const FileHandle& file, long long offset, void* destination, size_t count);

// Writes the bytes at the current position. A failing write is not
// reported: the caller's result does not depend on it.
void WriteAll(const FileHandle& file, const void* bytes, size_t count);

// The message for a file that cannot be opened or created, on standard
// output between two pairs of line feeds.
void ReportMissingFile();

}  // namespace tessal
