/*
 * Tests for ImaInit's study list, image ordering, slice geometry and header-text reading, run
 * against image files written into a temporary folder. The fixture resets program state, makes
 * window 1 the active one, points its record at the temporary folder with the single patient key
 * "ABC", and installs a fake study list view that keeps the rows it receives and the order of its
 * calls. Helpers write files with chosen header texts and set the record's folder list in a chosen
 * order, because several results depend on folder order. TearDown detaches the fake view before
 * the fixture, and with it the view, is destroyed.
 */
#include "viewer/ImaInit.h"

#include "shell/ProgramState.h"
#include "shell/ShellState.h"
#include "tests/support/TestFolders.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

using fixtures::ImageFileSpec;
using testfolders::Texts;

// Stands in for the study list widget: BeginFill drops the previous fill's rows, so rows holds
// only the latest fill, while calls keeps growing across fills until a test clears it.
struct FakeStudyList : StudyListView {
    struct Row {
        QString key, text, description, images, orientation;
    };
    std::vector<Row> rows;
    QStringList calls;

    void BeginFill() override {
        rows.clear();
        calls << "begin";
    }
    void AddRow(const QString& key, const QString& text, const QString& description, const QString& imagesText,
                const QString& orientation) override {
        rows.push_back({key, text, description, imagesText, orientation});
        calls << "row";
    }
    void EndFill() override { calls << "end"; }
};

class StudyIndex : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ResetProgramState();
        // Set before any fill so that FillStudyList sends its rows here; TearDown puts nullptr
        // back.
        SetStudyListView(&list_);
        CurWindow = 1;  // the procedures work on the active window, not on window 0
        // File names in FolderFiles are bare names; the files themselves are written into this
        // folder.
        rec().Folder = dir_.path() + "/";
        // Patient index 0 therefore stands for the key "ABC" in every test unless a test adds more
        // keys.
        rec().PatientKeys[0] = "ABC";
        rec().PatientCount = 1;
    }
    void TearDown() override { SetStudyListView(nullptr); }

    WindowRec& rec() { return WinRecs[CurWindow]; }

    // Makes names the record's folder files, in this order.
    void ListNames(const QStringList& names) {
        // Clearing every slot first keeps names from an earlier call from lingering past the new
        // count, which matters where a test reads slots beyond FolderFileCount.
        rec().FolderFiles.fill(QString());
        for (qsizetype i = 0; i < names.size(); ++i) rec().FolderFiles[i] = names[i];
        rec().FolderFileCount = static_cast<int16_t>(names.size());
    }

    // Writes the files and lists them in this order.
    void Folder(const std::vector<std::pair<QString, ImageFileSpec>>& files) {
        QStringList names;
        for (const auto& [name, spec] : files) {
            // A failed write returns from this helper only, leaving the folder list as it was; the
            // test goes on and fails on its own checks.
            ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath(name), spec));
            names << name;
        }
        ListNames(names);
    }

    // A study row whose images are listed by name only.
    void OneStudy(const QString& key) {
        // Only the key and count are set: LoadStudyImages picks images from the folder names
        // alone, so no files need to exist.
        rec().StudyKeys[0] = key;
        rec().StudyCount = 1;
    }

    QStringList ImageNames() {
        QStringList names;
        for (int i = 0; i < rec().ImageCount; ++i) names << rec().ImageNames[i];
        return names;
    }

    QTemporaryDir dir_;
    FakeStudyList list_;
};

// Puts the study description in the sequence row and the plane in the orientation row, the two
// texts a study list row shows.
ImageFileSpec Study(const std::string& description, const std::string& orientation) {
    return Texts({{fixtures::kRowSequence, description}, {fixtures::kRowOrientation, orientation}});
}

// ABC-12-1 is dropped because only studies 0 to 11 are listed. Study 0 has two files, so its row
// reads "2", and its texts come from ABC-0-1, the first file in folder order; keys become the
// patient key plus "-n-".
TEST_F(StudyIndex, ListsStudiesZeroToElevenWithTheirFirstFilesTexts) {
    Folder({{"ABC-0-1.ima", Study("fl2d     60", "Tra        ")},
            {"ABC-0-2.ima", Study("other", "Sag        ")},
            {"ABC-12-1.ima", Study("twelve", "Cor        ")},
            {"ABC-3-1.ima", Study("se2d     90", "Cor>Sag  12.5")}});
    ImaInit::FillStudyList(0, false);

    ASSERT_EQ(list_.rows.size(), 2u);
    EXPECT_EQ(list_.calls, QStringList({"begin", "row", "row", "end"}));
    const auto& first = list_.rows[0];
    EXPECT_EQ(first.key, "x0");
    EXPECT_EQ(first.text, "0");
    EXPECT_EQ(first.description, "fl2d     60");
    EXPECT_EQ(first.images, "2");
    EXPECT_EQ(first.orientation, "Tra        ");
    const auto& second = list_.rows[1];
    EXPECT_EQ(second.key, "x3");
    EXPECT_EQ(second.text, "3");
    EXPECT_EQ(second.description, "se2d     90");
    EXPECT_EQ(second.images, "1");
    EXPECT_EQ(second.orientation, "Cor>Sag  12.5");

    EXPECT_EQ(rec().StudyCount, 2);
    EXPECT_EQ(rec().StudyKeys[0], "ABC-0-");
    EXPECT_EQ(rec().StudyKeys[1], "ABC-3-");
    // Study 3 is list row 1, yet its cache entry sits at index 3.
    EXPECT_EQ(rec().StudyInfoKey[3], "ABC");  // the cache is indexed by study number
    EXPECT_EQ(rec().StudyImagesText[3], "1");
    EXPECT_EQ(WinRecs[0].StudyCount, 0);
}

// "ABC-0-" ends with "BC-0-", so patient "BC" also matches both ABC files: three files, but
// ABC-0-1 and BC-0-1 are both image 1, leaving two distinct images.
TEST_F(StudyIndex, AKeyThatEndsAnotherKeyTakesThatPatientsFilesToo) {
    Folder({{"ABC-0-1.ima", Study("abc study", "Tra        ")},
            {"ABC-0-2.ima", Study("abc study", "Tra        ")},
            {"BC-0-1.ima", Study("bc study", "Sag        ")}});
    rec().PatientKeys[1] = "BC";
    rec().PatientCount = 2;

    ImaInit::FillStudyList(1, false);
    ASSERT_EQ(list_.rows.size(), 1u);
    EXPECT_EQ(list_.rows[0].images, "2");  // the images it can show: image 1 twice is one of them
    EXPECT_EQ(list_.rows[0].description, "abc study");  // the first match in folder order

    ImaInit::LoadStudyImages(0);
    // Image 1 goes to BC-0-1 because it comes after ABC-0-1 in folder order; image 2 is ABC-0-2.
    EXPECT_EQ(ImageNames(), QStringList({"BC-0-1.ima", "ABC-0-2.ima"}));  // BC-0-1 is the later image 1
}

// Each case lists a folder and the images expected in number order. In the fourth, 2001 and -4
// fall outside 0 to 2000 while "x" counts as 0. In the fifth, 2.5 rounds to 2 and 3.5 to 4, where
// the later ABC-0-4 replaces it.
TEST_F(StudyIndex, ImagesComeInImageNumberOrderAndTheLaterNameOfANumberWins) {
    const struct {
        QStringList folder, images;
    } cases[] = {
        {{"ABC-0-1.ima", "ABC-0-10.ima", "ABC-0-2.ima"}, {"ABC-0-1.ima", "ABC-0-2.ima", "ABC-0-10.ima"}},
        {{"ABC-0-5.ami", "ABC-0-5.ima"}, {"ABC-0-5.ima"}},
        {{"ABC-0-5.ima", "ABC-0-5.ami"}, {"ABC-0-5.ami"}},
        // Numbers outside 0 to 2000 are skipped; a number without digits is 0.
        {{"ABC-0-2001.ima", "ABC-0-x.ima", "ABC-0--4.ima", "ABC-0-7.ima", "ABC-0-2000.ima"},
         {"ABC-0-x.ima", "ABC-0-7.ima", "ABC-0-2000.ima"}},
        // Halves go to the even neighbour: 3.5 is image 4.
        {{"ABC-0-2.5.ima", "ABC-0-3.5.ima", "ABC-0-4.ima"}, {"ABC-0-2.5.ima", "ABC-0-4.ima"}},
        // Other studies and other patients stay out.
        {{"ABC-1-1.ima", "XY-0-1.ima", "ABC-0-3.ima"}, {"ABC-0-3.ima"}},
    };
    for (const auto& c : cases) {
        ListNames(c.folder);
        OneStudy("ABC-0-");
        // A nonzero CurImage shows that every load starts again at the first image.
        rec().CurImage = 2;
        EXPECT_TRUE(ImaInit::LoadStudyImages(0));
        EXPECT_EQ(ImageNames(), c.images) << c.folder.join(' ').toStdString();
        EXPECT_EQ(rec().CurImage, 0);
    }
}

// The number is read from the text after the second hyphen: "1e3" is read as 1000, leading blanks
// are skipped, anything after the number such as "-3" is ignored, and no digits give 0. "X-A-0-9"
// gives 0 because the text after its second hyphen begins with "0". Fewer than two hyphens give no
// number, and so does "1e4".
TEST(ImageNumberOf, TakesTheLeadingNumberAfterTheSecondHyphen) {
    const struct {
        const char* name;
        std::optional<int> number;
    } cases[] = {
        {"ABC-2-14.ima", 14}, {"A-0-.ima", 0}, {"A-0-7-3.ima", 7}, {"A-0- 12.ima", 12}, {"A-0-1e3.ima", 1000},
        {"A-0-1e4.ima", std::nullopt}, {"A-0.ima", std::nullopt}, {"A.ima", std::nullopt},
        {"ima", std::nullopt}, {"X-A-0-9.ima", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ImaInit::ImageNumberOf(QString::fromUtf8(c.name)), c.number) << c.name;
}

TEST_F(StudyIndex, AStudyKeepsItsNinetyLowestImageNumbers) {
    QStringList names;
    // Listed from 120 down to 1, so the ninety kept are chosen by number, not by folder position.
    for (int k = 120; k >= 1; --k) names << QStringLiteral("ABC-0-%1.ima").arg(k);
    ListNames(names);
    OneStudy("ABC-0-");
    rec().CurImage = 7;
    ImaInit::LoadStudyImages(0);
    ASSERT_EQ(rec().ImageCount, 90);
    EXPECT_EQ(rec().ImageNames[0], "ABC-0-1.ima");
    EXPECT_EQ(rec().ImageNames[89], "ABC-0-90.ima");
    EXPECT_EQ(rec().CurImage, 0);
}

TEST_F(StudyIndex, LoadStudyImagesOutsideTheRecordsStudiesTakesNothing) {
    ListNames({"ABC-0-1.ima"});
    OneStudy("ABC-0-");
    rec().ImageCount = 5;
    // Returns true and leaves ImageCount at 5, unlike the studies beyond StudyCount below, which
    // return false and set it to 0.
    EXPECT_TRUE(ImaInit::LoadStudyImages(-1));  // a negative study does nothing
    EXPECT_EQ(rec().ImageCount, 5);

    rec().StudyKeys[1] = "ABC-0-";  // an old key beyond StudyCount is never used
    for (const int study : {1, 13, 500}) {
        rec().ImageCount = 5;
        EXPECT_FALSE(ImaInit::LoadStudyImages(study)) << study;
        EXPECT_EQ(rec().ImageCount, 0) << study;
    }
    // Window 9 is outside the records the procedures accept, so there is nothing to load into.
    CurWindow = 9;
    EXPECT_FALSE(ImaInit::LoadStudyImages(0));
}

// "scout" found anywhere in the description, in any case, blanks the orientation column; the
// description itself is shown unchanged.
TEST_F(StudyIndex, AScoutStudyInAnyLetterCaseShowsNoOrientation) {
    Folder({{"ABC-0-1.ima", Study("scout", "Sag        ")},
            {"ABC-1-1.ima", Study("loc ScOuT 3", "Sag        ")},
            {"ABC-2-1.ima", Study("SCOUT", "Sag        ")},
            {"ABC-3-1.ima", Study("fl2d     60", "Sag        ")}});
    ImaInit::FillStudyList(0, false);
    ASSERT_EQ(list_.rows.size(), 4u);
    EXPECT_EQ(list_.rows[0].orientation, "");
    EXPECT_EQ(list_.rows[1].orientation, "");
    EXPECT_EQ(list_.rows[2].orientation, "");
    EXPECT_EQ(list_.rows[3].orientation, "Sag        ");
    EXPECT_EQ(list_.rows[1].description, "loc ScOuT 3");
}

// The second fill finds three ABC-0 files and new texts, yet shows the cached "2", "old" and "Tra"
// because the cache entry for study 0 still carries the key "ABC".
TEST_F(StudyIndex, TheRowCacheKeepsOldTextsForTheSamePatientKey) {
    Folder({{"ABC-0-1.ima", Study("old", "Tra        ")}, {"ABC-0-2.ima", Study("old", "Tra        ")}});
    ImaInit::FillStudyList(0, false);
    ASSERT_EQ(list_.rows.size(), 1u);

    // The folder changes: another file, another description.
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-1.ima"), Study("new", "Sag        ")));
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-3.ima"), Study("new", "Sag        ")));
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABD-0-1.ima"), Study("abd", "Cor        ")));
    ListNames({"ABC-0-1.ima", "ABC-0-2.ima", "ABC-0-3.ima", "ABD-0-1.ima"});
    ImaInit::FillStudyList(0, false);
    ASSERT_EQ(list_.rows.size(), 1u);
    EXPECT_EQ(list_.rows[0].images, "2");
    EXPECT_EQ(list_.rows[0].description, "old");
    EXPECT_EQ(list_.rows[0].orientation, "Tra        ");

    // Another patient's study 0 takes the cache entry; coming back reads again.
    rec().PatientKeys[1] = "ABD";
    rec().PatientCount = 2;
    // Patient ABD's study 0 takes cache slot 0 with key "ABD", so the next fill for ABC no longer
    // matches the cache and reads the files: three images and the new texts.
    ImaInit::FillStudyList(1, false);
    EXPECT_EQ(list_.rows[0].description, "abd");
    ImaInit::FillStudyList(0, false);
    EXPECT_EQ(list_.rows[0].images, "3");
    EXPECT_EQ(list_.rows[0].description, "new");
    EXPECT_EQ(list_.rows[0].orientation, "Sag        ");
}

// Study 1's file cannot be opened, study 2's does not exist and study 3's is a directory; each of
// these rows repeats study 0's texts, every one of which comes from a study with a single file.
TEST_F(StudyIndex, AStudyWhoseFileCannotBeReadShowsTheProbeTextsOfTheStudyBefore) {
    Folder({{"ABC-0-1.ima", Study("first", "Tra        ")}});
    ASSERT_TRUE(testfolders::MakeUnopenable(dir_.filePath("ABC-1-1.ima")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("ABC-3-1.ima"));
    ListNames({"ABC-0-1.ima", "ABC-1-1.ima", "ABC-2-1.ima", "ABC-3-1.ima"});  // ABC-2-1.ima does not exist
    ImaInit::FillStudyList(0, false);
    ASSERT_EQ(list_.rows.size(), 4u);
    for (int row = 1; row < 4; ++row) {
        EXPECT_EQ(list_.rows[row].description, "first") << row;
        EXPECT_EQ(list_.rows[row].orientation, "Tra        ") << row;
        EXPECT_EQ(list_.rows[row].images, "1") << row;
    }
    EXPECT_EQ(rec().StudyCount, 4);
}

// With keepCurrent set, the current study and Reserved3 survive the fill; without it they are
// reset to 0 and -1.
TEST_F(StudyIndex, KeepCurrentKeepsTheCurrentStudy) {
    ListNames({"ABC-0-1.ima", "ABC-1-1.ima"});
    rec().CurStudy = 1;
    rec().Reserved3 = 5;
    ImaInit::FillStudyList(0, true);
    EXPECT_EQ(rec().CurStudy, 1);
    EXPECT_EQ(rec().Reserved3, 5);
    ImaInit::FillStudyList(0, false);
    EXPECT_EQ(rec().CurStudy, 0);
    EXPECT_EQ(rec().Reserved3, -1);
}

TEST_F(StudyIndex, IndicesOutsideTheRecordFillNoRows) {
    ListNames({"ABC-0-1.ima"});
    // Patient indices outside the record leave the list empty and also clear StudyCount, which was
    // set to 4 just before.
    for (const int patient : {-1, 101, 30000}) {
        rec().StudyCount = 4;
        ImaInit::FillStudyList(patient, false);
        EXPECT_TRUE(list_.rows.empty()) << patient;
        EXPECT_EQ(rec().StudyCount, 0) << patient;
    }

    // A file count beyond the array reads the array; a negative one nothing.
    rec().FolderFiles[0].clear();
    // Slot 0 is emptied and the only name sits at slot 1000: with a count of 5000 the scan still
    // reaches it, so reading is bounded by the array, not by the count.
    rec().FolderFiles[1000] = "ABC-0-1.ima";
    rec().FolderFileCount = 5000;
    ImaInit::FillStudyList(0, false);
    EXPECT_EQ(list_.rows.size(), 1u);
    rec().FolderFileCount = -3;
    ImaInit::FillStudyList(0, false);
    EXPECT_TRUE(list_.rows.empty());

    // No active record: the list is cleared and shown again, no record changes.
    list_.calls.clear();
    CurWindow = 7;
    ImaInit::FillStudyList(0, false);
    EXPECT_EQ(list_.calls, QStringList({"begin", "end"}));
    // With no active record, counting gives 0 and reading all headers fails.
    EXPECT_EQ(ImaInit::CountStudyFiles("ABC-0-"), 0);
    EXPECT_FALSE(ImaInit::ReadAllStudyHeaders());

    SetStudyListView(nullptr);  // without a list the records are still filled
    CurWindow = 1;
    rec().FolderFiles[0] = "ABC-0-1.ima";
    rec().FolderFileCount = 1;
    ImaInit::FillStudyList(0, false);
    EXPECT_EQ(rec().StudyCount, 1);
}

// Every value depends on the slice number, e.g. slice 3 gives position text "SP    3.0" and
// positions 3.5, -3.5 and 0.25, so each stored entry can be checked against its image number.
ImageFileSpec Geometry(int slicePosition, double posX) {
    ImageFileSpec spec = Texts({{fixtures::kRowSlicePosition, "SP    " + std::to_string(slicePosition) + ".0"},
                                {fixtures::kRowSliceThickness, "SL      3.0"},
                                {fixtures::kRowOrientation, "Tra        "},
                                {fixtures::kRowOrientation2, "Tra        "}});
    spec.posX = posX;
    spec.posY = -posX;
    spec.posZ = 0.25;
    return spec;
}

// Files are listed out of number order. Geometry rows follow the list rows, so study 2 is row 1,
// and within a row, entries follow the order LoadStudyImages gives; the 99 preset in row 1 must be
// overwritten.
TEST_F(StudyIndex, WithTrackSlicesGeometryFollowsTheImageOrderOfEveryStudy) {
    Folder({{"ABC-0-3.ima", Geometry(3, 3.5)}, {"ABC-0-1.ima", Geometry(1, 1.5)}, {"ABC-0-2.ima", Geometry(2, 2.5)},
            {"ABC-2-20.ima", Geometry(20, 20.5)}, {"ABC-2-10.ima", Geometry(10, 10.5)}});
    rec().Geometry[1][0].SlicePosition = 99;  // the second row is study 2
    TrackSlices = true;
    ImaInit::FillStudyList(0, false);

    EXPECT_TRUE(rec().GeometryLoaded);
    EXPECT_EQ(rec().StudyImageCount[0], 3);
    EXPECT_EQ(rec().StudyImageCount[1], 2);
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(ImaInit::LoadStudyImages(s));
        for (int m = 0; m < rec().ImageCount; ++m) {
            const int number = *ImaInit::ImageNumberOf(rec().ImageNames[m]);
            const ImageGeometry& e = rec().Geometry[s][m];
            EXPECT_EQ(e.SlicePosition, number) << s << " " << m;
            EXPECT_EQ(e.SliceThickness, 3);
            EXPECT_EQ(e.PosX, number + 0.5);
            EXPECT_EQ(e.PosY, -(number + 0.5));
            EXPECT_EQ(e.PosZ, 0.25);
        }
    }

    // Off: the flag says the geometry is not this patient's, and none is read.
    TrackSlices = false;
    // With TrackSlices off, the 99 written here stays, showing no geometry is read at all.
    rec().Geometry[0][0].SlicePosition = 99;
    ImaInit::FillStudyList(0, false);
    EXPECT_FALSE(rec().GeometryLoaded);
    EXPECT_EQ(rec().Geometry[0][0].SlicePosition, 99);
}

// The axis is the plane named neither before nor after ">", in capitals and found in any letter
// case: Cor>Sag gives TRA, Tra>Cor gives SAG. An unknown plane gives an empty axis. Angles round
// half to even, e.g. 12.5 to 12 and -7.5 to -8, and a missing angle is 0.
TEST_F(StudyIndex, OrientationTextsGivePlaneTiltAxisAndAngle) {
    const struct {
        const char* text;
        const char* plane;
        const char* axis;
        int angle;
    } cases[] = {
        {"Cor>Sag  12.5", "Cor", "TRA", 12}, {"Sag        ", "Sag", "", 0}, {"Tra>Cor -7.5", "Tra", "SAG", -8},
        {"Sag>Tra  3.5", "Sag", "COR", 4},   {"cor>sag  1", "cor", "TRA", 1}, {"Cor>Tra  90", "Cor", "SAG", 90},
        {"Tra>Sag  45", "Tra", "COR", 45},   {"Sag>Cor 2", "Sag", "TRA", 2},  {"Cor>XYZ  5", "Cor", "", 5},
        {"Tra>Sag", "Tra", "COR", 0},
    };
    int image = 0;
    for (const auto& c : cases) {
        const QString name = QStringLiteral("ABC-0-%1.ima").arg(image);
        ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath(name), Texts({{fixtures::kRowOrientation, c.text}})));
        // The "OLD" preset shows that an empty axis is written, not skipped.
        rec().Geometry[0][image].TiltAxis1 = "OLD";
        ImaInit::ReadImageGeometry(name, 0, image);
        const ImageGeometry& e = rec().Geometry[0][image];
        EXPECT_EQ(e.Orientation, c.plane) << c.text;
        EXPECT_EQ(e.TiltAxis1, c.axis) << c.text;
        EXPECT_EQ(e.TiltAngle1, c.angle) << c.text;
        ++image;
    }
}

// The value after the last blank is rounded half to even (12.5 to 12), held to the int16 range
// (99999999 to 32767, -1e9 to -32768), and 0 when empty or not a number; "  13  " still gives 13.
TEST_F(StudyIndex, SlicePositionAndThicknessTakeTheNumberAfterTheLastBlank) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"SP    -42.4", -42}, {"SL      3.0", 3}, {"SP    12.5", 12}, {"SP 99999999", 32767},
        {"SP -1e9", -32768},  {"", 0},            {"SP x", 0},         {"  13  ", 13},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(testfolders::WriteHeader(
            dir_.filePath("ABC-0-1.ima"),
            Texts({{fixtures::kRowSlicePosition, c.text}, {fixtures::kRowSliceThickness, c.text}})));
        ImaInit::ReadImageGeometry("ABC-0-1.ima", 0, 0);
        EXPECT_EQ(rec().Geometry[0][0].SlicePosition, c.value) << c.text;
        EXPECT_EQ(rec().Geometry[0][0].SliceThickness, c.value) << c.text;
    }
}

TEST_F(StudyIndex, GeometryReadingStopsAtTheFirstFailureKeepingWhatWasRead) {
    // Distinct preset values show which fields a partial read overwrote and which it left alone.
    const auto preset = [this] {
        ImageGeometry& e = rec().Geometry[0][0];
        e = ImageGeometry{};
        e.SlicePosition = 99;
        e.TiltAngle1 = 77;
        e.TiltAxis2 = "OLD";
        e.TiltAngle2 = 66;
        e.PosX = 5;
    };
    const ImageGeometry& e = rec().Geometry[0][0];

    // Text 17 shorter than 7 characters: plane and axis are written, nothing after.
    preset();
    ImageFileSpec spec = Geometry(4, 1.0);
    spec.texts[fixtures::kRowOrientation] = "Cor>S";
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-1.ima"), spec));
    ImaInit::ReadImageGeometry("ABC-0-1.ima", 0, 0);
    EXPECT_EQ(e.SlicePosition, 4);
    EXPECT_EQ(e.Orientation, "Cor");
    EXPECT_EQ(e.TiltAxis1, "");
    EXPECT_EQ(e.TiltAngle1, 77);
    EXPECT_EQ(e.TiltAxis2, "OLD");
    EXPECT_EQ(e.PosX, 5);

    // Text 20 too short: its axis is written, its angle and the positions not.
    preset();
    spec = Geometry(4, 1.0);
    spec.texts[fixtures::kRowOrientation2] = "Sag";
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-1.ima"), spec));
    ImaInit::ReadImageGeometry("ABC-0-1.ima", 0, 0);
    EXPECT_EQ(e.TiltAngle1, 0);
    EXPECT_EQ(e.TiltAxis2, "");
    EXPECT_EQ(e.TiltAngle2, 66);
    EXPECT_EQ(e.PosX, 5);

    // A file that cannot be opened writes nothing.
    preset();
    ImaInit::ReadImageGeometry("ABC-0-9.ima", 0, 0);
    EXPECT_EQ(e.SlicePosition, 99);
    EXPECT_EQ(e.TiltAxis2, "OLD");

    // Places outside the geometry table are skipped.
    for (const auto& [study, image] : {std::pair{13, 0}, {0, 91}, {-1, 0}, {0, -1}}) {
        ImaInit::ReadImageGeometry("ABC-0-1.ima", study, image);
    }
    EXPECT_EQ(e.SlicePosition, 99);
}

TEST_F(StudyIndex, NonFinitePositionsAreStoredAsRead) {
    ImageFileSpec spec = Geometry(1, std::numeric_limits<double>::quiet_NaN());
    spec.posY = std::numeric_limits<double>::infinity();
    spec.posZ = -std::numeric_limits<double>::infinity();
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-1.ima"), spec));
    // Study 2, image 89 lies inside the table; the NaN and infinities read from the file are kept
    // as they are.
    ImaInit::ReadImageGeometry("ABC-0-1.ima", 2, 89);
    const ImageGeometry& e = rec().Geometry[2][89];
    EXPECT_TRUE(std::isnan(e.PosX));
    EXPECT_EQ(e.PosY, std::numeric_limits<double>::infinity());
    EXPECT_EQ(e.PosZ, -std::numeric_limits<double>::infinity());
}

TEST_F(StudyIndex, HeaderTextsAreReadUntrimmedFromWindows1252) {
    std::map<int, std::string> texts;
    // Trailing blanks are part of each text, and the comparison below shows they are kept.
    for (int row = 0; row < 21; ++row) texts[row] = "r" + std::to_string(row) + " ";  // fits the 6 bytes of row 3
    texts[fixtures::kRowPatientName] = "M\xFCller \x80";
    texts[fixtures::kRowOrientation] = "Cor        ";
    ASSERT_TRUE(testfolders::WriteHeader(dir_.filePath("ABC-0-1.ima"), Texts(texts)));
    // ReadHeaderTexts reads the record of the window passed to it, using that record's folder and
    // current image name, not the active window's.
    WindowRec& other = WinRecs[2];  // the window given, not the active one
    other.Folder = rec().Folder;
    other.ImageNames[3] = "ABC-0-1.ima";
    other.CurImage = 3;
    other.HeaderText[21] = "kept";

    ASSERT_TRUE(ImaInit::ReadHeaderTexts(2));
    // Bytes 0xFC and 0x80 decode in Windows-1252 to "ü" and "€".
    EXPECT_EQ(other.HeaderText[0], QString::fromUtf8("Müller €"));
    EXPECT_EQ(other.HeaderText[17], "Cor        ");
    for (int row = 1; row < 21; ++row) {
        if (row != fixtures::kRowOrientation) EXPECT_EQ(other.HeaderText[row].toStdString(), texts[row]);
    }
    // Slot 21 lies beyond the texts read and keeps its value; the active record's texts stay
    // empty.
    EXPECT_EQ(other.HeaderText[21], "kept");
    EXPECT_EQ(rec().HeaderText[0], "");
}

TEST_F(StudyIndex, HeaderTextsEndAtTheEndOfAShortFileOrAtTheirBound) {
    rec().ImageNames[0] = "ABC-0-1.ima";
    rec().CurImage = 0;
    const QString path = dir_.filePath("ABC-0-1.ima");

    // The file ends inside text 13; texts further on are empty.
    std::vector<uint8_t> bytes = fixtures::MakeImageFile(Texts({{fixtures::kRowSlicePosition, "SP    -42.4"},
                                                                {fixtures::kRowStudy, "STUDY 7"}}));
    // The file now ends 4 bytes into text 13, which yields "SP  ", the first four characters of
    // "SP    -42.4".
    bytes.resize(5806);
    ASSERT_TRUE(fixtures::WriteBytes(path.toStdString(), bytes));
    ASSERT_TRUE(ImaInit::ReadHeaderTexts(1));
    EXPECT_EQ(rec().HeaderText[13], "SP  ");
    EXPECT_EQ(rec().HeaderText[5], "");  // 5541 lies before the end, but is empty
    EXPECT_EQ(rec().HeaderText[6], "");  // 5938 lies past the end
    EXPECT_EQ(rec().HeaderText[0], "");

    // A text far longer than any field, with a zero byte far behind it or
    // none at all, is cut at the bound.
    bytes = fixtures::MakeImageFile(ImageFileSpec{});
    // Text 0 starts at 6058: first with 20000 'A's and a zero byte behind them, then with the file
    // ending after the 'A's; both are cut to 256 characters.
    bytes.resize(6058);
    bytes.insert(bytes.end(), 20000, 'A');
    bytes.push_back(0);
    bytes.insert(bytes.end(), 3000, 'B');
    ASSERT_TRUE(fixtures::WriteBytes(path.toStdString(), bytes));
    ASSERT_TRUE(ImaInit::ReadHeaderTexts(1));
    EXPECT_EQ(rec().HeaderText[0], QString(256, 'A'));
    bytes.resize(6058 + 20000);
    ASSERT_TRUE(fixtures::WriteBytes(path.toStdString(), bytes));
    ASSERT_TRUE(ImaInit::ReadHeaderTexts(1));
    EXPECT_EQ(rec().HeaderText[0], QString(256, 'A'));
}

// A missing file, a current image of 91 or -1, and windows 5 and -1 all return false, and
// HeaderText[7] keeps "before" throughout.
TEST_F(StudyIndex, HeaderTextsOfAFileThatCannotBeReadStayAsTheyWere) {
    rec().HeaderText[7] = "before";
    rec().ImageNames[0] = "ABC-0-1.ima";  // not on disk
    rec().CurImage = 0;
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(1));
    rec().CurImage = 91;
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(1));
    rec().CurImage = -1;
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(1));
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(5));
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(-1));
    EXPECT_EQ(rec().HeaderText[7], "before");
}

}  // namespace
