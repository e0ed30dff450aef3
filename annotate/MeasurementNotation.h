// The text notation of a measurement file (".lqm"): one line with the
// window's brightness and contrast, then one line of 17 items per shape.
//
//   line 1:  DispOffset,DispScale
//   shape:   FontColor,"FontName",FontSize,objType,"txt",TxtX,TxtY,
//            X1,X2,Y1,Y2,ReferenceWidth,FontBold,FontItalic,FontUnderline,
//            Transparent,LineWidth
//
// (one line, no spaces; note X1, X2, Y1, Y2). Lines end in CR LF. Strings
// are quoted with no escape, Booleans are #TRUE# / #FALSE#, Singles have at
// most 7 significant digits and no leading zero (".5", "-.25", "300",
// "1E+08"). Numbers never depend on the locale. Files are written as UTF-8,
// as the program writes all its text files; a file is read as UTF-8 when it
// is valid UTF-8, else in the Windows code page detected for the whole file
// (files written on Windows; platform/AnsiText).
//
// Pure functions on bytes; annotate/MeasurementFile does names and files.
#pragma once

#include "annotate/Shapes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MeasurementNotation {

// Files above this size are not read (a few thousand shapes take ~0.5 MB).
constexpr size_t kMaxFileBytes = 4 * 1024 * 1024;
// At most this many shapes are read from one file: every redraw of the
// window draws them all, and tens of thousands of them take seconds. A file
// with more is read as one that cannot be read to its end.
constexpr size_t kMaxShapes = 1000;

// Item texts.
std::string SingleText(float value);
std::string IntegerText(int32_t value);
std::string BooleanText(bool value);
// A text item's content as written: a double quote becomes an apostrophe
// (the notation has no escape) and each line break (CR LF, CR or LF) a blank.
QString WritableText(const QString& text);

// The whole file for a window's brightness, contrast and shapes, in list
// order, each shape with its own reference width.
QByteArray Write(float dispOffset, float dispScale, const ShapeList& shapes);

struct Brightness {
    float DispOffset = 0;
    float DispScale = 0;
};

// Why a file was not read to its end.
enum class ReadEnd {
    Whole,          // every record was read
    TooLarge,       // above kMaxFileBytes: nothing was read
    TooManyShapes,  // more than kMaxShapes: the first kMaxShapes were read
    BadRecord,      // reading stopped at a record that cannot be read
    Unreadable,     // the file could not be opened or the window has no width
};

struct ReadResult {
    // The shapes of every complete, valid record before the first failure,
    // rescaled to the window (coordinates x windowWidth / reference width,
    // OrgScala = windowWidth rounded).
    ShapeList shapes;
    // The saved brightness and contrast: set only when the whole file was
    // read without a failure, so that the caller applies them after reading.
    std::optional<Brightness> brightness;
    ReadEnd end = ReadEnd::Unreadable;
};

// Reads a file's bytes for a window whose inner width is windowWidth.
// Reading stops at the first failure, dropping the failing record: fewer
// items than a record, an item that does not convert, a number that is not
// finite or outside its type's range (Integer 16-bit, Long 32-bit, Single
// float), a reference width of 0 or below, a rescaled coordinate that leaves
// the float range, an unterminated quote; also after kMaxShapes shapes when
// more follow. Nothing is read from a file above kMaxFileBytes or for a
// window width that is not positive and finite. Blank lines at the end and a
// last line without line end are read completely.
ReadResult Read(std::string_view bytes, double windowWidth);

}  // namespace MeasurementNotation
