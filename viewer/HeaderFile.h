// Reads fields from the header of an image file. The first bytes of the file
// come in with one read call; only a field that lies past them makes the
// reader fetch more. Bytes are decoded as Windows-1252.
//
// Every text is bounded: a file without zero bytes (any large file put in
// place of an image) gives short texts at once instead of texts that run
// to the end of the file.
//
// Plain system calls rather than a file object: a study list with slice
// tracking opens a thousand files, and the per-file overhead is what counts.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <limits>

class HeaderFile {
public:
    // Enough for every header field the program reads (the last text starts
    // at 6058 in a header of 6144 bytes).
    static constexpr qint64 kHeaderPrefix = 8192;
    // The longest text read; every text field of the layout is shorter.
    static constexpr qint64 kMaxTextBytes = 256;

    HeaderFile() = default;
    HeaderFile(const HeaderFile&) = delete;
    HeaderFile& operator=(const HeaderFile&) = delete;
    ~HeaderFile();

    // Opens the file for reading raw bytes and reads its first prefixBytes
    // bytes (fewer when the file is shorter). False when it cannot be opened
    // or read (a folder, for one).
    bool Open(const QString& path, qint64 prefixBytes = kHeaderPrefix);

    // The text that starts at offset and ends before the first zero byte, at
    // the end of the header (where the pixel block at the end of the file
    // begins), or after kMaxTextBytes bytes, whichever comes first; empty
    // when the header or the file ends before offset. A file shorter than
    // its pixel block is header up to its end.
    QString Text(qint64 offset);

    // At most maxChars characters from offset, ending before the first byte
    // below 32 or at the end of the file.
    QString Field(qint64 offset, int maxChars);

    // The eight bytes at offset; bytes past the end of the file read as 0.
    std::array<uint8_t, 8> Bytes8(qint64 offset);

private:
    void Close();
    // Reads on until the buffer holds at least size bytes or the file ends.
    void EnsureBuffered(qint64 size);
    // Appends up to bytes more bytes; false on a read error.
    bool ReadMore(qint64 bytes);

    int fd_ = -1;
    // Where the header ends: the start of the pixel block of a regular file
    // that holds a whole block, else no end of its own.
    qint64 headerEnd_ = std::numeric_limits<qint64>::max();
    QByteArray bytes_;
    bool atEnd_ = false;
};
