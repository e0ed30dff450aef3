// What a folder holds beyond what the viewer can show: files past the
// thousandth, patients past the 98th, studies numbered above 11 and images
// past the 90th of a study. The limits stay (the window record and the
// favourites file are sized by them); the user is told what they cut off.
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

struct FolderLeftOut {
    int FilesListed = 0;          // image files in the folder
    int FilesLeftOut = 0;         // past the file limit, never read
    int PatientsFound = 0;        // distinct patient keys among the files read
    QStringList PatientsLeftOut;  // keys past the patient limit, in the order found

    struct StudyNumbers {
        QString PatientKey;
        std::vector<int> Numbers;  // ascending, each above the highest shown
    };
    std::vector<StudyNumbers> StudiesLeftOut;

    struct CutStudy {
        QString PatientKey;
        int Study = 0;
        int Images = 0;  // images the study holds; only the first 90 are shown
    };
    std::vector<CutStudy> StudiesCut;

    bool Empty() const {
        return FilesLeftOut == 0 && PatientsLeftOut.isEmpty() && StudiesLeftOut.empty() && StudiesCut.empty();
    }
};

// The studies and images that the shown patients' files (names as read,
// at most the file limit) hold beyond the study-number and image limits.
// Studies are read from the names as the viewer reads them: patient key,
// "-", study number, "-", image number.
void FindStudiesLeftOut(std::span<const QString> files, const QStringList& shownPatients, FolderLeftOut& leftOut);

// One plain-English message naming what was left out and each limit; empty
// when nothing was.
QString FolderLeftOutMessage(const FolderLeftOut& leftOut);
