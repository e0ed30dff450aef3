/*
 * Converts a window record to and from the favourites file format, and checks a record that has
 * been read before a window takes it. VisitValues fixes the single order of values. LineWriter
 * turns each visited field into a CR LF ended line, while LineReader parses lines back into the
 * same fields and keeps the first failure. Read runs the reader and then RangeProblem and
 * NameProblem; Load does this on a copy and only then replaces and settles the window's record.
 * LoadFile and Save add the file access, and FileNames and IsUsableName serve the dialog that
 * names favourites.
 */
#include "annotate/FavoritesFile.h"

#include "platform/AnsiText.h"
#include "platform/AtomicFile.h"
#include "platform/ListOrder.h"
#include "platform/RegularFile.h"
#include "platform/WriteNotation.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace FavoritesFile {

namespace {

using namespace WindowRecLimits;

// Hands each field to the visitor, in turn; the field's type picks its
// notation (int16_t integer, float single, double double, bool Boolean,
// QString text).
template <class Visitor, class... Fields>
void Each(Visitor& v, Fields&... fields) {
    (v.Value(fields), ...);
}

// The first `count` elements of an array field.
template <class Visitor, class Array>
void First(Visitor& v, Array& values, int count) {
    // Overload resolution on the element type picks the notation, as it does for Each; elements
    // from count upward are neither written nor read.
    for (int i = 0; i < count; ++i) v.Value(values[i]);
}

// Calls the visitor once per value of the file, in file order; the comments
// give the values' line numbers. Rec is WindowRec or const WindowRec, so
// writing and reading share one order.
template <class Rec, class Visitor>
void VisitValues(Rec& r, Visitor& v) {
    // Write and Read both walk this function, so adding, removing or moving a field here changes
    // the file format for both at once.
    Each(v, r.Content, r.Reserved1, r.Folder);  // 1 to 3
    for (int i = 0; i < kFilePatients; ++i) {   // 4 to 203
        Each(v, r.PatientNumbers[i], r.PatientKeys[i]);
    }
    Each(v, r.PatientCount, r.CurPatient);    // 204, 205
    First(v, r.StudyKeys, kFileStudies);      // 206 to 217
    Each(v, r.StudyCount, r.CurStudy);        // 218, 219
    First(v, r.ImageNames, kFileImageNames);  // 220 to 231
    // 232 to 12111: element (s, i) starts at line 232 + 11 * (90 * s + i).
    for (int s = 0; s < kFileStudies; ++s) {
        for (int i = 0; i < kFileGeometryImages; ++i) {
            auto& g = r.Geometry[s][i];
            // Eleven values per geometry element give the stride of 11 in the line formula;
            // studies vary slowest, so study 1, image 0 starts at 232 + 11 * 90 = 1222.
            Each(v, g.SlicePosition, g.SliceThickness, g.Orientation, g.TiltAxis1, g.TiltAxis2, g.TiltAngle1,
                 g.TiltAngle2, g.ReservedText, g.PosX, g.PosY, g.PosZ);
        }
    }
    First(v, r.StudyImageCount, kFileStudies);  // 12112 to 12123
    Each(v, r.GeometryLoaded);                  // 12124
    // Four lines per study, grouped study by study rather than field by field.
    for (int s = 0; s < kFileStudies; ++s) {    // 12125 to 12172
        Each(v, r.StudyInfoKey[s], r.StudyDescription[s], r.StudyImagesText[s], r.StudyOrientation[s]);
    }
    // 12173 to 12182
    Each(v, r.ImageCount, r.CurImage, r.DispOffset, r.DispScale, r.Reserved2, r.KeepSrcRect, r.SrcX, r.SrcY,
         r.SrcWidth, r.SrcHeight);
    First(v, r.HeaderText, kFileHeaderTexts);        // 12183 to 12203
    Each(v, r.MatrixSize, r.Reserved3, r.MaxPixel);  // 12204 to 12206
    First(v, r.FolderFiles, kFileFolderFiles);       // 12207 to 13206
    // 13207 to 13223
    Each(v, r.FolderFileCount, r.PercentR, r.PercentG, r.PercentB, r.DownX, r.DownY, r.DragActive, r.PixPerMmX,
         r.PixPerMmY, r.FreehandActive, r.FreehandState, r.FreehandStartX, r.FreehandStartY, r.FreehandMinX,
         r.FreehandMaxX, r.FreehandMinY, r.FreehandMaxY);
}

class LineWriter {
public:
    LineWriter() { bytes_.reserve(256 * 1024); }  // a typical record takes 100 to 200 KB
    void Value(int16_t value) { Line(WriteNotation::IntegerText(value)); }
    void Value(float value) { Line(WriteNotation::SingleText(value)); }
    void Value(double value) { Line(WriteNotation::DoubleText(value)); }
    void Value(bool value) { Line(WriteNotation::BooleanText(value)); }
    // Texts pass through QuotedText and are encoded as UTF-8, while numbers and Booleans are
    // appended as the bytes of their std::string.
    void Value(const QString& value) { bytes_.append(WriteNotation::QuotedText(value).toUtf8()).append("\r\n"); }

    QByteArray Take() { return std::move(bytes_); }

private:
    // Appends the text's bytes unchanged, then the CR LF that ends every value line, the last one
    // included.
    void Line(const std::string& text) {
        bytes_.append(text.data(), static_cast<qsizetype>(text.size())).append("\r\n");
    }
    QByteArray bytes_;
};

// Reads one value per line into the visited fields until the first failure;
// later visits do nothing.
class LineReader {
public:
    // decoding_ is built from the whole byte range, so every text line is decoded with the same
    // code page choice.
    explicit LineReader(std::string_view bytes) : bytes_(bytes), decoding_(bytes) {}

    void Value(int16_t& field) { Take(field, WriteNotation::ReadInteger, "a 16-bit whole number"); }
    void Value(float& field) { Take(field, WriteNotation::ReadSingle, "a finite single-precision number"); }
    void Value(double& field) { Take(field, WriteNotation::ReadDouble, "a finite number"); }
    void Value(bool& field) { Take(field, WriteNotation::ReadBoolean, "#TRUE# or #FALSE#"); }
    void Value(QString& field) {
        const std::optional<std::string_view> line = NextLine();
        if (!line) return;
        const std::optional<std::string_view> text = WriteNotation::ReadQuoted(*line);
        // Fail records line_, which NextLine has already advanced to this value's line.
        if (!text) return Fail("a text in double quotes");
        field = decoding_.Decode(*text);
    }

    const ReadStatus& Status() const { return status_; }
    bool Failed() const { return failed_; }

private:
    template <class Field, class Parse>
    void Take(Field& field, Parse parse, const char* expected) {
        const std::optional<std::string_view> line = NextLine();
        if (!line) return;
        // parse returns an optional; an empty one means the line has the wrong form or range, and
        // field keeps its old value.
        const auto value = parse(*line);
        if (!value) return Fail(expected);
        field = *value;
    }

    // The next line without its end (CR LF, CR or LF); nullopt after a
    // failure. Every value line is ended, so a file cut anywhere, also
    // within its last value, fails.
    std::optional<std::string_view> NextLine() {
        // After a failure, no line is consumed and line_ stops counting, so the status keeps the
        // first failing line.
        if (failed_) return std::nullopt;
        ++line_;
        size_t end = pos_;
        while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
        if (end == bytes_.size()) {
            failed_ = true;
            status_ = {false, line_, QStringLiteral("the file ends before the end of line %1").arg(line_)};
            return std::nullopt;
        }
        const std::string_view line = bytes_.substr(pos_, end - pos_);
        pos_ = end + 1;
        // A CR directly followed by LF counts as one line end, so "1\r\n2\r\n" gives the lines "1"
        // and "2" with no empty line between them.
        if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        return line;
    }

    void Fail(const char* expected) {
        failed_ = true;
        status_ = {false, line_, QStringLiteral("line %1 is not %2").arg(line_).arg(QLatin1String(expected))};
    }

    std::string_view bytes_;
    AnsiText::FileText decoding_;
    size_t pos_ = 0;
    int line_ = 0;
    bool failed_ = false;
    ReadStatus status_{true, 0, {}};
};

// "name is n, outside lowest to highest", or empty.
QString OutsideProblem(const char* name, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return {};
    return QStringLiteral("%1 is %2, outside %3 to %4").arg(QLatin1String(name)).arg(value).arg(lowest).arg(highest);
}

// A current index must lie below its count; with a count of 0 it is 0.
QString IndexProblem(const char* name, int index, int count) {
    // The highest allowed index is count - 1 but never below 0: a count of 3 allows 0 to 2, and a
    // count of 0 allows only 0.
    return OutsideProblem(name, index, 0, std::max(count, 1) - 1);
}

// The Other_Control category covers the C0 and C1 control characters, such as tab and line feed.
bool IsControl(QChar c) { return c.category() == QChar::Other_Control; }

// A name that stays inside the folder it is joined to: empty (an unused
// element), or no "/" or "\\", no control character, not "." or "..".
bool IsPlainName(const QString& name) {
    // Only the exact names "." and ".." are refused here, so names such as ".x" or "..x" pass.
    if (name == u"." || name == u"..") return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c == u'\\' || IsControl(c); });
}

// "what n is not a plain name ...", for the first element of the first
// `count` of names that is not, or empty.
template <class Array>
QString FirstNotPlain(const char* what, const Array& names, int count) {
    for (int i = 0; i < count; ++i) {
        if (IsPlainName(names[i])) continue;
        return QStringLiteral("%1 %2 is not a plain name (it holds \"/\", \"\\\", a control character, or is "
                              "\".\" or \"..\")")
            .arg(QLatin1String(what))
            .arg(i);
    }
    return {};
}

}  // namespace

QByteArray Write(const WindowRec& rec) {
    LineWriter writer;
    VisitValues(rec, writer);
    return writer.Take();
}

QString RangeProblem(const WindowRec& rec) {
    // Every check is computed and the first non-empty one is returned in this order, so a bad
    // count is reported before the index that depends on it.
    const QString problems[] = {
        OutsideProblem("PatientCount", rec.PatientCount, 0, kMaxPatients),
        IndexProblem("CurPatient", rec.CurPatient, rec.PatientCount),
        OutsideProblem("StudyCount", rec.StudyCount, 0, kMaxStudies),
        IndexProblem("CurStudy", rec.CurStudy, rec.StudyCount),
        OutsideProblem("ImageCount", rec.ImageCount, 0, kMaxImages),
        IndexProblem("CurImage", rec.CurImage, rec.ImageCount),
        OutsideProblem("FolderFileCount", rec.FolderFileCount, 0, kMaxFolderFiles),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty()) return problem;
    }
    // Only the studies the file holds are checked, whatever StudyCount says.
    for (int s = 0; s < kFileStudies; ++s) {
        const QString problem = OutsideProblem("StudyImageCount", rec.StudyImageCount[s], 0, kMaxImages);
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

QString NameProblem(const WindowRec& rec) {
    const QString problems[] = {
        FirstNotPlain("patient key", rec.PatientKeys, kFilePatients),
        FirstNotPlain("study key", rec.StudyKeys, kFileStudies),
        FirstNotPlain("image name", rec.ImageNames, kFileImageNames),
        FirstNotPlain("folder file", rec.FolderFiles, kFileFolderFiles),
    };
    for (const QString& problem : problems) {
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

ReadStatus Read(std::string_view bytes, WindowRec& record) {
    LineReader reader(bytes);
    VisitValues(record, reader);
    // A parse failure is returned with its line and skips the checks, because the fields may have
    // been only partly read.
    if (reader.Failed()) return reader.Status();
    QString problem = RangeProblem(record);
    if (problem.isEmpty()) problem = NameProblem(record);
    if (!problem.isEmpty()) return {false, 0, problem};
    return {true, 0, {}};
}

ReadStatus Load(std::string_view bytes, WindowRec& window) {
    // The copy starts as the window's record, so array elements the file does not hold keep the
    // window's values.
    auto loaded = std::make_unique<WindowRec>(window);
    const ReadStatus status = Read(bytes, *loaded);
    if (!status.ok) return status;
    // Only a copy that was fully read and checked replaces the window's record; settling comes
    // afterwards so it works on the new values.
    window = std::move(*loaded);
    SettleLoadedRecord(window);
    return status;
}

ReadStatus LoadFile(const QString& path, WindowRec& window) {
    const RegularFile::Contents file = RegularFile::Read(path, kMaxFileBytes);
    // Every outcome other than Read returns an error naming path, and nothing is parsed.
    switch (file.outcome) {
        case RegularFile::Outcome::Read: break;
        case RegularFile::Outcome::Missing:
        case RegularFile::Outcome::NotRegular: return {false, 0, QStringLiteral("%1 is not a file").arg(path)};
        case RegularFile::Outcome::TooLarge: return {false, 0, QStringLiteral("%1 is too large").arg(path)};
        case RegularFile::Outcome::ReadError: return {false, 0, QStringLiteral("%1 cannot be read").arg(path)};
    }
    // The bytes stay owned by file while Load runs; the view is used only within this call.
    return Load(std::string_view(file.bytes.constData(), static_cast<size_t>(file.bytes.size())), window);
}

SaveResult Save(const QString& path, const WindowRec& rec) {
    // Write builds the whole content in memory before AtomicFile::Replace receives it.
    const AtomicFile::Result saved = AtomicFile::Replace(path, Write(rec));
    if (saved.written) return {true, {}};
    return {false, QStringLiteral("The favourite could not be saved in %1 (%2).")
                       .arg(QDir::toNativeSeparators(path), saved.error)};
}

void SettleLoadedRecord(WindowRec& rec) {
    rec.DragActive = false;
    rec.FreehandActive = false;
    rec.FreehandState = 0;
    // Nothing more is done unless Content is 1 and CurStudy is in range of the smaller of
    // StudyCount and kStudySlots, so StudyKeys is indexed only at a checked position.
    if (rec.Content != 1 || !InRange(rec.CurStudy, std::min<int>(rec.StudyCount, kStudySlots))) return;
    const std::vector<int> files = ImaInit::StudyFilesInNumberOrder(rec, rec.StudyKeys[rec.CurStudy]);
    rec.ImageCount = static_cast<int16_t>(files.size());
    // Image m becomes the folder file at index files[m], so the image names follow the order
    // StudyFilesInNumberOrder returns.
    for (size_t m = 0; m < files.size(); ++m) rec.ImageNames[m] = rec.FolderFiles[files[m]];
    // A current image outside the rebuilt count falls back to 0, the first image.
    if (!InRange(rec.CurImage, rec.ImageCount)) rec.CurImage = 0;
}

bool IsUsableName(const QString& name) {
    // This differs from IsPlainName, which accepts empty names and names such as ".x".
    if (name.isEmpty() || name.startsWith(u'.')) return false;
    return std::none_of(name.begin(), name.end(),
                        [](QChar c) { return c == u'/' || c == u'\\' || IsControl(c); });
}

QStringList FileNames(const QString& folder) {
    // NoSort leaves all ordering to SortInListOrder.
    QStringList names = QDir(folder).entryList({QStringLiteral("*.fav")}, QDir::Files, QDir::NoSort);
    SortInListOrder(names);
    return names;
}

}  // namespace FavoritesFile
