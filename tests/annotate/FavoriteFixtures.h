// Records and favourites files for the favourites tests: a record whose
// values all differ, and edits of a file's lines.
#pragma once

#include "viewer/WindowRec.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace favtest {

// A record in which every value the file holds differs from its
// neighbours', with counts and current indices in range: patient 41 of 98,
// study 7 of 12, image 29 of 90, 1000 folder files.
inline WindowRec DistinctRecord() {
    WindowRec r;
    r.Content = 1;
    r.Reserved1 = 2;
    r.Folder = "/scans/patients/";
    for (int i = 0; i < WindowRecLimits::kPatientSlots; ++i) {
        r.PatientNumbers[i] = QStringLiteral("N%1").arg(i);
        r.PatientKeys[i] = QStringLiteral("K%1").arg(i);
    }
    r.PatientCount = 98;
    r.CurPatient = 41;
    for (int s = 0; s < WindowRecLimits::kStudySlots; ++s) r.StudyKeys[s] = QStringLiteral("K41-%1-").arg(s);
    r.StudyCount = 12;
    r.CurStudy = 7;
    for (int i = 0; i < WindowRecLimits::kImageSlots; ++i) r.ImageNames[i] = QStringLiteral("K41-7-%1.ima").arg(i + 1);
    for (int s = 0; s < WindowRecLimits::kStudySlots; ++s) {
        for (int i = 0; i < WindowRecLimits::kImageSlots; ++i) {
            ImageGeometry& g = r.Geometry[s][i];
            g.SlicePosition = static_cast<int16_t>(s * 100 + i);
            g.SliceThickness = static_cast<int16_t>(-(s + i));
            g.Orientation = s % 2 ? "Sag" : "Tra";
            g.TiltAxis1 = "COR";
            g.TiltAxis2 = QStringLiteral("S%1").arg(s);
            g.TiltAngle1 = static_cast<int16_t>(i);
            g.TiltAngle2 = static_cast<int16_t>(-s);
            g.ReservedText = QStringLiteral("R%1.%2").arg(s).arg(i);
            g.PosX = s + i / 8.0;
            g.PosY = -s * 0.5;
            g.PosZ = 0.001 * i;
        }
        r.StudyImageCount[s] = static_cast<int16_t>(90 - s);
        r.StudyInfoKey[s] = "K41";
        r.StudyDescription[s] = QStringLiteral("Desc %1").arg(s);
        r.StudyImagesText[s] = QString::number(90 - s);
        r.StudyOrientation[s] = QStringLiteral("Ori %1").arg(s);
    }
    r.GeometryLoaded = true;
    r.ImageCount = 90;
    r.CurImage = 29;
    r.DispOffset = -12.5f;
    r.DispScale = 0.25f;
    r.Reserved2 = 3;
    r.KeepSrcRect = 4;
    r.SrcX = 5;
    r.SrcY = 6;
    r.SrcWidth = 254;
    r.SrcHeight = 253;
    for (int i = 0; i < WindowRecLimits::kHeaderSlots; ++i) r.HeaderText[i] = QStringLiteral("H%1").arg(i);
    r.MatrixSize = 256;
    r.Reserved3 = -1;
    r.MaxPixel = -1000;
    for (int i = 0; i < WindowRecLimits::kFolderFileSlots; ++i) r.FolderFiles[i] = QStringLiteral("F%1.ima").arg(i);
    r.FolderFileCount = 1000;
    r.PercentR = 100;
    r.PercentG = 101;
    r.PercentB = 102;
    r.DownX = 1.5f;
    r.DownY = -2.25f;
    r.DragActive = true;
    r.PixPerMmX = 1.25;
    r.PixPerMmY = 3e-5;
    r.FreehandActive = false;
    r.FreehandState = 2;
    r.FreehandStartX = 10.5f;
    r.FreehandStartY = 11.5f;
    r.FreehandMinX = 12.5f;
    r.FreehandMaxX = 13.5f;
    r.FreehandMinY = 14.5f;
    r.FreehandMaxY = 1e20f;
    return r;
}

// The lines of a file without their ends (CR LF).
inline QList<QByteArray> Lines(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r')) line.chop(1);
    }
    return lines;
}

// The file with line `line` (1-based) replaced by text.
inline QByteArray WithLine(const QByteArray& file, int line, const QByteArray& text) {
    QList<QByteArray> lines = Lines(file);
    lines[line - 1] = text;
    return lines.join("\r\n") + "\r\n";
}

// The first `count` lines of the file, each with its end.
inline QByteArray FirstLines(const QByteArray& file, int count) {
    const QList<QByteArray> lines = Lines(file);
    QByteArray cut;
    for (int i = 0; i < count; ++i) cut += lines[i] + "\r\n";
    return cut;
}

}  // namespace favtest
