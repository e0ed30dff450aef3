// Loading a favourites file into a window's record, on fuzzed files: the
// reader with its checks and the commit that follows them.
//
// The input picks the file as tests/fuzz/FuzzFavoriteInput.h says.
//
// Findings besides crashes and sanitizer reports: a failed load that
// changed the window; a loaded record with a count or current index out of
// range; a loaded record that does not write and read back to itself.
#include "annotate/FavoritesFile.h"
#include "tests/fuzz/FuzzFavoriteInput.h"
#include "tests/fuzz/FuzzScratch.h"

#include <QByteArray>

#include <memory>
#include <string_view>

namespace {

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// A record with patients, studies and images in range, its current study's
// images among its folder files.
const QByteArray& GoodFile() {
    static const QByteArray file = [] {
        auto rec = std::make_unique<WindowRec>();
        rec->Content = 1;
        rec->Folder = "/scans/";
        rec->PatientCount = 2;
        rec->CurPatient = 1;
        rec->PatientKeys[0] = "AB";
        rec->PatientKeys[1] = "CD";
        rec->StudyCount = 2;
        rec->CurStudy = 1;
        rec->StudyKeys[0] = "CD-0-";
        rec->StudyKeys[1] = "CD-1-";
        for (int i = 0; i < 20; ++i) rec->FolderFiles[i] = QStringLiteral("CD-1-%1.ima").arg(i + 1);
        rec->FolderFileCount = 20;
        rec->ImageCount = 20;
        rec->CurImage = 15;
        rec->DispOffset = 0.5f;
        rec->DispScale = 40;
        rec->StudyDescription[1] = "se2d";
        rec->StudyInfoKey[1] = "CD";
        rec->MatrixSize = 256;
        rec->PixPerMmX = 1.024;
        return FavoritesFile::Write(*rec);
    }();
    return file;
}

void CheckInRange(const WindowRec& rec) {
    fuzz::Check(FavoritesFile::RangeProblem(rec).isEmpty(), "a loaded record has a count out of range");
    fuzz::Check(rec.ImageCount <= WindowRecLimits::kMaxImages && rec.CurImage >= 0 &&
                    (rec.ImageCount == 0 ? rec.CurImage == 0 : rec.CurImage < rec.ImageCount),
                "the settled current image lies outside its study");
    fuzz::Check(!rec.DragActive && !rec.FreehandActive && rec.FreehandState == 0, "a drag survived loading");
}

}  // namespace

// Each input allocates a few thousand texts; a smaller quarantine of freed
// memory lets them reuse pages, which nearly doubles the executions.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray file = fuzz::FavoriteInput(GoodFile(), data, size);

    // A window that already shows something of its own.
    auto window = std::make_unique<WindowRec>();
    window->Folder = "/window/";
    window->ImageNames[40] = "kept";
    const QByteArray before = FavoritesFile::Write(*window);

    const FavoritesFile::ReadStatus status = FavoritesFile::Load(View(file), *window);
    if (!status.ok) {
        fuzz::Check(FavoritesFile::Write(*window) == before && window->ImageNames[40] == "kept",
                    "a failed load changed the window");
        fuzz::Check(!status.problem.isEmpty(), "a failed load gave no reason");
        return 0;
    }
    CheckInRange(*window);

    // What a loaded window saves loads again to the same record.
    const QByteArray saved = FavoritesFile::Write(*window);
    auto again = std::make_unique<WindowRec>(*window);
    fuzz::Check(FavoritesFile::Read(View(saved), *again).ok, "a saved record does not read back");
    fuzz::Check(FavoritesFile::Write(*again) == saved, "a saved record reads back changed");
    return 0;
}
