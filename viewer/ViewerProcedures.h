// The viewer's start state and the small file-system and byte helpers that
// the rest of the program shares.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

struct WindowRec;

// The state steps of InitAll: four windows shown, full colour percentages
// for windows 0 to 3, the drag divisors and multipliers, no blocked mouse,
// no open text box, and the header-field table (offset, display line and
// side of texts 0 to 20). Fonts are the main window's part of InitAll.
void InitViewerState();

// The file name of the record's current image (ImageNames(CurImage));
// empty when the record holds no such image.
QString CurrentImageName(const WindowRec& rec);

// True when path names an existing file (not a folder).
bool FileExists(const QString& path);

// True when path names an existing folder.
bool FolderExists(const QString& path);

// Creates the folder (one level: its parent must exist). Every failure, an
// existing folder included, is ignored.
void CreateFolder(const QString& path);

// The Double whose IEEE 754 bit pattern is the eight bytes with byte 0 the
// most significant. Any pattern is accepted; non-finite values come back
// as they are.
double BigEndianToDouble(std::span<const uint8_t, 8> bytes);
