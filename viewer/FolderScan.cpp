#include "viewer/FolderScan.h"

#include "viewer/HeaderFile.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

QString ScanFolder;
std::array<QString, ScanLimits::kFileSlots> ScanFiles;
int16_t ScanFileCount = 0;
std::array<QString, ScanLimits::kPatientSlots> ScanKeys;
std::array<QString, ScanLimits::kPatientSlots> ScanNumbers;
int16_t ScanCount = 0;

namespace {

using namespace ScanLimits;

// Rows of the last scan's visible list. A failed scan leaves the scan
// results half written; taking a patient then has no row to take.
int g_scanRowCount = 0;

// The header bytes a scan needs: up to the end of the patient number.
constexpr qint64 kScanPrefix = kNumberOffset + kNumberChars;

// The order of the platform's sorted lists: ascending, ignoring letter case.
// Names equal but for case keep a fixed order so a scan is repeatable.
bool ListOrderLess(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

// The folder's image file names in list order; nullopt when it cannot be listed.
std::optional<QStringList> ListImageFiles(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) return std::nullopt;
    QStringList names = QDir(folder).entryList({QStringLiteral("*.ima"), QStringLiteral("*.ami")},
                                               QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    std::sort(names.begin(), names.end(), ListOrderLess);
    return names;
}

struct FoundPatient {
    QString key;
    QString row;  // full hidden row
};

// Reads name and number of a patient's first file; false when it cannot be opened.
bool ReadPatientFields(const QString& path, QString& name, QString& number) {
    HeaderFile file;
    if (!file.Open(path, kScanPrefix)) return false;
    name = file.Field(kNameOffset, kNameChars);
    number = file.Field(kNumberOffset, kNumberChars);
    return true;
}

// Groups ScanFiles into patients in the order found; nullopt when a file fails.
std::optional<std::vector<FoundPatient>> FindPatients() {
    std::vector<FoundPatient> found;
    QSet<QString> taken;
    ScanCount = 0;
    for (int j = 0; j < ScanFileCount; ++j) {
        const QString& file = ScanFiles[j];
        const qsizetype dash = file.indexOf(u'-');
        if (dash < 0) continue;
        const QString key = file.left(dash);
        if (taken.contains(key) || ScanCount >= kMaxPatients) continue;
        taken.insert(key);
        ++ScanCount;
        ScanKeys[ScanCount - 1] = key;
        QString name, number;
        if (!ReadPatientFields(ScanFolder + file, name, number)) return std::nullopt;
        ScanNumbers[ScanCount - 1] = number;
        found.push_back({key, PatientListRow(key, number, name)});
    }
    return found;
}

}  // namespace

QString PatientListRow(const QString& key, const QString& number, const QString& name) {
    const QString three(3, u' ');
    return three + key + three + u'|' + three + number.leftJustified(kNumberChars, u' ', true) + name;
}

QStringList ScanPatientFolder(const QString& folder) {
    g_scanRowCount = 0;
    ScanFileCount = 0;
    ScanFolder = folder.endsWith(u'/') ? folder : folder + u'/';

    const std::optional<QStringList> names = ListImageFiles(folder);
    if (!names) return {};
    for (const QString& name : *names) {
        if (ScanFileCount >= kMaxFiles) break;
        ScanFiles[ScanFileCount++] = name;
    }
    if (ScanFileCount == 0) return {};

    const std::optional<std::vector<FoundPatient>> found = FindPatients();
    if (!found) return {};

    // The key list and the row list are sorted each on its own, as two sorted
    // list boxes would hold them; patient k is the k-th key. The numbers stay
    // in the order the patients were found.
    QStringList keys, rows;
    for (const FoundPatient& patient : *found) {
        keys.append(patient.key);
        rows.append(patient.row);
    }
    std::stable_sort(keys.begin(), keys.end(), ListOrderLess);
    std::stable_sort(rows.begin(), rows.end(), ListOrderLess);
    QStringList visible;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        ScanKeys[k] = keys[k];
        visible.append(rows[k].mid(rows[k].indexOf(u'|') + 1));
    }
    g_scanRowCount = static_cast<int>(visible.size());
    return visible;
}

bool TakeScannedPatient(WindowRec& rec, int selectedRow) {
    const int patients = std::clamp<int>(ScanCount, 0, kMaxPatients);
    if (!InRange(selectedRow, std::min(patients, g_scanRowCount))) return false;

    rec.FolderFiles.fill(QString());
    const int files = std::clamp<int>(ScanFileCount, 0, kMaxFiles);
    std::copy_n(ScanFiles.begin(), files, rec.FolderFiles.begin());
    rec.FolderFileCount = static_cast<int16_t>(files);
    rec.Folder = ScanFolder;

    rec.CurPatient = static_cast<int16_t>(selectedRow);
    rec.PatientCount = static_cast<int16_t>(patients);
    std::copy_n(ScanKeys.begin(), patients, rec.PatientKeys.begin());
    std::copy_n(ScanNumbers.begin(), patients, rec.PatientNumbers.begin());

    rec.Content = 1;
    rec.Reserved2 = 0;
    rec.SrcX = 0;
    rec.SrcY = 0;
    rec.Reserved3 = -1;
    rec.Reserved1 = 0;
    return true;
}

void ResetScanState() {
    g_scanRowCount = 0;
    ScanFolder.clear();
    ScanFiles.fill(QString());
    ScanFileCount = 0;
    ScanKeys.fill(QString());
    ScanNumbers.fill(QString());
    ScanCount = 0;
}
