// The folder scan and the study list with slice tracking, each beside a
// baseline that opens the same files in the same order and reads the same
// header bytes with one read call per file.
//
// The scan runs on a folder of 100 patients (1000 files, 98 of them opened)
// and on a folder of one patient (1080 files, one opened). It has two
// baselines: the reads alone (BM_ScanBaselineReads), and the folder listed
// with one pass of readdir before the reads (BM_ScanBaselineListingReads),
// which is the least any scan must do and what dominates for one patient.
// The study list is compared with BM_StudyListBaselineReads.
#include "bench/support/BaselineRatio.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/FolderScan.h"
#include "viewer/HeaderFile.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QTemporaryDir>

#include <dirent.h>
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

// A folder to scan and the files the scan opens in it, in its order.
struct ScanCase {
    QString folder;
    std::vector<std::string> opens;
};

struct Folders {
    QTemporaryDir root;
    QString scanFolder;   // 100 patients of 10 files: 1000 files
    QString studyFolder;  // one patient of 12 studies of 90 images: 1080 files
    ScanCase hundredPatients;
    ScanCase onePatient;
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

        hundredPatients = {scanFolder, ScanOpens(scanFolder)};
        onePatient = {studyFolder, ScanOpens(studyFolder)};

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

    // The scan opens the first file of each new key, at most 98.
    static std::vector<std::string> ScanOpens(const QString& folder) {
        ScanPatientFolder(folder);
        std::vector<std::string> opens;
        QString lastKey;
        for (int j = 0; j < ScanFileCount && static_cast<int>(opens.size()) < 98; ++j) {
            const QString key = ScanFiles[j].section(u'-', 0, 0);
            if (key == lastKey) continue;
            lastKey = key;
            opens.push_back((ScanFolder + ScanFiles[j]).toStdString());
        }
        return opens;
    }

    const ScanCase& Scan(int64_t patients) const { return patients == 1 ? onePatient : hundredPatients; }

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

// Every entry of the folder, with one pass of readdir; the number of entries.
size_t ListFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    size_t entries = 0;
    while (const dirent* entry = ::readdir(dir)) {
        benchmark::DoNotOptimize(entry->d_name);
        ++entries;
    }
    ::closedir(dir);
    return entries;
}

// The scan reads up to the end of the patient number field.
constexpr size_t kScanBytes = ScanLimits::kNumberOffset + ScanLimits::kNumberChars;

// Arg: the folder's patient count (100 or 1).
void BM_ScanPatientFolder(benchmark::State& state) {
    const ScanCase& scan = TheFolders().Scan(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ScanPatientFolder(scan.folder));
    state.counters["files_opened"] = static_cast<double>(scan.opens.size());
}
BENCHMARK(BM_ScanPatientFolder)->ArgName("patients")->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScanBaselineReads(benchmark::State& state) {
    const ScanCase& scan = TheFolders().Scan(state.range(0));
    std::vector<char> buffer;
    for (auto _ : state) ReadEach(scan.opens, kScanBytes, buffer);
    state.counters["files_opened"] = static_cast<double>(scan.opens.size());
}
BENCHMARK(BM_ScanBaselineReads)->ArgName("patients")->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScanBaselineListingReads(benchmark::State& state) {
    const ScanCase& scan = TheFolders().Scan(state.range(0));
    const std::string folder = scan.folder.toStdString();
    std::vector<char> buffer;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ListFolder(folder));
        ReadEach(scan.opens, kScanBytes, buffer);
    }
    state.counters["files_opened"] = static_cast<double>(scan.opens.size());
}
BENCHMARK(BM_ScanBaselineListingReads)->ArgName("patients")->Arg(100)->Arg(1)->Unit(benchmark::kMicrosecond);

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
    return bench_support::RunWithBaselines(
        argc, argv, "BM_StudyListBaselineReads",
        {{"BM_Scan", "BM_ScanBaselineReads"}, {"BM_Scan", "BM_ScanBaselineListingReads"}});
}
