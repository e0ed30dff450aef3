/*
 * Checks RegularFile::Read, which takes a path and a byte limit and returns an outcome together
 * with the bytes it read. Each case builds one kind of folder entry with the shared helpers, under
 * its own name in a fresh temporary folder. It then reads that entry with a 16-byte limit and
 * checks both fields. The last test repeats a read inside a child that runs as an ordinary user,
 * and skips itself when that child cannot run.
 */
#include "platform/RegularFile.h"

#include "tests/platform/FolderEntries.h"
#include "tests/platform/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

namespace {

using platformtest::MakeFile;
using platformtest::MakeLink;
using platformtest::MakePipe;
using Outcome = RegularFile::Outcome;

// Kept small so that a 16-byte file is Read and a 17-byte file is TooLarge.
constexpr qint64 kLimit = 16;

// Each test gets its own QTemporaryDir, which is removed when the test ends; In joins a name onto
// that folder.
class RegularFileTest : public ::testing::Test {
protected:
    QString In(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir_;
};

// Every kind of entry a folder can hold under the expected name; a pipe
// must come back at once (opened, it would wait for a writer for good).
TEST_F(RegularFileTest, ReadsRegularFilesOnlyAndTellsEveryOtherKindApart) {
    // what labels each failure message, make builds the entry at the given path and reports
    // whether it managed to, and bytes is empty for every outcome but Read.
    struct Case {
        const char* what;
        std::function<bool(const QString&)> make;
        Outcome expected;
        QByteArray bytes;
    };
    // A real file for the link cases to point at; its text is what a read through a link must
    // return.
    const QString outside = In("elsewhere.txt");
    ASSERT_TRUE(MakeFile(outside, "through a link"));
    // A dangling link is NotRegular, not Missing, because its own name exists. The "nothing" case
    // makes nothing and only reports success.
    const Case cases[] = {
        {"a regular file", [](const QString& p) { return MakeFile(p, "note"); }, Outcome::Read, "note"},
        {"an empty file", [](const QString& p) { return MakeFile(p, ""); }, Outcome::Read, ""},
        {"a file at the limit", [](const QString& p) { return MakeFile(p, QByteArray(kLimit, 'a')); }, Outcome::Read,
         QByteArray(kLimit, 'a')},
        {"a file one byte over", [](const QString& p) { return MakeFile(p, QByteArray(kLimit + 1, 'a')); },
         Outcome::TooLarge, {}},
        {"a link to a file", [&](const QString& p) { return MakeLink(outside, p); }, Outcome::Read, "through a link"},
        {"nothing", [](const QString&) { return true; }, Outcome::Missing, {}},
        {"a link to nothing", [&](const QString& p) { return MakeLink(In("gone"), p); }, Outcome::NotRegular, {}},
        {"a pipe", [](const QString& p) { return MakePipe(p); }, Outcome::NotRegular, {}},
        {"a link to a pipe", [&](const QString& p) { return MakePipe(p + ".fifo") && MakeLink(p + ".fifo", p); },
         Outcome::NotRegular, {}},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); }, Outcome::NotRegular, {}},
        {"a link to a device", [](const QString& p) { return MakeLink("/dev/zero", p); }, Outcome::NotRegular, {}},
    };
    // Numbering gives each case its own name, case0.txt, case1.txt and so on, so no entry from an
    // earlier case is read again; the link-to-pipe case also puts its pipe beside it under .fifo.
    int n = 0;
    for (const Case& c : cases) {
        const QString path = In("case") + QString::number(n++) + ".txt";
        ASSERT_TRUE(c.make(path)) << c.what;
        const RegularFile::Contents read = RegularFile::Read(path, kLimit);
        EXPECT_EQ(read.outcome, c.expected) << c.what;
        EXPECT_EQ(read.bytes, c.bytes) << c.what;
    }
}

// A path that runs through a regular file, and an empty path, both count as Missing rather than as
// a read error.
TEST_F(RegularFileTest, APathThroughAFileOrWithoutANameIsMissing) {
    ASSERT_TRUE(MakeFile(In("plain"), "x"));
    EXPECT_EQ(RegularFile::Read(In("plain") + "/inside.txt", kLimit).outcome, Outcome::Missing);
    EXPECT_EQ(RegularFile::Read(QString(), kLimit).outcome, Outcome::Missing);
}

TEST_F(RegularFileTest, AFileTheUserMayNotReadIsAReadError) {
    ASSERT_TRUE(MakeFile(In("secret.txt"), "private", 0000));
    // Opening the folder to 0755 lets the ordinary user reach the file, so the refusal can only
    // come from the file's own 0000 mode.
    ASSERT_EQ(::chmod(platformtest::Native(dir_.path()).constData(), 0755), 0);
    const QString path = In("secret.txt");
    // The checks run in the child; each ChildCheck pairs a condition with its message, and the
    // lambda returns their sum.
    const platformtest::ChildOutcome child = platformtest::AsOrdinaryUser([&] {
        const RegularFile::Contents read = RegularFile::Read(path, kLimit);
        return platformtest::ChildCheck(read.outcome == Outcome::ReadError, "an unreadable file is a read error") +
               platformtest::ChildCheck(read.bytes.isEmpty(), "nothing of it was handed on");
    });
    // When the child could not run, the test is skipped with the child's reason instead of
    // failing.
    if (!child.ran) GTEST_SKIP() << child.reason;
    EXPECT_EQ(child.failures, 0) << child.reason;
}

}  // namespace
