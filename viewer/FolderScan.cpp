#include "viewer/FolderScan.h"

#include "viewer/HeaderFile.h"
#include "viewer/ViewerState.h"

#include "platform/ListOrder.h"

#include <QFile>
#include <QSet>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

QString ScanFolder;
std::array<QString, ScanLimits::kFileSlots> ScanFiles;
int16_t ScanFileCount = 0;
std::array<QString, ScanLimits::kPatientSlots> ScanKeys;
std::array<QString, ScanLimits::kPatientSlots> ScanNumbers;
int16_t ScanCount = 0;
FolderLeftOut ScanLeftOut;

namespace {

using namespace ScanLimits;

// Rows of the last scan's visible list. A failed scan leaves the scan
// results half written; taking a patient then has no row to take.
int g_scanRowCount = 0;

// Folders whose left-out files were told in this run.
QSet<QString> g_leftOutTold;

// The header bytes a scan needs: up to the end of the patient number.
constexpr qint64 kScanPrefix = kNumberOffset + kNumberChars;

// True when name ends in extension (lower case) in any letter case.
bool EndsWithIgnoringCase(std::string_view name, std::string_view extension) {
    if (name.size() < extension.size()) return false;
    const std::string_view tail = name.substr(name.size() - extension.size());
    return std::equal(tail.begin(), tail.end(), extension.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a + 32) : a) == b;
    });
}

// ".ima" and ".ami" in any letter case: discs written on Windows often
// carry ".IMA". Hidden files stay out of the list, as a file list box
// leaves them out.
bool IsImageFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           (EndsWithIgnoringCase(name, ".ima") || EndsWithIgnoringCase(name, ".ami"));
}

// Regular files, also through a symbolic link (as opening follows it).
bool IsRegularFile(DIR* dir, const dirent* entry) {
    if (entry->d_type == DT_REG) return true;
    if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN) return false;
    struct stat info {};
    return ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// A file name as text; nullopt for a name that is no valid text in the
// file-name encoding, which could not be opened through a decoded form.
std::optional<QString> DecodeFileName(std::string_view name) {
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    }
    const QByteArray raw(name.data(), static_cast<qsizetype>(name.size()));
    QString decoded = QFile::decodeName(raw);
    if (QFile::encodeName(decoded) != raw) return std::nullopt;
    return decoded;
}

// The folder's image file names in list order; nullopt when it cannot be
// listed. A directory walk of our own: the framework's general listing costs
// several times the reading of a whole folder's patient headers.
std::optional<QStringList> ListImageFiles(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return std::nullopt;
    QStringList names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (!IsImageFileName(name) || !IsRegularFile(dir, entry)) continue;
        if (std::optional<QString> decoded = DecodeFileName(name)) names.append(std::move(*decoded));
    }
    ::closedir(dir);
    SortInListOrder(names);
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
    // A patient's files mostly follow each other. Empty until the first key,
    // which may itself be empty.
    std::optional<QString> previous;
    ScanCount = 0;
    for (int j = 0; j < ScanFileCount; ++j) {
        const QString& file = ScanFiles[j];
        const qsizetype dash = file.indexOf(u'-');
        if (dash < 0) continue;
        if (previous && QStringView(file).left(dash) == *previous) continue;
        const QString key = file.left(dash);
        previous = key;
        if (taken.contains(key)) continue;
        taken.insert(key);
        if (ScanCount >= kMaxPatients) {
            ScanLeftOut.PatientsLeftOut.append(key);
            continue;
        }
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
    ScanLeftOut = FolderLeftOut{};
    ScanFolder = folder.endsWith(u'/') ? folder : folder + u'/';

    const std::optional<QStringList> names = ListImageFiles(folder);
    if (!names) return {};
    for (const QString& name : *names) {
        if (ScanFileCount >= kMaxFiles) break;
        ScanFiles[ScanFileCount++] = name;
    }
    if (ScanFileCount == 0) return {};

    const std::optional<std::vector<FoundPatient>> found = FindPatients();
    if (!found) {
        ScanLeftOut = FolderLeftOut{};
        return {};
    }

    // The key list and the row list are sorted each on its own, as two sorted
    // list boxes would hold them; patient k is the k-th key. The numbers stay
    // in the order the patients were found.
    QStringList keys, rows;
    for (const FoundPatient& patient : *found) {
        keys.append(patient.key);
        rows.append(patient.row);
    }
    SortInListOrder(keys);
    SortInListOrder(rows);
    QStringList visible;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        ScanKeys[k] = keys[k];
        visible.append(rows[k].mid(rows[k].indexOf(u'|') + 1));
    }
    g_scanRowCount = static_cast<int>(visible.size());

    ScanLeftOut.FilesListed = static_cast<int>(names->size());
    ScanLeftOut.FilesLeftOut = ScanLeftOut.FilesListed - ScanFileCount;
    ScanLeftOut.PatientsFound = static_cast<int>(keys.size() + ScanLeftOut.PatientsLeftOut.size());
    FindStudiesLeftOut(std::span(ScanFiles.data(), ScanFileCount), keys, ScanLeftOut);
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

bool FirstLeftOutNotice(const QString& folder) {
    if (g_leftOutTold.contains(folder)) return false;
    g_leftOutTold.insert(folder);
    return true;
}

void ResetScanState() {
    g_scanRowCount = 0;
    g_leftOutTold.clear();
    ScanLeftOut = FolderLeftOut{};
    ScanFolder.clear();
    ScanFiles.fill(QString());
    ScanFileCount = 0;
    ScanKeys.fill(QString());
    ScanNumbers.fill(QString());
    ScanCount = 0;
}
