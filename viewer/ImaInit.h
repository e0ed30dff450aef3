// Study index and header reader: turns the file list of the active window's
// record into the current patient's studies, a study's images in image-number
// order, every image's slice geometry and the current image's header texts.
//
// A patient folder holds one file per image named key-study-image plus the
// extension (ABC-2-14.ima is image 14 of study 2 of patient ABC). A file
// belongs to a study when its name contains the study key "KEY-n-" anywhere
// (a case-sensitive substring test). Every procedure works on
// WinRecs[CurWindow] except ReadHeaderTexts, which takes the window.
// File names are names without folder; the folder is the record's Folder.
#pragma once

#include "viewer/StudyListView.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

struct WindowRec;

namespace ImaInit {

// Results of CountStudyFiles and ReadStudyInfo, read by FillStudyList: the
// first file of the study just counted and its header texts 7 and 17.
extern QString ProbeFile;
extern QString ProbeDescription;
extern QString ProbeOrientation;
// Empties the three results above (a fresh start).
void ResetProbeState();

// Study numbers 0 to 11 are probed; image numbers index a table 0 to 2000.
constexpr int kProbedStudies = 12;
constexpr int kImageNumberSlots = 2001;

// Fills the study list and StudyKeys for patient index patient of the
// active record; with TrackSlices on also reads every image's geometry.
// keepCurrent false puts CurStudy back to 0 (and Reserved3 to -1); true
// keeps the current study at its row in the new list, and CurStudy within
// the new count when the study is no longer listed. Each step goes on after
// a failure; the study-row cache (indexed by study number) keeps a study's
// description, file count and orientation for as long as it was filled for
// the same patient key.
void FillStudyList(int patient, bool keepCurrent);

// Reads the slice geometry of every image of every study of the active
// record into Geometry (s, m), m in the order LoadStudyImages (s) gives, and
// sets StudyImageCount. False when the active window has no record.
bool ReadAllStudyHeaders();

// Reads one file's slice geometry into Geometry (study, image) of the active
// record. Stops at the first failure, keeping the fields already written.
void ReadImageGeometry(const QString& fileName, int study, int image);

// Number of folder files whose name contains studyKey; ProbeFile becomes the
// first of them in folder order, or empty.
int CountStudyFiles(const QString& studyKey);

// Reads header texts 7 and 17 of the file into ProbeDescription and
// ProbeOrientation. False (both unchanged) when the file cannot be opened.
bool ReadStudyInfo(const QString& fileName);

// Builds ImageNames and ImageCount of study row study of the active record,
// the 90 lowest image numbers in ascending order, and sets CurImage to 0. A
// negative study does nothing and returns true. A row outside the record's
// studies fails: ImageCount is 0 and false is returned.
bool LoadStudyImages(int study);

// Reads header texts 0 to 20 of window's current image into its HeaderText.
// False, nothing changed, when the window, its CurImage or the file fail.
bool ReadHeaderTexts(int window);

// The study key of study number n of patient key: "KEY-n-".
QString StudyKey(const QString& patientKey, int studyNumber);

// The image number of a file name: the leading number of the text after the
// second "-" of the name less its last four characters, ties to even.
// nullopt for a name with fewer than two "-" or a number outside 0 to 2000.
std::optional<int> ImageNumberOf(const QString& fileName);

// Indices into rec.FolderFiles of the files of the study with studyKey, in
// ascending image number, at most 90; a later file with the same number
// replaces an earlier one.
std::vector<int> StudyFilesInNumberOrder(const WindowRec& rec, const QString& studyKey);

// The same over a list of file names (indices into it), up to `limit` files.
std::vector<int> StudyFilesInNumberOrder(std::span<const QString> files, const QString& studyKey, int limit);

}  // namespace ImaInit
