// The folder scan of the open-patient dialog and the taking of a scanned
// patient into a window record.
//
// A scan lists the folder's image files ("*.ima" and "*.ami", in any letter
// case) in the file list's order (by name, ignoring letter case),
// groups them into patients by the key before the first "-" of the name, and
// reads each patient's name and number from the first of its files.
#pragma once

#include "viewer/FolderLimits.h"
#include "viewer/ImageFileFields.h"
#include "viewer/WindowRec.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace ScanLimits {
constexpr int kFileSlots = 1001;   // ScanFiles: 0 to 1000
constexpr int kMaxFiles = 1000;
constexpr int kPatientSlots = 101;  // ScanKeys, ScanNumbers: 0 to 100
constexpr int kMaxPatients = 98;
constexpr int kNameOffset = ImageFileFields::kPatientNameOffset;  // patient name
constexpr int kNameChars = ImageFileFields::kPatientNameChars;
constexpr int kNumberOffset = ImageFileFields::kPatientNumberOffset;  // patient number
constexpr int kNumberChars = ImageFileFields::kPatientNumberChars;
}  // namespace ScanLimits

// Results of the last scan, kept until the next one.
extern QString ScanFolder;  // the scanned folder, ending in "/"
extern std::array<QString, ScanLimits::kFileSlots> ScanFiles;
extern int16_t ScanFileCount;
extern std::array<QString, ScanLimits::kPatientSlots> ScanKeys;     // patient keys in list order
extern std::array<QString, ScanLimits::kPatientSlots> ScanNumbers;  // patient numbers in the order found
extern int16_t ScanCount;
// What the last scan's folder holds beyond the limits (empty after a scan
// that ended with no rows).
extern FolderLeftOut ScanLeftOut;

// Scans folder and returns the rows of the visible patient list, one per
// patient in key order: three blanks, the number in a 12-character field and
// the name. A folder that cannot be listed or a patient file that cannot be
// opened ends the scan with no rows; so does a folder without image files.
QStringList ScanPatientFolder(const QString& folder);

// The full hidden row of a patient: three blanks, key, three blanks, "|",
// three blanks, number left-aligned in 12 characters (cut at 12), name.
QString PatientListRow(const QString& key, const QString& number, const QString& name);

// Copies the last scan into rec as patient selectedRow: its folder files,
// folder, patients and counts, and marks the record as showing an image.
// The caller then fills the study list (FillStudyList (selectedRow, false))
// and the first study (LoadStudyImages (0)) for the window of rec, and loads
// the image. False, rec unchanged, when selectedRow is no row of the last
// scan (also after a scan that ended with no rows).
bool TakeScannedPatient(WindowRec& rec, int selectedRow);

// True the first time it is asked for a folder in this run: what a folder
// leaves out is told once, not at every scan of it.
bool FirstLeftOutNotice(const QString& folder);

// Empties the scan results (a fresh start; tests use it).
void ResetScanState();
