// The start-up's decisions without a window: the command-line rule, the
// saved placement kept on the screens, and the favourites folder.
#include "shell/CommandLine.h"
#include "shell/ProgramFolders.h"
#include "shell/StartupSettings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

class CommandLineRule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        base = root.path();
        ASSERT_TRUE(QDir(base).mkpath("Scans/P1"));
        ASSERT_TRUE(QDir(base).mkpath("With Blank"));
        Touch(base + "/Scans/AB12-1-3.ima");
        Touch(base + "/Scans/UPPER.AMI");
        Touch(base + "/Scans/notes.txt");
        ASSERT_TRUE(QDir(base).mkpath("Scans/folder.ima"));
    }
    QTemporaryDir root;
    QString base;
};

TEST_F(CommandLineRule, UsesAnExistingFolderOrTheFolderOfAnImageFile) {
    const struct {
        QString commandLine;  // "@" stands for the fixture's root folder
        QString folder;       // expected, "@" as above; empty: no folder
        bool complains;
    } cases[] = {
        {"@/Scans", "@/Scans", false},
        {"\"@/Scans/AB12-1-3.ima\"", "@/Scans", false},  // quoted image file: its folder
        {"  @/Scans/P1/  ", "@/Scans/P1", false},        // blanks around, trailing separator
        {"###@/Scans", "@/Scans", false},                // the launcher's marker is dropped
        {"@/Scans/UPPER.AMI", "@/Scans", false},         // extension in any letter case
        {"@/With Blank", "@/With Blank", false},
        {"@/Scans/folder.ima", "@/Scans/folder.ima", false},  // a folder, whatever its name
        {"Scans/P1", "@/Scans/P1", false},               // relative: from the current folder
        {"Scans/AB12-1-3.ima", "@/Scans", false},
        {"", "", false},                                 // no command line: nothing to say
        {"   \"\"  ", "", false},
        {"@/Scans/notes.txt", "", true},                 // a file that is no image
        {"@/Missing", "", true},
        {"@/Scans/missing.ima", "", true},
        {"x###@/Scans", "", true},                       // "###" only counts in front
        {"abc", "", true},
    };
    for (const auto& c : cases) {
        QString line = c.commandLine;
        line.replace("@", base);
        QString expected = c.folder;
        expected.replace("@", base);
        const CommandLineFolder result = FolderFromCommandLine(line, base);
        EXPECT_EQ(result.Folder, expected) << line.toStdString();
        EXPECT_EQ(!result.Complaint.isEmpty(), c.complains) << line.toStdString();
        EXPECT_FALSE(result.Complaint.contains('\n'));
    }
}

TEST(CommandLineArguments, AreJoinedWithBlanks) {
    EXPECT_EQ(JoinCommandLineArguments({}), "");
    EXPECT_EQ(JoinCommandLineArguments({"/data/My", "Scans"}), "/data/My Scans");
}

TEST(SavedPlacement, AppliesOnlyTheSavedValuesInPixels) {
    using StartupSettings::SavedPlacement;
    const QRect start(0, 0, 800, 600);
    const struct {
        SavedPlacement saved;
        QRect expected;
    } cases[] = {
        {{-1, -1, -1, -1, -1}, start},
        {{-1, -1, 12000, -1, -1}, QRect(0, 0, 800, 600)},
        {{-1, 1500, 10500, 7500, -1}, QRect(0, 100, 700, 500)},
        {{0, 0, 0, 0, 0}, QRect(0, 0, 0, 0)},
        {{152, 7, 15015, 9000, 2}, QRect(10, 0, 1001, 600)},  // to the nearest pixel
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StartupSettings::ApplySavedPlacement(start, c.saved, 15, 15), c.expected);
    }
    EXPECT_FALSE(StartupSettings::HasSavedPlacement({-1, -1, -1, -1, 2}));
    EXPECT_TRUE(StartupSettings::HasSavedPlacement({-1, -1, 0, -1, -1}));
}

TEST(SavedPlacement, IsKeptOnTheScreensThatExist) {
    const QList<QRect> twoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const struct {
        QRect window;
        QList<QRect> screens;
        QRect expected;
    } cases[] = {
        {QRect(100, 100, 800, 600), twoScreens, QRect(100, 100, 800, 600)},      // fits: unchanged
        {QRect(2000, 50, 800, 600), twoScreens, QRect(2000, 50, 800, 600)},      // on the second screen
        {QRect(5000, 3000, 800, 600), twoScreens, QRect(1120, 480, 800, 600)},   // off every screen: the first
        {QRect(1700, 100, 800, 600), twoScreens, QRect(1920, 100, 800, 600)},    // mostly on the second
        {QRect(-300, -40, 800, 600), twoScreens, QRect(0, 0, 800, 600)},
        {QRect(0, 0, 3000, 2000), {QRect(0, 0, 800, 600)}, QRect(0, 0, 800, 600)},  // shrunk to the screen
        {QRect(10, 10, 800, 600), {}, QRect(10, 10, 800, 600)},                  // no screen known
    };
    for (const auto& c : cases) EXPECT_EQ(StartupSettings::ClampToScreens(c.window, c.screens), c.expected);
}

TEST(FavoritesFolder, IsBesideTheProgramOrElseInTheUsersDataFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = root.path() + "/program";
    const QString user = root.path() + "/user";
    ASSERT_TRUE(QDir().mkpath(program));

    EXPECT_EQ(PrepareFavoritesFolder(program, user), program + "/Favorites/");
    EXPECT_TRUE(QFileInfo(program + "/Favorites").isDir());
    EXPECT_EQ(PrepareFavoritesFolder(program, user), program + "/Favorites/");  // already there

    // A program folder where no folder can be made (here: it is a file).
    const QString blocked = root.path() + "/blocked";
    Touch(blocked);
    EXPECT_EQ(PrepareFavoritesFolder(blocked, user), user + "/Favorites/");
    EXPECT_TRUE(QFileInfo(user + "/Favorites").isDir());
}

TEST(TempFolder, IsOneFolderOfThisRunWithATrailingSeparator) {
    const QString folder = PrivateTempFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(PrivateTempFolder(), folder);
}

}  // namespace
