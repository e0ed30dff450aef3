// The sample patient folder, read back from disk the way the viewer reads
// image files: names, header texts, slice centres and pixels, and whether
// the lines the viewer draws where one slice cuts another meet the slices'
// real positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "tests/support/ImageFileWriter.h"
#include "tools/sample_folder/SampleFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace sample_folder;

// Trims only blanks, not tabs or newlines. "  SP -4 " gives "SP -4", and an all-blank text gives
// "".
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Upper(std::string text) {
    // The cast to unsigned char keeps toupper defined for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The leading number of a text (0 when there is none).
double LeadingNumber(const std::string& text) {
    // from_chars reads the longest number at the start and leaves value at 0 on failure. "12.5mm"
    // gives 12.5, "abc" gives 0, and "+3" gives 0 because from_chars takes no leading plus sign.
    const std::string trimmed = Trimmed(text);
    double value = 0;
    std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    return value;
}

// "SP    -42.4" -> -42.4: the part after the last blank.
double NumberAfterLastBlank(const std::string& text) {
    const std::string trimmed = Trimmed(text);
    const size_t blank = trimmed.rfind(' ');
    // A text with no inner blank is parsed whole.
    return LeadingNumber(blank == std::string::npos ? trimmed : trimmed.substr(blank + 1));
}

// One image file as the viewer sees it.
class ImageOnDisk {
public:
    explicit ImageOnDisk(const fs::path& path) {
        // The whole file is held in memory. A path that can't be opened leaves bytes_ empty.
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    size_t Size() const { return bytes_.size(); }
    // The matrix is told from the file size alone. Pixel data is 131072 bytes for 256 and 524288
    // bytes for 512, and 160000 lies between them.
    int Matrix() const { return bytes_.size() >= 160000 ? 512 : 256; }

    std::string TextAt(size_t offset) const {
        std::string text;
        // Reads up to the first zero byte or the end of the file. An offset past the end gives "".
        for (size_t i = offset; i < bytes_.size() && bytes_[i] != 0; ++i) text += static_cast<char>(bytes_[i]);
        return text;
    }
    // row indexes kHeaderTextOffsets, so it must be a valid row number.
    std::string Text(int row) const { return TextAt(fixtures::kHeaderTextOffsets[row]); }

    double DoubleAt(size_t offset) const {
        uint64_t bits = 0;
        // The eight bytes are taken most significant first, then their bits are copied into a
        // double. at() throws if the file is shorter than offset + 8.
        for (size_t i = 0; i < 8; ++i) bits = (bits << 8) | bytes_.at(offset + i);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    Vec3 Centre() const {
        return {DoubleAt(fixtures::kPosXOffset), DoubleAt(fixtures::kPosYOffset), DoubleAt(fixtures::kPosZOffset)};
    }

    uint16_t Pixel(int x, int y) const {
        const int n = Matrix();
        // Pixels are the last n*n 16-bit values of the file, big-endian and row by row. For n =
        // 256, pixel (1, 0) starts 2 bytes after start.
        const size_t start = bytes_.size() - static_cast<size_t>(n) * n * 2;
        const size_t at = start + (static_cast<size_t>(y) * n + x) * 2;
        return static_cast<uint16_t>(bytes_[at] << 8 | bytes_[at + 1]);
    }
    double MeanAround(int x, int y, int radius) const {
        // Averages the (2*radius+1) squared pixels centred on (x, y), so radius 2 averages 25
        // pixels.
        double sum = 0;
        int count = 0;
        for (int j = y - radius; j <= y + radius; ++j) {
            for (int i = x - radius; i <= x + radius; ++i) {
                sum += Pixel(i, j);
                ++count;
            }
        }
        return sum / count;
    }

private:
    std::vector<uint8_t> bytes_;
};

struct NameParts {
    std::string key;
    int study = 0;
    int image = 0;
};

std::optional<NameParts> ParseName(const std::string& name) {
    // The key is letters and digits, then the study and image numbers, then ".ima". "AB1-3-17.ima"
    // gives {AB1, 3, 17}, and any other form gives nullopt.
    static const std::regex pattern(R"(^([A-Za-z0-9]+)-(\d+)-(\d+)\.ima$)");
    std::smatch match;
    if (!std::regex_match(name, match, pattern)) return std::nullopt;
    return NameParts{match[1], std::stoi(match[2]), std::stoi(match[3])};
}

std::string FileNameOf(const PatientPlan& patient, const StudyPlan& study, const SlicePlan& slice) {
    // Uses the support library's naming rule, so the tests and the written files agree on names.
    return fixtures::FolderImage{patient.key, study.number, slice.imageNumber, ".ima", {}}.FileName();
}

fs::path FreshTempFolder(const std::string& tag) {
    // The process id and tag keep concurrent runs and the suites of one run apart. remove_all
    // clears leftovers, and the folder itself is created later by the writer.
    const fs::path folder =
        fs::temp_directory_path() / ("vantorel-sample-" + std::to_string(::getpid()) + "-" + tag);
    fs::remove_all(folder);
    return folder;
}

class SampleFolderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = FreshTempFolder("suite");
        std::string error;
        // The folder is written once for the whole suite. written_ is the writer's file count,
        // compared later with the directory listing.
        written_ = WriteSampleFolder(folder_.string(), error);
        ASSERT_GT(written_, 0) << error;
    }
    static void TearDownTestSuite() { fs::remove_all(folder_); }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Sorted so that every test visits the files in the same order.
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static ImageOnDisk Open(const std::string& name) { return ImageOnDisk(folder_ / name); }

    static inline fs::path folder_;
    static inline int written_ = 0;
};

TEST_F(SampleFolderTest, FilesAreNamedKeyStudyImageForSeveralPatients) {
    const std::vector<std::string> names = Names();
    // The writer's count must match what is on disk, so no extra or missing files are allowed.
    ASSERT_EQ(static_cast<int>(names.size()), written_);

    std::map<std::string, std::set<int>> studiesOfKey;
    std::map<std::string, std::vector<std::string>> namesOfKey;
    std::map<std::string, std::set<std::pair<std::string, std::string>>> identityOfKey;
    for (const std::string& name : names) {
        const std::optional<NameParts> parts = ParseName(name);
        ASSERT_TRUE(parts) << name;
        // Study numbers above 11 and image numbers above 2000 must never occur.
        EXPECT_LE(parts->study, 11) << name;  // higher study numbers are never listed
        EXPECT_LE(parts->image, 2000) << name;
        studiesOfKey[parts->key].insert(parts->study);
        namesOfKey[parts->key].push_back(name);

        const ImageOnDisk image = Open(name);
        EXPECT_EQ(image.Text(fixtures::kRowStudy), "STUDY " + std::to_string(parts->study)) << name;
        EXPECT_EQ(image.Text(fixtures::kRowImage), "IMAGE " + std::to_string(parts->image)) << name;
        // Each patient's name and number sit at fixed offsets and also in header rows. Both copies
        // must agree and fit 25 and 12 characters.
        const std::string patientName = image.TextAt(fixtures::kPatientNameOffset);
        const std::string patientNumber = image.TextAt(fixtures::kPatientNumberOffset);
        EXPECT_LE(patientName.size(), 25u) << name;
        EXPECT_LE(patientNumber.size(), 12u) << name;
        EXPECT_EQ(patientName, image.Text(fixtures::kRowPatientName)) << name;
        EXPECT_EQ(patientNumber, image.Text(fixtures::kRowPatientNumber)) << name;
        identityOfKey[parts->key].insert({patientName, patientNumber});
    }

    // At least two patients, each with at least four studies. Each patient has a single identity,
    // and no two patients share a name or a number.
    ASSERT_GE(studiesOfKey.size(), 2u);
    std::set<std::string> patientNames, patientNumbers;
    for (const auto& [key, studies] : studiesOfKey) {
        EXPECT_GE(studies.size(), 4u) << key;
        ASSERT_EQ(identityOfKey[key].size(), 1u) << key << ": one name and number per patient";
        patientNames.insert(identityOfKey[key].begin()->first);
        patientNumbers.insert(identityOfKey[key].begin()->second);
    }
    EXPECT_EQ(patientNames.size(), studiesOfKey.size());
    EXPECT_EQ(patientNumbers.size(), studiesOfKey.size());

    // Files belong to a study when their name merely contains "KEY-n-", so
    // no patient's files may contain another patient's key that way.
    for (const auto& [key, unused] : studiesOfKey) {
        for (const auto& [otherKey, otherNames] : namesOfKey) {
            if (otherKey == key) continue;
            for (const std::string& name : otherNames) EXPECT_EQ(name.find(key + "-"), std::string::npos) << name;
        }
    }
}

TEST_F(SampleFolderTest, ImagesHaveBothMatrixSizesAndTwelveBitPixels) {
    std::set<int> matrices;
    for (const std::string& name : Names()) {
        const ImageOnDisk image = Open(name);
        const int n = image.Matrix();
        matrices.insert(n);
        // The file size must be exactly header plus pixels, or Matrix()'s size guess and Pixel()'s
        // offsets would be wrong.
        EXPECT_EQ(image.Size(), static_cast<size_t>(fixtures::kHeaderSize) + static_cast<size_t>(n) * n * 2) << name;
        const std::string matrixText = image.Text(fixtures::kRowMatrix);
        // A matrix text such as " 256 *256o " gives 256 from the part after '*'.
        EXPECT_EQ(LeadingNumber(matrixText.substr(matrixText.find('*') + 1)), n) << name;

        uint16_t largest = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) largest = std::max(largest, image.Pixel(x, y));
        }
        // Values must fit 12 bits, and a maximum of 1000 or less counts as an empty image.
        EXPECT_LE(largest, 4095) << name;
        EXPECT_GT(largest, 1000) << name << " shows nothing";
    }
    EXPECT_EQ(matrices, (std::set<int>{256, 512}));
}

TEST_F(SampleFolderTest, HeaderTextsHaveTheirFormsAndFitTheirFields) {
    using namespace fixtures;
    struct Form {
        int row;
        const char* pattern;
    };
    const Form forms[] = {
        {kRowSexAge, R"([MF] \d{1,3}Y)"},
        {kRowTime, R"(\d\d:\d\d)"},
        {kRowDate, R"(\d\d-(JAN|FEB|MAR|APR|MAY|JUN|JUL|AUG|SEP|OCT|NOV|DEC)-\d{4})"},
        {kRowSequence, R"([a-z0-9]{4,5} +\d{1,3})"},
        {kRowTR, R"(TR +\d+\.\d)"},
        {kRowTE, R"(TE +\d+\.\d/\d)"},
        {kRowTA, R"(TA +\d\d:\d\d)"},
        {kRowAC, R"(AC +\d+)"},
        {kRowSoftware, R"([A-Z0-9]{3,8})"},
        {kRowSlicePosition, R"(SP +-?\d+\.\d)"},
        {kRowSliceThickness, R"(SL +\d+\.\d)"},
        {kRowFieldOfView, R"(FoV \d+\*\d+)"},
        {kRowMatrix, R"( +\d+ \*\d+o )"},
        // The viewer reads a tilt from characters 5 to 7 and 8 onward, and
        // stops reading the slice geometry at a shorter text.
        {kRowOrientation, R"((Sag|Cor|Tra)( {8}|>(Sag|Cor|Tra) +-?\d+(\.\d)?))"},
        {kRowPatientPosition, R"([A-Z-]*CR[A-Z-]*)"},
        {kRowSecondDate, R"( {5})"},
        {kRowOrientation2, R"( {11})"},
    };
    // Fixed-width fields: each text with its zero byte must end before the
    // next field's offset, or the next text would cut it short.
    std::vector<int> offsets(std::begin(kHeaderTextOffsets), std::end(kHeaderTextOffsets));
    // Sorted so that upper_bound finds the next field's offset. The last field ends at
    // kHeaderSize.
    std::sort(offsets.begin(), offsets.end());

    for (const std::string& name : Names()) {
        const ImageOnDisk image = Open(name);
        for (const Form& form : forms) {
            EXPECT_TRUE(std::regex_match(image.Text(form.row), std::regex(form.pattern)))
                << name << " row " << form.row << ": \"" << image.Text(form.row) << "\"";
        }
        // For each of the 21 rows, the zero byte at offset + length must fall before the next
        // field. For example, at offset 100 with the next field at 111, a 10-character text passes
        // and an 11-character one fails.
        for (int row = 0; row < 21; ++row) {
            const int offset = kHeaderTextOffsets[row];
            const auto next = std::upper_bound(offsets.begin(), offsets.end(), offset);
            const size_t end = next == offsets.end() ? kHeaderSize : static_cast<size_t>(*next);
            EXPECT_LT(offset + image.Text(row).size(), end) << name << " row " << row;
        }
    }
}

TEST_F(SampleFolderTest, SlicePositionTextIsTheCentreAcrossThePlane) {
    std::set<std::string> planes;
    for (const std::string& name : Names()) {
        const ImageOnDisk image = Open(name);
        const std::string plane = image.Text(fixtures::kRowOrientation).substr(0, 3);
        const Vec3 centre = image.Centre();
        // The slice position is measured across the plane: x for Sag, y for Cor, and z otherwise.
        // It must match within 0.05 mm.
        const double across = plane == "Sag" ? centre.x : plane == "Cor" ? centre.y : centre.z;
        EXPECT_NEAR(NumberAfterLastBlank(image.Text(fixtures::kRowSlicePosition)), across, 0.05) << name;
        planes.insert(plane);
    }
    EXPECT_EQ(planes, (std::set<std::string>{"Cor", "Sag", "Tra"}));
}

TEST_F(SampleFolderTest, OneStudyIsTiltedAndOneIsAScout) {
    std::set<std::string> tiltedStudies, scoutStudies;
    for (const std::string& name : Names()) {
        const ImageOnDisk image = Open(name);
        // The study key is the name up to and including its last '-', as in "AB-3-", so all images
        // of a study share it.
        const std::string studyKey = name.substr(0, name.rfind('-') + 1);
        const std::string orientation = image.Text(fixtures::kRowOrientation);
        // The tilt angle is read from character 7 on. A tilted image must read "Cor>Sag" with an
        // all-blank second orientation.
        const double angle = LeadingNumber(orientation.substr(7));
        if (angle != 0) {
            EXPECT_EQ(orientation.substr(0, 7), "Cor>Sag") << name;
            EXPECT_EQ(Trimmed(image.Text(fixtures::kRowOrientation2)), "") << name;
            tiltedStudies.insert(studyKey);
        }
        if (Upper(image.Text(fixtures::kRowSequence)).find("SCOUT") != std::string::npos) scoutStudies.insert(studyKey);
    }
    EXPECT_FALSE(tiltedStudies.empty());
    EXPECT_FALSE(scoutStudies.empty());

    // A scout never shares a study with a tilt.
    for (const std::string& study : tiltedStudies) EXPECT_EQ(scoutStudies.count(study), 0u) << study;
}

// In a middle slice of every study, the image centre is brain, well above
// the noise of the corners, and walking in from the left edge the bright
// scalp comes first, then the dark skull.
TEST_F(SampleFolderTest, MiddleSlicesShowScalpSkullAndBrain) {
    // The brain's middle lies about 20 mm above the scanner's centre.
    constexpr double kBrainLevelZ = -20;
    for (const PatientPlan& patient : SamplePatients()) {
        for (const StudyPlan& study : patient.studies) {
            if (Upper(study.sequence).find("SCOUT") != std::string::npos) continue;
            // A transverse study uses the slice nearest z = -20; other studies use the slice
            // nearest 0. On a tie min_element keeps the first.
            const double middle = study.slices.front().plane == Plane::Transverse ? kBrainLevelZ : 0;
            const SlicePlan& slice = *std::min_element(
                study.slices.begin(), study.slices.end(), [middle](const SlicePlan& a, const SlicePlan& b) {
                    return std::abs(a.positionMm - middle) < std::abs(b.positionMm - middle);
                });
            const std::string name = FileNameOf(patient, study, slice);
            const ImageOnDisk image = Open(name);
            const int n = image.Matrix();
            const int c = n / 2;
            // The brain is a 5x5 mean at the centre, and the corner is a 9x9 mean around (5, 5).
            const double brain = image.MeanAround(c, c, 2);
            const double corner = image.MeanAround(5, 5, 4);
            EXPECT_LT(corner, 100) << name;
            EXPECT_GT(brain, 1000) << name;

            // Window widths are converted from mm to pixels. With a 256 mm field on a 256 matrix,
            // the scalp window is 4 pixels and the skull window 12 pixels.
            const double mmPerPixel = static_cast<double>(study.fieldOfViewMm) / n;
            int x = 0;
            while (x < c && image.Pixel(x, c) < 1000) ++x;
            ASSERT_LT(x, c) << name << ": no scalp on the middle row";
            double scalp = 0;
            for (int i = x; i < x + 4 / mmPerPixel; ++i) scalp = std::max<double>(scalp, image.Pixel(i, c));
            double skull = scalp;
            // The skull is the darkest pixel within 12 mm of the scalp start. It must be under 35%
            // of the brightest scalp pixel and under a third of the brain mean.
            for (int i = x; i < x + 12 / mmPerPixel; ++i) skull = std::min<double>(skull, image.Pixel(i, c));
            EXPECT_LT(skull, 0.35 * scalp) << name;
            EXPECT_GT(brain, 3 * skull) << name;
        }
    }
}

// ---- Slice lines ----------------------------------------------------------

// One image's slice geometry as the viewer reads it from the header.
struct HeaderGeometry {
    std::string plane;  // "SAG", "COR", "TRA"
    std::string tiltAxis1, tiltAxis2;
    double tiltAngle1 = 0, tiltAngle2 = 0;
    double position = 0, thickness = 0;  // whole millimetres
    Vec3 centre;
    // True when the patient position text contains "CR". ViewerLine then mirrors transverse lines
    // across the window.
    bool patientRightOnLeft = false;  // "CR" in the patient position
    int fieldOfView = 0;
};

// The axis whose windows show a tilt, from an orientation text's
// characters 5 to 7 and the slice's own plane.
std::string TiltAxis(const std::string& text, const std::string& plane) {
    // Characters 5 to 7 name the plane tilted toward. With own plane COR, "Cor>Sag 10" gives TRA.
    // A text of four characters or fewer, or no known plane, gives "".
    const std::string toward = text.size() > 4 ? Upper(Trimmed(text.substr(4, 3))) : "";
    if (toward == "COR") return plane == "SAG" ? "TRA" : "SAG";
    if (toward == "SAG") return plane == "COR" ? "TRA" : "COR";
    if (toward == "TRA") return plane == "SAG" ? "COR" : "SAG";
    return "";
}

HeaderGeometry ReadHeaderGeometry(const ImageOnDisk& image) {
    using namespace fixtures;
    HeaderGeometry g;
    const std::string text17 = image.Text(kRowOrientation);
    const std::string text20 = image.Text(kRowOrientation2);
    g.plane = Upper(text17.substr(0, 3));
    g.tiltAxis1 = TiltAxis(text17, g.plane);
    g.tiltAxis2 = TiltAxis(text20, g.plane);
    // min(7, size) keeps substr in range, so a short text gives "" and angle 0. Angles, position
    // and thickness are rounded to whole numbers as the viewer reads them.
    g.tiltAngle1 = std::nearbyint(LeadingNumber(text17.substr(std::min<size_t>(7, text17.size()))));
    g.tiltAngle2 = std::nearbyint(LeadingNumber(text20.substr(std::min<size_t>(7, text20.size()))));
    g.position = std::nearbyint(NumberAfterLastBlank(image.Text(kRowSlicePosition)));
    g.thickness = std::nearbyint(NumberAfterLastBlank(image.Text(kRowSliceThickness)));
    g.centre = image.Centre();
    g.patientRightOnLeft = image.Text(kRowPatientPosition).find("CR") != std::string::npos;
    const std::string fov = image.Text(kRowFieldOfView);
    // "FoV 256*256" gives 256: the number after the first blank, up to the '*'.
    g.fieldOfView = static_cast<int>(LeadingNumber(fov.substr(fov.find(' ') + 1)));
    return g;
}

struct ScreenLine {
    // End points are in window units. A vertical line runs from y = 0 to 2c, and a horizontal one
    // from x = 0 to 2c.
    bool vertical = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The line the viewer draws in a square window 2c wide (k units per mm)
// showing slice own, for the face at depth p of slice other: its rule for
// placing cross-reference lines, restated from the viewer's side.
std::optional<ScreenLine> ViewerLine(const HeaderGeometry& own, const HeaderGeometry& other, double p, double c,
                                     double k) {
    const std::string& P = own.plane;
    const std::string& Q = other.plane;
    // No line when the other slice shares own's plane.
    if (P.find(Q) != std::string::npos) return std::nullopt;
    bool vertical = false;
    double s = 1, n = 1, d = 0, e = 0;
    const double r = other.patientRightOnLeft ? -1 : 1;
    // Each plane pair sets whether the line is vertical, the sign s of depth p, the sign n applied
    // to a negative tilt, and the offset d of own's centre across the line. It also sets e, own's
    // centre along the line. r mirrors the transverse cases for a patient lying right on left.
    if (P == "COR" && Q == "SAG") vertical = true, n = -1, d = -own.centre.x, e = own.centre.z;
    else if (P == "COR") n = -1, d = -own.centre.z, e = own.centre.x;
    else if (P == "SAG" && Q == "COR") vertical = true, s = -1, d = own.centre.y, e = own.centre.z;
    else if (P == "SAG") d = -own.centre.z, e = own.centre.y;
    else if (P == "TRA" && Q == "SAG") vertical = true, n = r, d = -own.centre.x, e = own.centre.y;
    else if (P == "TRA") s = -1, n = r, d = own.centre.y, e = own.centre.x;

    double t = 0;
    // The tilt applies only when one of the other slice's tilt axes names own's plane. The second
    // axis wins when both do.
    if (other.tiltAxis1.find(P) != std::string::npos) t = other.tiltAngle1;
    if (other.tiltAxis2.find(P) != std::string::npos) t = other.tiltAngle2;
    double shift = 0;
    if (t != 0) {
        const double a = t * std::numbers::pi / 180;
        // The two ends move apart by 2 * shift, which slants the line by sin(t) over the window. A
        // negative tilt takes its sign from n.
        shift = std::sin(a) * c * (t < 0 ? n : 1);
        // With a single tilt and a centre off the line's axis, d is rotated by the tilt angle.
        if (e != 0 && other.tiltAngle2 == 0) d = std::cos(a) * d - std::sin(a) * e;
    }
    // For example, with own TRA centred at x = 0 and other SAG at p = 5, untilted, with k = 2 and
    // c = 256: q = 5*2 + 256 + 0 = 266. That is a vertical line at x = 266.
    const double q = s * p * k + c + d * k;
    if (vertical) return ScreenLine{true, q + shift, 0, q - shift, 2 * c};
    return ScreenLine{false, 0, q + shift, 2 * c, q - shift};
}

struct PlannedImage {
    // The pointers point into the plan returned by SamplePatients. They stay valid for the loop
    // over that plan.
    const PatientPlan* patient;
    const StudyPlan* study;
    const SlicePlan* slice;
};

// For every image of a middle slice of each study (and every scout image),
// the lines the viewer draws for the slices of other planes of the same
// patient lie where those slices really cut the image, within the rounding
// of the slice position to whole millimetres; the viewer's straight-line
// rules for a tilted slice are coarser, off by a few millimetres at most.
TEST_F(SampleFolderTest, LinesOfOtherSlicesLieWhereTheyCutTheImage) {
    // k = kWindow / field of view gives window units per mm. A 256 mm field gives k = 2.
    constexpr double kWindow = 512, c = kWindow / 2;
    constexpr double kReachMm = 60;  // compared across the head, not in the corners
    int compared = 0;
    for (const PatientPlan& patient : SamplePatients()) {
        std::vector<PlannedImage> all, own;
        for (const StudyPlan& study : patient.studies) {
            for (const SlicePlan& slice : study.slices) all.push_back({&patient, &study, &slice});
            const bool oneKind = std::all_of(study.slices.begin(), study.slices.end(),
                                             [&](const SlicePlan& s) { return s.plane == study.slices[0].plane; });
            // A study whose slices all share a plane contributes its middle slice. A study of
            // mixed planes contributes every slice.
            if (oneKind) own.push_back({&patient, &study, &study.slices[study.slices.size() / 2]});
            else
                for (const SlicePlan& slice : study.slices) own.push_back({&patient, &study, &slice});
        }
        for (const PlannedImage& o : own) {
            const SliceGeometry ownTruth = GeometryOf(*o.study, *o.slice);
            const HeaderGeometry ownHeader = ReadHeaderGeometry(Open(FileNameOf(patient, *o.study, *o.slice)));
            const double k = kWindow / ownHeader.fieldOfView;
            // Header centres are stored as doubles, so they must match the plan almost exactly.
            EXPECT_NEAR(ownHeader.centre.x, ownTruth.centre.x, 1e-9);
            EXPECT_NEAR(ownHeader.centre.y, ownTruth.centre.y, 1e-9);
            EXPECT_NEAR(ownHeader.centre.z, ownTruth.centre.z, 1e-9);

            for (const PlannedImage& t : all) {
                const std::string otherName = FileNameOf(patient, *t.study, *t.slice);
                const HeaderGeometry otherHeader = ReadHeaderGeometry(Open(otherName));
                const std::optional<ScreenLine> line = ViewerLine(ownHeader, otherHeader, otherHeader.position, c, k);
                if (!line) continue;
                const SliceGeometry otherTruth = GeometryOf(*t.study, *t.slice);
                const bool tilted = o.slice->tiltDegrees != 0 || t.slice->tiltDegrees != 0;
                // Tilted pairs allow 3 mm, because the viewer's straight-line rule is coarser
                // there. Other pairs allow 0.6 mm, covering the rounding of the position to whole
                // millimetres.
                const double tolerance = tilted ? 3.0 : 0.6;

                // Along the line, find where the other slice's centre plane
                // really crosses this image, and compare in millimetres.
                const Vec3 along = line->vertical ? ownTruth.down : ownTruth.right;
                const Vec3 across = line->vertical ? ownTruth.right : ownTruth.down;
                const double slope = Dot(across, otherTruth.normal);
                // slope is how fast the other plane's distance changes across the line. Under 0.5
                // the planes meet too flatly for the crossing to be measured reliably.
                ASSERT_GT(std::abs(slope), 0.5) << otherName;
                for (const double mm : {-kReachMm, 0.0, kReachMm}) {
                    const Vec3 onAxis = ownTruth.centre + mm * along;
                    // Solves (onAxis + x * across - otherCentre) · normal = 0 for x, which gives
                    // the true crossing in mm from the image axis.
                    const double crossingMm = -Dot(onAxis - otherTruth.centre, otherTruth.normal) / slope;
                    const double screenAlong = c + mm * k;
                    // Interpolates the line's cross position at the sample point, then converts it
                    // back to mm with (lineAcross - c) / k. The sample points are -60, 0 and +60
                    // mm.
                    const double lineAcross =
                        line->vertical ? line->x0 + (line->x1 - line->x0) * screenAlong / (2 * c)
                                       : line->y0 + (line->y1 - line->y0) * screenAlong / (2 * c);
                    EXPECT_NEAR((lineAcross - c) / k, crossingMm, tolerance)
                        << otherName << " in " << FileNameOf(patient, *o.study, *o.slice) << " at " << mm << " mm";
                    ++compared;
                }
            }
        }
    }
    // Guards against the loops silently skipping nearly every pair.
    EXPECT_GT(compared, 100);
}

TEST(SampleFolderOutput, TwoRunsWriteTheSameBytes) {
    const fs::path first = FreshTempFolder("first");
    const fs::path second = FreshTempFolder("second");
    std::string error;
    ASSERT_GT(WriteSampleFolder(first.string(), error), 0) << error;
    ASSERT_GT(WriteSampleFolder(second.string(), error), 0) << error;
    int compared = 0;
    // Only files listed in the first folder are compared. A file missing from the second reads as
    // an empty vector and fails.
    for (const auto& entry : fs::directory_iterator(first)) {
        const auto read = [](const fs::path& path) {
            std::ifstream in(path, std::ios::binary);
            return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        };
        EXPECT_EQ(read(entry.path()), read(second / entry.path().filename())) << entry.path().filename();
        ++compared;
    }
    EXPECT_GT(compared, 0);
    fs::remove_all(first);
    fs::remove_all(second);
}

}  // namespace
