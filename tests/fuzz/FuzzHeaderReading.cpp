// The program's reading of an image file's header on a file of any bytes:
// the header texts of a window's image, a study's description and
// orientation, the slice geometry (positions, thickness, tilts, centre),
// and the header reader itself with a read-ahead of any size.
#include "tests/fuzz/FuzzScratch.h"
#include "viewer/HeaderFile.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QString>

#include <cmath>

namespace {

const QString kFileName = QStringLiteral("P-1-1.ima");

QString ScratchFolderText() {
    return QString::fromStdString(fuzz::ScratchFolder::Path().string()) + u'/';
}

// The reader with a small read-ahead, which makes it fetch the rest of a
// text in further reads, compared with one that reads the header at once.
void CompareReadAheads(const QString& path, size_t size, const uint8_t* data) {
    const qint64 prefix = size > 0 ? 1 + data[0] % 64 : 1;
    HeaderFile small;
    HeaderFile whole;
    if (!small.Open(path, prefix) || !whole.Open(path)) fuzz::Fail("cannot open the input");
    for (const qint64 offset : {qint64{0}, qint64{768}, qint64{795}, qint64{5504}, qint64{6058}, qint64(size)}) {
        fuzz::Check(small.Text(offset) == whole.Text(offset), "a text does not depend on the read-ahead");
        fuzz::Check(small.Field(offset, 25) == whole.Field(offset, 25), "a field does not depend on the read-ahead");
        fuzz::Check(small.Bytes8(offset) == whole.Bytes8(offset), "bytes do not depend on the read-ahead");
    }
    fuzz::Check(whole.Text(-1).isEmpty() && whole.Field(-1, 3).isEmpty(), "a negative offset reads nothing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = ScratchFolderText();
    if (!fuzz::WriteFile(fuzz::ScratchFolder::Path() / kFileName.toStdString(), data, size)) {
        fuzz::Fail("cannot write the input");
    }

    // Only the fields the readers use; the geometry is cleared so that each
    // input is read from the same start.
    CurWindow = 0;
    WindowRec& rec = WinRecs[0];
    rec.Folder = folder;
    rec.ImageNames[0] = kFileName;
    rec.ImageCount = 1;
    rec.CurImage = 0;
    rec.Geometry[0][0] = ImageGeometry{};

    fuzz::Check(ImaInit::ReadHeaderTexts(0), "the header texts of a readable file are read");
    fuzz::Check(ImaInit::ReadStudyInfo(kFileName), "the study texts of a readable file are read");
    fuzz::Check(ImaInit::ProbeDescription == rec.HeaderText[7], "the description is header text 7");

    ImaInit::ReadImageGeometry(kFileName, 0, 0);
    const ImageGeometry& geometry = rec.Geometry[0][0];
    fuzz::Check(geometry.Orientation.size() <= 3, "the orientation is at most three characters");
    // Reading the same file twice gives the same geometry (nothing is left
    // over from the first read); the centre may hold any double, NaN too.
    ImageGeometry first = geometry;
    ImaInit::ReadImageGeometry(kFileName, 0, 0);
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    fuzz::Check(first.SlicePosition == geometry.SlicePosition && first.TiltAngle1 == geometry.TiltAngle1 &&
                    first.TiltAngle2 == geometry.TiltAngle2 && first.TiltAxis1 == geometry.TiltAxis1 &&
                    same(first.PosX, geometry.PosX) && same(first.PosZ, geometry.PosZ),
                "the geometry of a file is read the same twice");

    CompareReadAheads(folder + kFileName, size, data);
    return 0;
}
