/*
 * Tests the patient-folder scan: ScanPatientFolder reads a folder's image files into shared scan
 * state (ScanFiles, ScanKeys, ScanNumbers, their counts, ScanFolder, ScanLeftOut) and returns one
 * visible row per patient key. TakeScannedPatient then copies that state into a WindowRec, so a
 * scan must come before any take, and a failed scan leaves nothing to take. FolderLeftOutMessage
 * and FirstLeftOutNotice report what the scan's limits dropped. The last tests follow a taken
 * patient into ImaInit's study list, image list and header texts.
 */
#include "viewer/FolderScan.h"

#include "shell/ProgramState.h"
#include "shell/ShellState.h"
#include "tests/support/TestFolders.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace {

using fixtures::ImageFileSpec;

// Only the patient's name and number are set; every other header field keeps the spec's default.
ImageFileSpec Patient(const std::string& name, const std::string& number) {
    ImageFileSpec spec;
    spec.patientName = name;
    spec.patientNumber = number;
    return spec;
}

// The visible row of a patient: the number field is 12 characters wide.
QString Row(const QString& number, const QString& name) {
    // leftJustified with truncation pads or cuts the number to exactly 12 characters, so "111"
    // becomes "111" plus nine spaces and the name always starts at index 15.
    return "   " + number.leftJustified(12, ' ', true) + name;
}

// The scan writes shared globals, so each test starts from reset program state and a fresh
// temporary folder.
class FolderScan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ResetProgramState();
        folder_ = dir_.path();
    }

    // Write makes a file with an image header; Touch makes an empty one, since opening WriteOnly
    // creates a zero-length file.
    void Write(const QString& name, const ImageFileSpec& spec = ImageFileSpec{}) {
        ASSERT_TRUE(testfolders::WriteHeader(folder_ + "/" + name, spec));
    }
    void Touch(const QString& name) {
        QFile file(folder_ + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Only the first ScanFileCount entries belong to the last scan; Keys likewise stops at
    // ScanCount.
    QStringList Files() const {
        QStringList names;
        for (int i = 0; i < ScanFileCount; ++i) names << ScanFiles[i];
        return names;
    }
    QStringList Keys() const {
        QStringList keys;
        for (int i = 0; i < ScanCount; ++i) keys << ScanKeys[i];
        return keys;
    }

    QTemporaryDir dir_;
    QString folder_;
};

// The key is the text before the first hyphen, and each key's row comes from its first file only:
// "Other" from ABC-0-2 never shows.
TEST_F(FolderScan, GroupsImageFilesIntoPatientsReadFromTheirFirstFile) {
    Write("ABC-0-1.ima", Patient("Alpha", "111"));
    Write("ABC-0-2.ima", Patient("Other", "999"));
    Write("XY-1-1.ami", Patient("Ypsilon", "22"));
    Write("plain.ima", Patient("Nobody", "0"));
    Write("ABC-0-3.IMA", Patient("Upper", "3"));  // the extension matches in any case
    Write("ABC-0-4.ima.bak");
    Write("notes.txt");
    Write(".HID-0-1.ima", Patient("Hidden", "5"));
    // A folder with an image-like name is not taken as a file.
    ASSERT_TRUE(QDir(folder_).mkdir("D-0-1.ima"));
    ASSERT_TRUE(QFile::link(folder_ + "/XY-1-1.ami", folder_ + "/LNK-0-1.ima"));  // a link to a file counts
    ASSERT_TRUE(QFile::link(folder_ + "/gone.ima", folder_ + "/DNG-0-1.ima"));   // a dangling one does not

    const QStringList rows = ScanPatientFolder(folder_);

    // The LNK row reads Ypsilon because the link points at XY's file; plain.ima has no hyphen, so
    // it is listed as a file but makes no patient.
    EXPECT_EQ(rows, QStringList({Row("111", "Alpha"), Row("22", "Ypsilon"), Row("22", "Ypsilon")}));
    EXPECT_EQ(Files(),
              QStringList({"ABC-0-1.ima", "ABC-0-2.ima", "ABC-0-3.IMA", "LNK-0-1.ima", "plain.ima", "XY-1-1.ami"}));
    EXPECT_EQ(Keys(), QStringList({"ABC", "LNK", "XY"}));
    // ScanNumbers is indexed by patient: 0 is ABC's, 2 is XY's.
    EXPECT_EQ(ScanNumbers[0], "111");
    EXPECT_EQ(ScanNumbers[2], "22");
    // ScanFolder gains a trailing slash.
    EXPECT_EQ(ScanFolder, folder_ + "/");
}

// The name is cut at 25 characters and the number at 12, and a control byte such as \x01 or a tab
// ends either early; byte \xFC is read as ü, and empty fields give empty text.
TEST_F(FolderScan, NameAndNumberAreCutAtTheirLengthOrAtAControlByte) {
    const struct {
        const char* key;
        std::string name, number;
        QString shownNumber, shownName;
    } cases[] = {
        {"K1", "Bob\x01Smith", "12\t34", "12", "Bob"},
        {"K2", std::string(30, 'N'), "123456789012345", "123456789012", QString(25, 'N')},
        {"K3", "M\xFCller", "", "", QString::fromUtf8("Müller")},
        {"K4", "", "7", "7", ""},
    };
    // Each case has its own key, so the rows come out in case order K1 to K4.
    for (const auto& c : cases) Write(QString(c.key) + "-0-1.ima", Patient(c.name, c.number));

    const QStringList rows = ScanPatientFolder(folder_);
    ASSERT_EQ(rows.size(), 4);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(rows[k], Row(cases[k].shownNumber, cases[k].shownName)) << cases[k].key;
        // Three spaces plus the 12-character number field put every name at index 15.
        EXPECT_EQ(rows[k].mid(15), cases[k].shownName) << "names line up after the 12-character field";
    }
}

// The full row puts the key between three spaces and "   |   ", then the number padded to 12; a
// 13-character number loses its last digit, and an empty name leaves nothing after the field.
TEST_F(FolderScan, FullRowsCarryKeyAndBarBeforeTheNumberField) {
    EXPECT_EQ(PatientListRow("ABC", "4272", "Name"), "   ABC   |   4272        Name");
    EXPECT_EQ(PatientListRow("K", "1234567890123", ""), "   K   |   123456789012");
}

// ABC-0-1 and abc-0-1 are equal ignoring case and sit together in the file list, yet their keys
// differ by case, so they are two patients and the scan gives five rows.
TEST_F(FolderScan, FilesAreOrderedIgnoringCaseAndKeysCompareWithCase) {
    for (const char* name : {"b-0-1.ima", "A-0-1.ima", "c-0-1.ami", "abc-0-1.ima", "ABC-0-1.ima"}) Write(name);
    const QStringList rows = ScanPatientFolder(folder_);
    EXPECT_EQ(rows.size(), 5);
    EXPECT_EQ(Files(), QStringList({"A-0-1.ima", "ABC-0-1.ima", "abc-0-1.ima", "b-0-1.ima", "c-0-1.ami"}));
    EXPECT_EQ(Keys(), QStringList({"A", "ABC", "abc", "b", "c"}));
}

// A file starting with a hyphen has the empty key; both such files share that one patient, shown
// from the first file.
TEST_F(FolderScan, AnEmptyKeyBeforeTheFirstHyphenIsAPatientOfItsOwn) {
    // "-" sorts before letters, so these files come first in the list.
    Write("-0-1.ima", Patient("Keyless", "K0"));
    Write("-0-2.ima", Patient("Keyless again", "K1"));
    Write("A-0-1.ima", Patient("Plain", "N2"));
    const QStringList rows = ScanPatientFolder(folder_);

    EXPECT_EQ(Keys(), QStringList({"", "A"}));
    EXPECT_EQ(rows, QStringList({Row("K0", "Keyless"), Row("N2", "Plain")}));
}

TEST_F(FolderScan, KeysAreSortedWhileNumbersStayInTheOrderFound) {
    // "A!-0-1.ima" comes first in the file list ("!" sorts before "-"), but
    // key "A" comes before key "A!".
    Write("A!-0-1.ima", Patient("Bang", "N1"));
    Write("A-0-1.ima", Patient("Plain", "N2"));
    const QStringList rows = ScanPatientFolder(folder_);

    // Keys come out sorted, so "A" leads even though its file comes second.
    EXPECT_EQ(Keys(), QStringList({"A", "A!"}));
    EXPECT_EQ(rows, QStringList({Row("N2", "Plain"), Row("N1", "Bang")}));
    // ScanNumbers keeps file order, so index 0 holds N1 from A!-0-1 while ScanKeys[0] is "A".
    EXPECT_EQ(ScanNumbers[0], "N1");
    EXPECT_EQ(ScanNumbers[1], "N2");

    WindowRec rec;
    // The take copies keys and numbers slot by slot, so slot 0 pairs key A with number N1.
    ASSERT_TRUE(TakeScannedPatient(rec, 0));
    EXPECT_EQ(rec.PatientKeys[0], "A");
    EXPECT_EQ(rec.PatientNumbers[0], "N1");
}

// Only the first 1000 files in sorted order are read: zz-0-1.ima is the 1001st and is dropped, and
// the 999 hyphenless names in between make no patient.
TEST_F(FolderScan, AtMostAThousandFilesAndNamesWithoutHyphenCount) {
    Write("aa-0-1.ima", Patient("First", "1"));
    // Names n0000 to n0998 sort between "aa" and "zz".
    for (int i = 0; i < 999; ++i) Touch(QStringLiteral("n%1.ima").arg(i, 4, 10, QChar('0')));
    Write("zz-0-1.ima", Patient("Last", "2"));

    const QStringList rows = ScanPatientFolder(folder_);
    EXPECT_EQ(ScanFileCount, 1000);
    EXPECT_EQ(ScanFiles[0], "aa-0-1.ima");
    EXPECT_EQ(ScanFiles[999], "n0998.ima");
    EXPECT_EQ(rows, QStringList({Row("1", "First")}));
    EXPECT_EQ(Keys(), QStringList({"aa"}));
}

// Of 120 keys only P000 to P097 are kept; slot 98 stays empty, so taking index 98 fails.
TEST_F(FolderScan, AtMostNinetyEightPatients) {
    for (int p = 0; p < 120; ++p) {
        const QString key = QStringLiteral("P%1").arg(p, 3, 10, QChar('0'));
        Write(key + "-0-1.ima", Patient("Name", key.toStdString()));
    }
    const QStringList rows = ScanPatientFolder(folder_);
    ASSERT_EQ(rows.size(), 98);
    EXPECT_EQ(ScanCount, 98);
    EXPECT_EQ(ScanKeys[97], "P097");
    EXPECT_EQ(ScanKeys[98], "");
    EXPECT_EQ(rows[97], Row("P097", "Name"));

    WindowRec rec;
    ASSERT_TRUE(TakeScannedPatient(rec, 97));
    EXPECT_EQ(rec.PatientCount, 98);
    EXPECT_FALSE(TakeScannedPatient(rec, 98));
}

// Each limit that drops something adds its own sentence to the left-out message; input that
// exactly meets every limit gives no message.
TEST_F(FolderScan, WhatTheLimitsLeaveOutIsNamedWithTheLimit) {
    struct Case {
        const char* what;
        std::function<void()> write;
        QStringList told;  // parts of the message; none: no message
    };
    // patients(count) writes keys P000 upward; study(number, images) gives the study a header file
    // for image 1 and empty files for the rest.
    const auto patients = [this](int count) {
        return [this, count] {
            for (int p = 0; p < count; ++p) {
                const QString key = QStringLiteral("P%1").arg(p, 3, 10, QChar('0'));
                Write(key + "-0-1.ima", Patient("Name", key.toStdString()));
            }
        };
    };
    const auto study = [this](int number, int images) {
        return [this, number, images] {
            Write(QStringLiteral("ABC-%1-1.ima").arg(number), Patient("Anna", "1"));
            for (int i = 2; i <= images; ++i) Touch(QStringLiteral("ABC-%1-%2.ima").arg(number).arg(i));
        };
    };
    const Case cases[] = {
        {"98 patients with ABC, study 11 of 90 images", [&] {
             // 97 keys plus ABC make exactly 98 patients, and study 11 with 90 images meets both
             // study limits.
             patients(97)();
             study(11, 90)();
         }, {}},
        {"100 patients", patients(100),
         {"It holds 100 patients; only 98 can be listed. Left out: P098, P099."}},
        {"studies 12 and 13", [&] {
             study(0, 1)();
             study(12, 1)();
             study(13, 2)();
         }, {"Patient ABC: study 12, 13 left out (study numbers 0 to 11 are shown)."}},
        {"a study of 95 images, one number twice", [&] {
             study(3, 95)();
             // "007" and "7" name the same image, so the count stays 95.
             Touch("ABC-3-007.ima");  // image 7 again: replaces the other, not one more
         }, {"Patient ABC, study 3: 95 images; only the first 90 are shown."}},
        {"1005 files", [this] {
             Write("aa-0-1.ima", Patient("First", "1"));
             for (int i = 0; i < 1004; ++i) Touch(QStringLiteral("n%1.ima").arg(i, 4, 10, QChar('0')));
         }, {"It holds 1005 image files; only the first 1000 are read, 5 were left out."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Files from the previous case are removed so each case scans only its own.
        for (const QString& name : QDir(folder_).entryList(QDir::Files)) QFile::remove(folder_ + "/" + name);
        c.write();
        // Every case still lists at least one patient; only the message differs.
        ASSERT_FALSE(ScanPatientFolder(folder_).isEmpty());
        const QString message = FolderLeftOutMessage(ScanLeftOut);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            continue;
        }
        for (const QString& part : c.told) EXPECT_TRUE(message.contains(part)) << message.toStdString();
    }
}

// All 120 files are first made empty, then the first 98 get headers, so the listed patients can be
// read while 22 keys are left out: ten are named and the other 12 counted.
TEST_F(FolderScan, ALongListOfLeftOutPatientsNamesTenAndCountsTheRest) {
    for (int p = 0; p < 120; ++p) Touch(QStringLiteral("P%1-0-1.ima").arg(p, 3, 10, QChar('0')));
    Write("P000-0-1.ima", Patient("Name", "0"));
    for (int p = 1; p < 98; ++p) Write(QStringLiteral("P%1-0-1.ima").arg(p, 3, 10, QChar('0')), Patient("N", "1"));
    ASSERT_EQ(ScanPatientFolder(folder_).size(), 98);
    EXPECT_TRUE(FolderLeftOutMessage(ScanLeftOut)
                    .contains("It holds 120 patients; only 98 can be listed. Left out: P098, P099, P100, P101, P102, "
                              "P103, P104, P105, P106, P107 and 12 more."));
    // The first notice for a folder is true and the next for the same folder is false.
    EXPECT_TRUE(FirstLeftOutNotice(ScanFolder));
    EXPECT_FALSE(FirstLeftOutNotice(ScanFolder));
}

TEST_F(FolderScan, FailuresEndTheScanWithoutRows) {
    Write("ABC-0-1.ima", Patient("Alpha", "111"));
    ASSERT_EQ(ScanPatientFolder(folder_).size(), 1);

    // A missing folder gives no rows and no files, but ScanFolder still records the path with its
    // slash.
    EXPECT_TRUE(ScanPatientFolder(folder_ + "/missing").isEmpty());
    EXPECT_EQ(ScanFileCount, 0);
    EXPECT_EQ(ScanFolder, folder_ + "/missing/");
    WindowRec rec;
    // A scan that ended without rows leaves nothing to take.
    EXPECT_FALSE(TakeScannedPatient(rec, 0));  // the last scan has no rows

    // A path naming a file, not a folder, also gives no rows.
    EXPECT_TRUE(ScanPatientFolder(folder_ + "/ABC-0-1.ima").isEmpty());  // a file, not a folder

    QDir(folder_).mkdir("empty");
    EXPECT_TRUE(ScanPatientFolder(folder_ + "/empty/").isEmpty());
    EXPECT_EQ(ScanFolder, folder_ + "/empty/");

    // A patient's first file that cannot be opened ends the scan; a later
    // file of a patient is never opened by the scan.
    ASSERT_TRUE(testfolders::MakeUnopenable(folder_ + "/ABC-0-2.ima"));
    // ABC-0-2.ima is not ABC's first file, so the scan never opens it and ABC is still listed.
    EXPECT_EQ(ScanPatientFolder(folder_).size(), 1);
    ASSERT_TRUE(testfolders::MakeUnopenable(folder_ + "/XY-0-1.ima"));
    // XY-0-1.ima is XY's first file, so failing to open it ends the whole scan with no rows and
    // nothing to take.
    EXPECT_TRUE(ScanPatientFolder(folder_).isEmpty());
    EXPECT_FALSE(TakeScannedPatient(rec, 0));
}

// The scan uses whatever bytes the file has: at 800 bytes all of "12345" is there, at 798 only
// "123", and an empty file gives an empty number and name.
TEST_F(FolderScan, AShortFileGivesWhatItHolds) {
    std::vector<uint8_t> bytes = fixtures::MakeImageFile(Patient("Shortname", "12345"));
    bytes.resize(800);  // ends inside the number
    ASSERT_TRUE(fixtures::WriteBytes((folder_ + "/ABC-0-1.ima").toStdString(), bytes));
    Touch("XY-0-1.ima");  // empty file
    EXPECT_EQ(ScanPatientFolder(folder_), QStringList({Row("12345", "Shortname"), Row("", "")}));

    bytes.resize(798);
    ASSERT_TRUE(fixtures::WriteBytes((folder_ + "/ABC-0-1.ima").toStdString(), bytes));
    EXPECT_EQ(ScanPatientFolder(folder_)[0], Row("123", "Shortname"));
}

TEST_F(FolderScan, TakingAPatientCopiesTheScanIntoTheRecord) {
    Write("ABC-0-1.ima", Patient("Alpha", "111"));
    Write("plain.ima");
    Write("XY-1-1.ami", Patient("Ypsilon", "22"));
    // A trailing slash in the argument is not doubled in ScanFolder.
    ASSERT_EQ(ScanPatientFolder(folder_ + "/").size(), 2);
    EXPECT_EQ(ScanFolder, folder_ + "/");

    WindowRec rec;
    // Slots are filled with "stale" to show that entries past the copied count are cleared to "".
    for (int i = 0; i < 10; ++i) rec.FolderFiles[i] = "stale";
    rec.PatientKeys[5] = "old";
    rec.Reserved1 = 8;
    rec.Reserved2 = 3;
    rec.Reserved3 = 7;
    rec.SrcX = 4;
    rec.SrcY = 5;
    rec.SrcWidth = 256;

    // Index -1 and index 2 (with two patients) are out of range; the take fails and leaves the
    // record untouched.
    EXPECT_FALSE(TakeScannedPatient(rec, -1));
    EXPECT_FALSE(TakeScannedPatient(rec, 2));
    EXPECT_EQ(rec.FolderFiles[0], "stale");

    // All three files are copied, plain.ima included, though it makes no patient.
    ASSERT_TRUE(TakeScannedPatient(rec, 1));
    EXPECT_EQ(rec.FolderFileCount, 3);
    EXPECT_EQ(rec.FolderFiles[0], "ABC-0-1.ima");
    EXPECT_EQ(rec.FolderFiles[2], "XY-1-1.ami");
    EXPECT_EQ(rec.FolderFiles[3], "");
    EXPECT_EQ(rec.FolderFiles[9], "");
    EXPECT_EQ(rec.Folder, folder_ + "/");
    EXPECT_EQ(rec.CurPatient, 1);
    EXPECT_EQ(rec.PatientCount, 2);
    EXPECT_EQ(rec.PatientKeys[1], "XY");
    EXPECT_EQ(rec.PatientNumbers[1], "22");
    EXPECT_EQ(rec.PatientKeys[5], "old");  // beyond the count: never read
    // The take sets Content to 1, zeroes Reserved1, Reserved2 and the source offsets, and sets
    // Reserved3 to -1.
    EXPECT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.Reserved1, 0);
    EXPECT_EQ(rec.Reserved2, 0);
    EXPECT_EQ(rec.Reserved3, -1);
    EXPECT_EQ(rec.SrcX, 0);
    EXPECT_EQ(rec.SrcY, 0);
    EXPECT_EQ(rec.SrcWidth, 256);
}

// A non-ASCII key written as a UTF-8 file name goes through the scan, the take and ImaInit like
// any other.
TEST_F(FolderScan, ATakenPatientWithANonAsciiKeyGetsStudiesImagesAndTexts) {
    const QString key = QString::fromUtf8("Đurić");
    const std::string k = key.toStdString();
    Write("ABC-0-1.ima", fixtures::TypicalImage("Alpha", "111", 0, 1));
    Write(key + "-0-2.ima", fixtures::TypicalImage("Djuric", "7", 0, 2));
    Write(key + "-0-1.ima", fixtures::TypicalImage("Djuric", "7", 0, 1));
    Write(key + "-1-1.ami", fixtures::TypicalImage("Djuric", "7", 1, 1));
    // A name that is not valid in the file-name encoding cannot be opened
    // through any text form of it: it is not listed.
    const QByteArray latin1Name = QFile::encodeName(folder_) + "/M\xFCller-0-1.ima";
    // Raw POSIX open with the byte name makes a file whose name is not valid in the file-name
    // encoding.
    const int fd = ::open(latin1Name.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const QStringList rows = ScanPatientFolder(folder_);
    ::unlink(latin1Name.constData());  // the temporary folder's cleanup cannot see it either
    ASSERT_EQ(rows, QStringList({Row("111", "Alpha"), Row("7", "Djuric")}));
    // Four files: ABC's and the three Đurić files; the byte-named file is not counted.
    EXPECT_EQ(ScanFileCount, 4);

    // The ImaInit calls below fill WinRecs[2], the record of the window made current here.
    CurWindow = 2;
    ASSERT_TRUE(TakeScannedPatient(WinRecs[2], 1));
    ImaInit::FillStudyList(1, false);
    ASSERT_TRUE(ImaInit::LoadStudyImages(0));
    const WindowRec& rec = WinRecs[2];
    EXPECT_EQ(rec.StudyCount, 2);
    // A study key is the patient key followed by "-number-".
    EXPECT_EQ(rec.StudyKeys[1], key + "-1-");
    ASSERT_EQ(rec.ImageCount, 2);
    EXPECT_EQ(rec.ImageNames[0], key + "-0-1.ima");
    EXPECT_EQ(rec.ImageNames[1], key + "-0-2.ima");
    ASSERT_TRUE(ImaInit::ReadHeaderTexts(2));
    // Header texts come from the study's first image: slot 5 "IMAGE 1" and slot 0 the patient
    // name.
    EXPECT_EQ(rec.HeaderText[5], "IMAGE 1");
    EXPECT_EQ(rec.HeaderText[0], "Djuric");
}

// With the folder gone, the studies are still listed from the file names held in the record, but
// no header can be read.
TEST_F(FolderScan, AFolderThatVanishesAfterTheScanStillListsItsStudiesByName) {
    const QString sub = folder_ + "/patient";
    ASSERT_TRUE(QDir().mkpath(sub));
    folder_ = sub;
    Write("ABC-0-1.ima", fixtures::TypicalImage("Alpha", "111", 0, 1));
    Write("ABC-0-2.ima", fixtures::TypicalImage("Alpha", "111", 0, 2));
    Write("ABC-4-1.ima", fixtures::TypicalImage("Alpha", "111", 4, 1));
    ASSERT_EQ(ScanPatientFolder(sub).size(), 1);
    ASSERT_TRUE(TakeScannedPatient(WinRecs[CurWindow], 0));
    ASSERT_TRUE(QDir(sub).removeRecursively());

    // The probe values are set beforehand to show that, with no header readable, the old
    // ProbeDescription value is what StudyDescription[4] holds.
    ImaInit::ProbeDescription = "earlier";
    ImaInit::ProbeOrientation = "Sag        ";
    TrackSlices = true;
    WindowRec& rec = WinRecs[CurWindow];
    rec.Geometry[0][0].SlicePosition = 99;
    rec.HeaderText[5] = "before";
    ImaInit::FillStudyList(0, false);

    EXPECT_EQ(rec.StudyCount, 2);
    EXPECT_EQ(rec.StudyDescription[4], "earlier");
    EXPECT_EQ(rec.StudyImagesText[0], "2");
    EXPECT_EQ(rec.StudyImageCount[0], 2);
    // Geometry is left alone when no file can be read, so the planted 99 survives.
    EXPECT_EQ(rec.Geometry[0][0].SlicePosition, 99);
    // Study index 1 is study number 4, whose single image is named from the file list.
    ASSERT_TRUE(ImaInit::LoadStudyImages(1));
    EXPECT_EQ(rec.ImageCount, 1);
    EXPECT_EQ(rec.ImageNames[0], "ABC-4-1.ima");
    // Reading the header texts fails and leaves the earlier text in place.
    EXPECT_FALSE(ImaInit::ReadHeaderTexts(CurWindow));
    EXPECT_EQ(rec.HeaderText[5], "before");
}

}  // namespace
