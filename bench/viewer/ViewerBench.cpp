// The folder scan and the study list with slice tracking, each beside a
// baseline that opens the same files in the same order and reads the same
// header bytes with one read call per file.
//
// Pairs: BM_ScanPatientFolder / BM_ScanBaselineReads and
// BM_FillStudyListTrackSlices / BM_StudyListBaselineReads. The printed ratios
// are to the study-list baseline; the scan's own ratio is the quotient of
// the two scan lines' times.
#include "bench/support/BaselineRatio.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/FolderScan.h"
#include "viewer/HeaderFile.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Image files are written as their header only: no reader here looks at pixels.
void WriteHeaderFile(const std::string& path, const fixtures::ImageFileSpec& spec) {
    std::vector<uint8_t> bytes = fixtures::MakeImageFile(spec);
    bytes.resize(fixtures::kHeaderSize);
    if (!fixtures::WriteBytes(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

fixtures::ImageFileSpec BenchImage(int study, int image) {
    fixtures::ImageFileSpec spec = fixtures::TypicalImage("Patient Name", "4272", study, image);
    spec.texts[fixtures::kRowOrientation] = "Cor>Sag 12";
    spec.texts[fixtures::kRowOrientation2] = "Sag        ";
    spec.posX = image;
    spec.posY = study;
    spec.posZ = 0.5;
    return spec;
}

struct Folders {
    QTemporaryDir root;
    QString scanFolder;   // 100 patients of 10 files: 1000 files
    QString studyFolder;  // one patient of 12 studies of 90 images: 1080 files
    std::vector<std::string> scanOpens;   // files the scan opens, in its order
    std::vector<std::string> studyOpens;  // files the study list opens, in its order

    Folders() {
        scanFolder = root.path() + "/scan";
        studyFolder = root.path() + "/studies";
        std::vector<fixtures::FolderImage> scanImages;
        for (int p = 0; p < 100; ++p) {
            char key[8];
            std::snprintf(key, sizeof key, "P%03d", p);
            for (int i = 1; i <= 10; ++i) scanImages.push_back({key, 0, i, ".ima", BenchImage(0, i)});
        }
        WriteFolder(scanFolder, scanImages);
        std::vector<fixtures::FolderImage> studyImages;
        for (int s = 0; s < 12; ++s) {
            for (int i = 1; i <= 90; ++i) studyImages.push_back({"PAT", s, i, ".ima", BenchImage(s, i)});
        }
        WriteFolder(studyFolder, studyImages);

        // The scan opens the first file of each new key, at most 98.
        ScanPatientFolder(scanFolder);
        QString lastKey;
        for (int j = 0; j < ScanFileCount && static_cast<int>(scanOpens.size()) < 98; ++j) {
            const QString key = ScanFiles[j].section(u'-', 0, 0);
            if (key == lastKey) continue;
            lastKey = key;
            scanOpens.push_back((ScanFolder + ScanFiles[j]).toStdString());
        }

        // The study list opens each study's first file in folder order, then
        // every image of every study in image-number order.
        TakeStudyPatient();
        ImaInit::FillStudyList(0, false);
        const WindowRec& rec = WinRecs[0];
        for (int s = 0; s < rec.StudyCount; ++s) {
            ImaInit::CountStudyFiles(rec.StudyKeys[s]);
            studyOpens.push_back((rec.Folder + ImaInit::ProbeFile).toStdString());
        }
        for (int s = 0; s < rec.StudyCount; ++s) {
            for (const int file : ImaInit::StudyFilesInNumberOrder(rec, rec.StudyKeys[s])) {
                studyOpens.push_back((rec.Folder + rec.FolderFiles[file]).toStdString());
            }
        }
    }

    void TakeStudyPatient() {
        ResetViewerState();
        CurWindow = 0;
        ScanPatientFolder(studyFolder);
        TakeScannedPatient(WinRecs[0], 0);
    }

    static void WriteFolder(const QString& folder, const std::vector<fixtures::FolderImage>& images) {
        QDir().mkpath(folder);
        for (const fixtures::FolderImage& image : images) {
            WriteHeaderFile(folder.toStdString() + "/" + image.FileName(), image.spec);
        }
    }
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

// Opens each file, reads its first bytes with one read call, closes it.
void ReadEach(const std::vector<std::string>& paths, size_t bytes, std::vector<char>& buffer) {
    buffer.resize(bytes);
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        benchmark::DoNotOptimize(::read(fd, buffer.data(), bytes));
        ::close(fd);
    }
    benchmark::ClobberMemory();
}

void BM_ScanPatientFolder(benchmark::State& state) {
    Folders& folders = TheFolders();
    for (auto _ : state) benchmark::DoNotOptimize(ScanPatientFolder(folders.scanFolder));
    state.counters["files_opened"] = static_cast<double>(folders.scanOpens.size());
}
BENCHMARK(BM_ScanPatientFolder)->Unit(benchmark::kMicrosecond);

void BM_ScanBaselineReads(benchmark::State& state) {
    Folders& folders = TheFolders();
    std::vector<char> buffer;
    // The scan reads up to the end of the patient number field.
    const size_t bytes = ScanLimits::kNumberOffset + ScanLimits::kNumberChars;
    for (auto _ : state) ReadEach(folders.scanOpens, bytes, buffer);
    state.counters["files_opened"] = static_cast<double>(folders.scanOpens.size());
}
BENCHMARK(BM_ScanBaselineReads)->Unit(benchmark::kMicrosecond);

void BM_FillStudyListTrackSlices(benchmark::State& state) {
    Folders& folders = TheFolders();
    folders.TakeStudyPatient();
    TrackSlices = true;
    WindowRec& rec = WinRecs[0];
    for (auto _ : state) {
        rec.StudyInfoKey.fill(QString());  // a patient new to the window: the rows are read too
        ImaInit::FillStudyList(0, false);
    }
    TrackSlices = false;
    state.counters["files_opened"] = static_cast<double>(folders.studyOpens.size());
}
BENCHMARK(BM_FillStudyListTrackSlices)->Unit(benchmark::kMicrosecond);

void BM_StudyListBaselineReads(benchmark::State& state) {
    Folders& folders = TheFolders();
    std::vector<char> buffer;
    for (auto _ : state) ReadEach(folders.studyOpens, static_cast<size_t>(HeaderFile::kHeaderPrefix), buffer);
    state.counters["files_opened"] = static_cast<double>(folders.studyOpens.size());
}
BENCHMARK(BM_StudyListBaselineReads)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithBaselines(argc, argv, "BM_StudyListBaselineReads",
                                           {{"BM_Scan", "BM_ScanBaselineReads"}});
}
