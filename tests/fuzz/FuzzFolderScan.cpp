// The road from a folder to a window's header texts, on fuzzed file names
// and contents: the folder scan, taking a scanned patient, its study list
// with every image's slice geometry, its first study's images in number
// order and the header texts of the first image; what the limits leave out.
//
// The input is a sequence of entries, each
//   kind (1 byte, modulo 3) | name length (1 byte) | name | content length (2 bytes,
//   most significant first) | content
// kind 0 writes a file, 1 makes a folder of that name, 2 a symbolic link to
// the entry before. Lengths past the end of the input are cut to it. The
// seed generator (MakeFuzzSeeds.cpp) writes fixture folders in this form.
#include "shell/ShellState.h"
#include "tests/fuzz/FuzzScratch.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

constexpr int kMaxEntries = 12;

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;

    bool AtEnd() const { return at >= size; }
    size_t Take(size_t wanted) {
        const size_t taken = std::min(wanted, size - at);
        at += taken;
        return taken;
    }
    uint8_t Byte() { return AtEnd() ? 0 : data[at++]; }
};

// A name the folder can hold: no separators or zero bytes, not "." or "..".
std::string UsableName(const uint8_t* bytes, size_t length) {
    std::string name(reinterpret_cast<const char*>(bytes), length);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    if (name.empty() || name == "." || name == "..") return {};
    return name;
}

void WriteEntries(const uint8_t* data, size_t size) {
    const std::filesystem::path& folder = fuzz::ScratchFolder::Path();
    Reader in{data, size};
    std::string previous;
    for (int entry = 0; entry < kMaxEntries && !in.AtEnd(); ++entry) {
        const uint8_t kind = in.Byte() % 3;
        const size_t nameStart = in.at;
        const std::string name = UsableName(data + nameStart, in.Take(in.Byte()));
        const size_t length = size_t{in.Byte()} << 8 | in.Byte();
        const size_t contentStart = in.at;
        const size_t contentLength = in.Take(length);
        if (name.empty()) continue;
        const std::filesystem::path path = folder / name;
        std::error_code ignored;
        if (kind == 1) {
            std::filesystem::create_directory(path, ignored);
        } else if (kind == 2 && !previous.empty()) {
            std::filesystem::create_symlink(previous, path, ignored);
        } else {
            fuzz::WriteFile(path, data + contentStart, contentLength);
        }
        previous = name;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::ScratchFolder::Empty();
    WriteEntries(data, size);

    // A fresh record and scan for every input (copied from an empty record:
    // cheaper than building a new one each time).
    static const WindowRec kEmptyRecord;
    WinRecs[0] = kEmptyRecord;
    ResetScanState();
    TrackSlices = true;

    const QString folder = QString::fromStdString(fuzz::ScratchFolder::Path().string());
    const QStringList rows = ScanPatientFolder(folder);
    fuzz::Check(rows.size() <= ScanLimits::kMaxPatients, "at most 98 patients are listed");
    fuzz::Check(ScanFileCount >= 0 && ScanFileCount <= ScanLimits::kMaxFiles, "at most 1000 files are kept");
    // What the limits leave out is worked out from the names alone, and told
    // only when something is.
    const QString leftOut = FolderLeftOutMessage(ScanLeftOut);
    fuzz::Check(leftOut.isEmpty() == ScanLeftOut.Empty(), "a message exactly when something was left out");
    fuzz::Check(ScanLeftOut.FilesLeftOut == 0, "a fuzzed folder holds fewer files than the limit");
    if (rows.isEmpty()) {
        fuzz::Check(!TakeScannedPatient(WinRecs[0], 0), "a scan without rows has no patient to take");
        return 0;
    }

    // The last patient: the one furthest from the start of the lists.
    const int patient = static_cast<int>(rows.size()) - 1;
    fuzz::Check(TakeScannedPatient(WinRecs[0], patient), "a listed patient can be taken");
    CurWindow = 0;
    ImaInit::FillStudyList(patient, false);
    const WindowRec& rec = WinRecs[0];
    fuzz::Check(rec.StudyCount >= 0 && rec.StudyCount <= WindowRecLimits::kMaxStudies, "at most 12 studies");
    if (ImaInit::LoadStudyImages(0)) {
        fuzz::Check(rec.ImageCount >= 0 && rec.ImageCount <= WindowRecLimits::kMaxImages, "at most 90 images");
        ImaInit::ReadHeaderTexts(0);
    }
    return 0;
}
