#include "viewer/ImaInit.h"

#include "platform/FileNames.h"
#include "platform/Numbers.h"
#include "shell/ShellState.h"
#include "viewer/HeaderFile.h"
#include "viewer/ImageFileFields.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <algorithm>

namespace {

StudyListView* g_studyListView = nullptr;

using namespace WindowRecLimits;

using namespace ImageFileFields;

WindowRec* ActiveRecord() { return RecordOf(CurWindow); }

// The names of rec.FolderFiles in use; a count outside the array is cut to it.
int FolderFileTotal(const WindowRec& rec) { return std::clamp<int>(rec.FolderFileCount, 0, kFolderFileSlots); }

// Blanks only, as the header texts are padded with blanks (tabs are kept).
QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.mid(begin, end - begin);
}

double LeadingNumberOf(const QString& text) {
    const QByteArray latin = text.toLatin1();
    return Numbers::LeadingNumber(std::string_view(latin.constData(), static_cast<size_t>(latin.size())));
}

// "SP    -42.4" gives -42: the number after the last blank, ties to even.
int16_t NumberAfterLastBlank(const QString& text) {
    QString part = TrimBlanks(text);
    const qsizetype blank = part.lastIndexOf(u' ');
    if (blank >= 0) part = part.mid(blank + 1);
    return Numbers::RoundToInt16(LeadingNumberOf(part));
}

// The axis about which a plane is tilted: x names the plane it is tilted
// towards (characters 5 to 7 of the orientation text), plane the slice plane.
QString TiltAxisOf(const QString& x, const QString& plane) {
    if (x == u"COR") return plane == u"SAG" ? QStringLiteral("TRA") : QStringLiteral("SAG");
    if (x == u"SAG") return plane == u"COR" ? QStringLiteral("TRA") : QStringLiteral("COR");
    if (x == u"TRA") return plane == u"SAG" ? QStringLiteral("COR") : QStringLiteral("SAG");
    return {};
}

// Reads the axis and angle of one orientation text into axis and angle.
// False, angle untouched, when the text is shorter than 7 characters.
bool ReadTilt(const QString& text, const QString& plane, QString& axis, int16_t& angle) {
    axis = TiltAxisOf(TrimBlanks(text.mid(4, 3)).toUpper(), plane);
    if (text.size() < 7) return false;
    angle = Numbers::RoundToInt16(LeadingNumberOf(TrimBlanks(text.mid(7))));
    return true;
}

void ReadGeometryFields(HeaderFile& file, ImageGeometry& e) {
    e.SlicePosition = NumberAfterLastBlank(file.Text(kHeaderTextOffsets[kRowSlicePosition]));
    e.SliceThickness = NumberAfterLastBlank(file.Text(kHeaderTextOffsets[kRowSliceThickness]));

    const QString t = file.Text(kHeaderTextOffsets[kRowOrientation]);
    e.Orientation = t.left(3);
    const QString plane = e.Orientation.toUpper();
    if (!ReadTilt(t, plane, e.TiltAxis1, e.TiltAngle1)) return;
    const QString u = file.Text(kHeaderTextOffsets[kRowOrientation2]);
    if (!ReadTilt(u, plane, e.TiltAxis2, e.TiltAngle2)) return;

    e.PosX = BigEndianToDouble(file.Bytes8(kPosXOffset));
    e.PosY = BigEndianToDouble(file.Bytes8(kPosYOffset));
    e.PosZ = BigEndianToDouble(file.Bytes8(kPosZOffset));
}

// Index of the first folder file whose name contains key, or -1.
int FirstFileWith(const WindowRec& rec, const QString& key) {
    const int total = FolderFileTotal(rec);
    for (int i = 0; i < total; ++i) {
        if (rec.FolderFiles[i].contains(key)) return i;
    }
    return -1;
}

// StudyKeys, the list rows and the study-row cache of one patient.
void FillStudyRows(WindowRec& rec, int patient, StudyListView* view) {
    rec.StudyCount = 0;
    if (!InRange(patient, kPatientSlots)) return;
    const QString& patientKey = rec.PatientKeys[patient];
    for (int n = 0; n < ImaInit::kProbedStudies; ++n) {
        const QString key = ImaInit::StudyKey(patientKey, n);
        if (FirstFileWith(rec, key) < 0) continue;
        rec.StudyKeys[rec.StudyCount] = key;
        ImaInit::CountStudyFiles(key);  // finds the study's first file, ProbeFile
        if (rec.StudyInfoKey[n] != patientKey) {
            ImaInit::ReadStudyInfo(ImaInit::ProbeFile);
            rec.StudyDescription[n] = ImaInit::ProbeDescription;
            // The images the study can show, not every file it holds.
            rec.StudyImagesText[n] = QString::number(ImaInit::StudyFilesInNumberOrder(rec, key).size());
            rec.StudyOrientation[n] =
                ImaInit::ProbeDescription.toUpper().contains(u"SCOUT") ? QString() : ImaInit::ProbeOrientation;
            rec.StudyInfoKey[n] = patientKey;
        }
        if (view) {
            view->AddRow(QStringLiteral("x%1").arg(n), QString::number(n), rec.StudyDescription[n],
                         rec.StudyImagesText[n], rec.StudyOrientation[n]);
        }
        ++rec.StudyCount;
    }
}

// After a refill the current study is the one it was, found by its key
// among the rows now listed; a study no longer listed (a favourite may name
// more studies than its files hold) leaves the current study within the
// new count, so that every later use stays in range.
void KeepCurrentStudy(WindowRec& rec, const QString& currentKey) {
    const int count = std::min<int>(rec.StudyCount, kStudySlots);
    for (int s = 0; s < count && !currentKey.isEmpty(); ++s) {
        if (rec.StudyKeys[s] == currentKey) {
            rec.CurStudy = static_cast<int16_t>(s);
            return;
        }
    }
    if (!InRange(rec.CurStudy, count)) rec.CurStudy = 0;
}

}  // namespace

void SetStudyListView(StudyListView* view) { g_studyListView = view; }
StudyListView* CurrentStudyListView() { return g_studyListView; }

namespace ImaInit {

QString ProbeFile;
QString ProbeDescription;
QString ProbeOrientation;

void ResetProbeState() {
    ProbeFile.clear();
    ProbeDescription.clear();
    ProbeOrientation.clear();
}

QString StudyKey(const QString& patientKey, int studyNumber) {
    return patientKey + u'-' + QString::number(studyNumber) + u'-';
}

std::optional<int> ImageNumberOf(const QString& fileName) {
    const QString stem = NameWithoutExtension(fileName);
    const qsizetype first = stem.indexOf(u'-');
    if (first < 0) return std::nullopt;
    const qsizetype second = stem.indexOf(u'-', first + 1);
    if (second < 0) return std::nullopt;
    const double number = Numbers::RoundHalfEven(LeadingNumberOf(stem.mid(second + 1)));
    // Numbers outside the table (negative, above 2000) have no entry: skip the file.
    if (!(number >= 0 && number < kImageNumberSlots)) return std::nullopt;
    return static_cast<int>(number);
}

std::vector<int> StudyFilesInNumberOrder(const WindowRec& rec, const QString& studyKey) {
    return StudyFilesInNumberOrder(std::span(rec.FolderFiles.data(), FolderFileTotal(rec)), studyKey, kMaxImages);
}

std::vector<int> StudyFilesInNumberOrder(std::span<const QString> files, const QString& studyKey, int limit) {
    std::array<int16_t, kImageNumberSlots> table;
    table.fill(-1);
    int highest = 0;
    const int total = static_cast<int>(std::min<size_t>(files.size(), INT16_MAX));
    for (int i = 0; i < total; ++i) {
        const QString& name = files[i];
        if (!name.contains(studyKey)) continue;
        const std::optional<int> number = ImageNumberOf(name);
        if (!number) continue;
        table[*number] = static_cast<int16_t>(i);
        highest = std::max(highest, *number);
    }
    std::vector<int> found;
    for (int k = 0; k <= highest && static_cast<int>(found.size()) < limit; ++k) {
        if (table[k] >= 0) found.push_back(table[k]);
    }
    return found;
}

void FillStudyList(int patient, bool keepCurrent) {
    StudyListView* view = g_studyListView;
    if (view) view->BeginFill();
    if (WindowRec* rec = ActiveRecord()) {
        const QString currentKey = InRange(rec->CurStudy, kStudySlots) ? rec->StudyKeys[rec->CurStudy] : QString();
        FillStudyRows(*rec, patient, view);
        rec->GeometryLoaded = TrackSlices;
        if (TrackSlices) ReadAllStudyHeaders();
        if (!keepCurrent) {
            rec->CurStudy = 0;
            rec->Reserved3 = -1;
        } else {
            KeepCurrentStudy(*rec, currentKey);
        }
    }
    if (view) view->EndFill();
}

bool ReadAllStudyHeaders() {
    WindowRec* rec = ActiveRecord();
    if (!rec) return false;
    const int studies = std::clamp<int>(rec->StudyCount, 0, kStudySlots);
    for (int s = 0; s < studies; ++s) {
        const std::vector<int> files = StudyFilesInNumberOrder(*rec, rec->StudyKeys[s]);
        for (size_t m = 0; m < files.size(); ++m) {
            ReadImageGeometry(rec->FolderFiles[files[m]], s, static_cast<int>(m));
        }
        rec->StudyImageCount[s] = static_cast<int16_t>(files.size());
    }
    return true;
}

void ReadImageGeometry(const QString& fileName, int study, int image) {
    WindowRec* rec = ActiveRecord();
    if (!rec || !InRange(study, kStudySlots) || !InRange(image, kImageSlots)) return;
    HeaderFile file;
    if (!file.Open(rec->Folder + fileName)) return;
    ReadGeometryFields(file, rec->Geometry[study][image]);
}

int CountStudyFiles(const QString& studyKey) {
    ProbeFile.clear();
    const WindowRec* rec = ActiveRecord();
    if (!rec) return 0;
    int count = 0;
    const int total = FolderFileTotal(*rec);
    for (int i = 0; i < total; ++i) {
        if (!rec->FolderFiles[i].contains(studyKey)) continue;
        if (count == 0) ProbeFile = rec->FolderFiles[i];
        ++count;
    }
    return count;
}

bool ReadStudyInfo(const QString& fileName) {
    const WindowRec* rec = ActiveRecord();
    if (!rec) return false;
    HeaderFile file;
    if (!file.Open(rec->Folder + fileName)) return false;
    ProbeDescription = file.Text(kHeaderTextOffsets[kRowSequence]);
    ProbeOrientation = file.Text(kHeaderTextOffsets[kRowOrientation]);
    return true;
}

bool LoadStudyImages(int study) {
    if (study < 0) return true;
    WindowRec* rec = ActiveRecord();
    if (!rec) return false;
    rec->ImageCount = 0;
    if (!InRange(study, std::min<int>(rec->StudyCount, kStudySlots))) return false;
    const std::vector<int> files = StudyFilesInNumberOrder(*rec, rec->StudyKeys[study]);
    for (const int file : files) rec->ImageNames[rec->ImageCount++] = rec->FolderFiles[file];
    rec->CurImage = 0;
    return true;
}

bool ReadHeaderTexts(int window) {
    WindowRec* rec = RecordOf(window);
    if (!rec || !InRange(rec->CurImage, kImageSlots)) return false;
    HeaderFile file;
    if (!file.Open(rec->Folder + rec->ImageNames[rec->CurImage])) return false;
    for (int i = 0; i < kHeaderTexts; ++i) rec->HeaderText[i] = file.Text(kHeaderTextOffsets[i]);
    return true;
}

}  // namespace ImaInit
