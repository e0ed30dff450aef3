// Favourites: a window's whole record saved as a named ".fav" file in the
// favourites folder and read back into a window.
//
// The file holds one value per line, 13223 lines each ended by CR LF, in the
// order of the record's fields (viewer/WindowRec.h), in the notation of
// platform/WriteNotation. It holds fewer elements than the record's arrays:
// patients 0 to 99 (number, then key), studies 0 to 11, the image names 0 to
// 11, the geometry of studies 0 to 11 by images 0 to 89, header texts 0 to
// 20 and folder files 0 to 999; reading leaves the other elements as they
// were. Texts are written as UTF-8; a file that is not valid UTF-8 is read
// in the Windows code page detected for the whole file (platform/AnsiText).
//
// Loading never changes a window's record until the whole file was read
// into a copy and checked.
#pragma once

#include "viewer/WindowRec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string_view>

namespace FavoritesFile {

constexpr int kLineCount = 13223;
// Element counts the file holds.
constexpr int kFilePatients = 100;
constexpr int kFileStudies = 12;
constexpr int kFileImageNames = 12;
constexpr int kFileGeometryImages = 90;
constexpr int kFileHeaderTexts = 21;
constexpr int kFileFolderFiles = 1000;
// Larger files are not read: 1000 long file names and every other text
// filled come to well under a megabyte.
constexpr int64_t kMaxFileBytes = 8 * 1024 * 1024;

// The whole file for a record.
QByteArray Write(const WindowRec& rec);

struct ReadStatus {
    bool ok = false;
    int line = 0;      // 1-based line of the value that failed; 0 when no single line did
    QString problem;   // what failed, in words
};

// Reads the values of bytes into record, in file order, stopping at the
// first value that is missing or without its line end, of the wrong kind,
// not finite or outside its type's range; then checks the record
// (RangeProblem, NameProblem). Lines may end in CR LF, CR or LF; what
// follows the last value is not read. On failure record holds a mix of old
// and read values and must be thrown away.
ReadStatus Read(std::string_view bytes, WindowRec& record);

// The first count or current index of rec outside what the record's arrays
// and the program's limits allow, in words; empty when all are in range.
// Counts: patients 0 to 98, studies 0 to 12, images 0 to 90 (also the
// image count of each study the file holds), folder files 0 to 1000; a
// current index lies below its count, or is 0 for a count of 0.
QString RangeProblem(const WindowRec& rec);

// The first patient key, study key, image name or folder file name of rec
// (the elements the file holds) that is not a plain name, in words; empty
// when all are. These are joined to the record's folder to name files that
// are read and written, so none may reach outside it: a plain name holds no
// "/" or "\" and no control character and is not "." or "..". Empty names
// (unused elements) are plain.
QString NameProblem(const WindowRec& rec);

// Loads a favourite into a window's record: the bytes are read into a copy
// of it, and only when the whole file was read and checked does the copy
// become the window's record, settled (SettleLoadedRecord). On failure the
// window's record is untouched.
ReadStatus Load(std::string_view bytes, WindowRec& window);

// Load for a file: nothing is read from a file that is not a regular file,
// cannot be opened or is larger than kMaxFileBytes.
ReadStatus LoadFile(const QString& path, WindowRec& window);

struct SaveResult {
    bool saved = false;
    QString error;  // one message naming the file; empty when saved
};

// Writes the record to path. The file is replaced only once the new content
// is completely written: a failed save leaves an old file whole.
SaveResult Save(const QString& path, const WindowRec& rec);

// Makes a record that has just become a window's record fit to be shown:
// the current study's image names are rebuilt from the record's folder files
// (the file holds only the first 12 names), keeping the current image when
// the study still has it (else the first), and a drag or freehand outline
// that was in progress when the record was saved is ended.
void SettleLoadedRecord(WindowRec& rec);

// True when name can name a favourite: not empty, no "/", "\" or control
// character, not starting with "." (which also refuses "." and "..").
bool IsUsableName(const QString& name);

// The ".fav" files of folder (in any letter case), with their extension, in
// the order of a sorted file list.
QStringList FileNames(const QString& folder);

}  // namespace FavoritesFile
