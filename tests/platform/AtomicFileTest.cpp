/*
 * Tests AtomicFile::Replace against real folder entries. It writes a regular file's new content
 * whole and keeps its mode, or makes a missing file. It refuses anything else under the name with
 * a reason. When the write fails it leaves the old file as it was. Each test compares content,
 * entry kind and the sorted folder listing before and after the call, so a changed target, a
 * replaced entry or a leftover temporary file shows up as a mismatch.
 */
#include "platform/AtomicFile.h"

#include "tests/platform/FolderEntries.h"
#include "tests/platform/OrdinaryUser.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>

namespace {

using platformtest::BytesOf;
using platformtest::ChildCheck;
using platformtest::EntriesOf;
using platformtest::KindOf;
using platformtest::MakeFile;
using platformtest::MakeLink;
using platformtest::Native;

// Keeps the permission bits together with the setuid, setgid and sticky bits, and gives 0 when
// stat fails. stat follows links, so this reports the mode of the file a link points to.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::stat(Native(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Each test gets two fresh temporary folders, which QTemporaryDir removes when the fixture is
// destroyed.
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(outside_.isValid());
        // The files live one level down in their own folder, so a test can change that folder's
        // permissions without touching the temporary root.
        folder_ = dir_.filePath("patients");
        ASSERT_TRUE(QDir().mkdir(folder_));
    }
    QString In(const QString& name) const { return folder_ + "/" + name; }

    QTemporaryDir dir_;
    QTemporaryDir outside_;  // another folder, which no save may change
    QString folder_;
};

TEST_F(AtomicFileTest, ReplacesAFileWholeKeepingItsModeAndMakesANewOne) {
    // The old content is longer than the new one, so the exact byte check below also shows that no
    // old tail survives.
    ASSERT_TRUE(MakeFile(In("ABC.txt"), "an old note that is longer", 0640));
    const AtomicFile::Result replaced = AtomicFile::Replace(In("ABC.txt"), "new");
    ASSERT_TRUE(replaced.written) << replaced.error.toStdString();
    EXPECT_EQ(BytesOf(In("ABC.txt")), "new");
    EXPECT_EQ(ModeOf(In("ABC.txt")), 0640u);

    const AtomicFile::Result made = AtomicFile::Replace(In("XY.txt"), "fresh");
    ASSERT_TRUE(made.written) << made.error.toStdString();
    EXPECT_EQ(BytesOf(In("XY.txt")), "fresh");
    // The listing is sorted and holds hidden entries, so any temporary file left beside the two
    // names would make it differ.
    EXPECT_EQ(EntriesOf(folder_), (QStringList{"ABC.txt", "XY.txt"}));  // no temporary file left
}

// Whatever stands under the name when it is not a regular file is refused
// with a reason and left exactly as it was, as is everything it points to.
TEST_F(AtomicFileTest, RefusesLinksPipesFoldersAndDevicesAndChangesNothing) {
    // The target lies outside the folder, so a save that followed a link would show up in its
    // bytes at the end.
    const QString target = outside_.filePath("other-patient.txt");
    ASSERT_TRUE(MakeFile(target, "someone else's file"));
    ASSERT_TRUE(MakeFile(In("beside.txt"), "a file in the folder"));
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a link out of the folder", [&](const QString& p) { return MakeLink(target, p); }, "symbolic link"},
        {"a link within the folder", [&](const QString& p) { return MakeLink(In("beside.txt"), p); }, "symbolic link"},
        {"a link to nothing", [&](const QString& p) { return MakeLink(outside_.filePath("new.txt"), p); },
         "symbolic link"},
        // The device is the test's own, so that a save going wrong cannot
        // reach the machine's.
        {"a link to a device",
         [&](const QString& p) {
             // Only this row makes the device, in the outside folder. If the process may not make
             // device nodes, the row is skipped.
             const QString device = outside_.filePath("device");
             return (QFile::exists(device) || platformtest::MakeDeviceNode(device)) && MakeLink(device, p);
         },
         "symbolic link"},
        {"a pipe", [](const QString& p) { return platformtest::MakePipe(p); }, "not a regular file"},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, "not a regular file"},
        {"a device node", [](const QString& p) { return platformtest::MakeDeviceNode(p); }, "not a regular file"},
    };
    // Numbering the paths gives every row its own name, so entries from earlier rows stay in place
    // and are part of the before-and-after listing.
    int n = 0;
    for (const Case& c : cases) {
        const QString path = In("case" + QString::number(n++) + ".lqm");
        // Rows the machine cannot build are printed and skipped rather than failed, because making
        // device nodes needs rights a container may lack.
        if (!c.make(path)) {
            std::printf("[ skipped row ] %s: cannot be made here\n", c.what);
            continue;
        }
        // The kind and the listing are taken before the call, so a link that is retargeted or an
        // entry replaced by a regular file shows as a change.
        const QString kind = KindOf(path);
        const QStringList entries = EntriesOf(folder_);

        const AtomicFile::Result result = AtomicFile::Replace(path, "shapes");

        EXPECT_FALSE(result.written) << c.what;
        EXPECT_TRUE(result.error.contains(c.reason)) << c.what << ": " << result.error.toStdString();
        EXPECT_EQ(KindOf(path), kind) << c.what;
        EXPECT_EQ(EntriesOf(folder_), entries) << c.what;
    }
    EXPECT_EQ(BytesOf(target), "someone else's file");
    EXPECT_EQ(BytesOf(In("beside.txt")), "a file in the folder");
    EXPECT_FALSE(QFile::exists(outside_.filePath("new.txt")));
    // The device either still stands as a device or was never made because the row was skipped.
    EXPECT_TRUE(KindOf(outside_.filePath("device")) == "device" || KindOf(outside_.filePath("device")) == "missing");
}

TEST_F(AtomicFileTest, AFullDiscLeavesTheOldFileWholeAndNoTemporaryFile) {
    ASSERT_TRUE(MakeFile(In("ABC.lqm"), "old"));
    const QByteArray large(4096, 'x');
    {
        // The limit only lives in this block, so the checks after it run without it. Active is
        // asserted so that the test cannot pass without a failing write.
        const FileSizeLimit fullDisc(64);
        ASSERT_TRUE(fullDisc.Active());
        const AtomicFile::Result result = AtomicFile::Replace(In("ABC.lqm"), large);
        EXPECT_FALSE(result.written);
        EXPECT_FALSE(result.error.isEmpty());
    }
    EXPECT_EQ(BytesOf(In("ABC.lqm")), "old");
    EXPECT_EQ(EntriesOf(folder_), QStringList{"ABC.lqm"});
}

// A shared folder that lets its files be changed but takes no new file:
// the existing file is written in place, a new one cannot be made, a disc
// too full for the new content leaves the old one as it was, and a file the
// user may not write stays as it is.
TEST_F(AtomicFileTest, AFolderThatTakesNoNewFileStillHasItsFilesReplacedInPlace) {
    const QString note = In("ABC.txt");
    // Mode 0666 lets the unprivileged child write the note. Its longer old text means the in-place
    // write must also shorten the file.
    ASSERT_TRUE(MakeFile(note, "the old note, longer than the new one", 0666));
    // The root stays searchable so the child can reach the folder, and 0555 on the folder stops
    // any new entry from being made in it.
    ASSERT_EQ(::chmod(Native(dir_.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(Native(folder_).constData(), 0555), 0);
    const QString fresh = In("XY.txt");
    const QString readOnly = In("MNO.txt");
    ASSERT_TRUE(MakeFile(readOnly, "kept as it is", 0444));
    // The body runs in a forked child, as nobody when the tests run as root, and each failed
    // ChildCheck adds one to the count it returns.
    const platformtest::ChildOutcome child = platformtest::AsOrdinaryUser([&] {
        int failures = 0;
        const AtomicFile::Result inPlace = AtomicFile::Replace(note, "the new note");
        failures += ChildCheck(inPlace.written, "the existing file is written in place");
        failures += ChildCheck(BytesOf(note) == "the new note", "it holds exactly the new note");
        const AtomicFile::Result made = AtomicFile::Replace(fresh, "new");
        failures += ChildCheck(!made.written && !made.error.isEmpty(), "a new file is refused with a reason");
        {
            const FileSizeLimit fullDisc(16);
            failures += ChildCheck(!AtomicFile::Replace(note, QByteArray(4096, 'x')).written,
                                   "a write beyond the disc fails");
        }
        failures += ChildCheck(BytesOf(note) == "the new note", "the failed write left the note whole");
        failures += ChildCheck(!AtomicFile::Replace(readOnly, "changed").written, "a read-only file is refused");
        return failures;
    });
    ::chmod(Native(folder_).constData(), 0755);
    // ran is false when fork or waitpid failed, or when root could not drop to nobody, so the test
    // is skipped instead of failed.
    if (!child.ran) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.failures, 0) << child.reason;
    // The parent reads the files again after the child exits, confirming the in-place write stayed
    // on disk.
    EXPECT_EQ(BytesOf(note), "the new note");
    EXPECT_EQ(BytesOf(readOnly), "kept as it is");
    EXPECT_EQ(EntriesOf(folder_), (QStringList{"ABC.txt", "MNO.txt"}));
}

}  // namespace
