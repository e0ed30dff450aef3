/*
 * Checks the texts layer against real files in a temporary folder. UseBuiltInEnglish and
 * UseLanguagePack change both the current collection colLangText and the saved language setting.
 * ListLanguagePacks and LanguageChoices turn a folder into the chooser's entries, and
 * IsSerbianLanguage judges a saved path. Each fixture test starts and ends with ResetTextsState.
 * The load tests first make an earlier pack current, so that every outcome visibly replaces it.
 */
#include "texts/BuiltInEnglish.h"
#include "texts/LanguageChoice.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// A minimal valid pack: the marker line, then two numbered texts with CRLF line ends, one with
// non-ASCII letters.
const QByteArray kGoodPack = QByteArray(kPackMarker) + "\r\n5::Patient laden\r\n33::Vergrößern\r\n";

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes a FIFO with owner-only access; a pack path that is a pipe must count as NotRegularFile.
bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

QString LangFilePath() { return SettingsStore::GetText(kLangFilePathKey); }

QString Text(int number) {
    QString text = QStringLiteral("<none>");
    colLangText.TryGetText(number, text);
    return text;
}

class LanguageChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A temporary folder that could not be made aborts the test; the reset keeps texts and the
        // setting from leaking in from another test.
        ASSERT_TRUE(folder_.isValid());
        ResetTextsState();
    }
    void TearDown() override { ResetTextsState(); }

    QString Path(const QString& name) const { return folder_.filePath(name); }

    // Makes an earlier pack current, so that a load's effect on the texts and
    // on the setting shows.
    void StartFromAnEarlierPack() {
        TextCollection earlier;
        earlier.Add(QStringLiteral("x5"), QStringLiteral("earlier"));
        // Marks the earlier collection as a pack, so a fall-back to built-in English shows as a
        // change of Source as well as of text x5.
        colLangText.Replace(earlier, TextSource::LanguagePack);
        SettingsStore::SaveText(kLangFilePathKey, QStringLiteral("/earlier/pack.txt"));
    }

    QTemporaryDir folder_;
};

TEST_F(LanguageChoiceTest, BuiltInEnglishReplacesAnyTextsAndIsRemembered) {
    StartFromAnEarlierPack();
    UseBuiltInEnglish();
    EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
    EXPECT_EQ(colLangText.Texts().Count(), 122);
    EXPECT_EQ(Text(5), QStringLiteral("Load Patient"));
    EXPECT_EQ(LangFilePath(), QStringLiteral("English"));
}

// What a load leaves behind: the path saved exactly on success, "English"
// and the built-in texts on every failure, the invalid-file message only for
// a file of another format or one that repeats a key.
TEST_F(LanguageChoiceTest, LoadOutcomes) {
    const QString good = Path(QStringLiteral("Deutsch.txt"));
    ASSERT_TRUE(WriteFile(good, kGoodPack));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("old.txt")), "5::Patient laden\r\n"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("twice.txt")), QByteArray(kPackMarker) + "\r\n5::a\r\n5::b\r\n"));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("empty.txt")), ""));
    // The separator follows 40000 digits, far beyond the position a pack allows, so the load ends
    // with SeparatorTooFar.
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("far.txt")),
                          QByteArray(kPackMarker) + "\r\n" + QByteArray(40000, '1') + "::x\r\n"));
    // Exactly the largest pack read, and one byte more.
    QByteArray largest = QByteArray(kPackMarker) + "\r\n5::";
    // Pads the one text so the file is exactly kMaxPackBytes; the Loaded case expects
    // kMaxPackBytes - 50 letters, so the marker line and 5:: take 50 bytes.
    largest += QByteArray(kMaxPackBytes - largest.size(), 'a');
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("largest.txt")), largest));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("large.txt")), largest + "a"));
    // A directory and, below, a FIFO named like packs; both must be refused as NotRegularFile.
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("d.txt")));
    ASSERT_TRUE(MakeFifo(Path(QStringLiteral("fifo.txt"))));
    const QString locked = Path(QStringLiteral("locked.txt"));
    ASSERT_TRUE(WriteFile(locked, kGoodPack));
    // With every permission cleared only root can still read the file, so canReadAnything switches
    // that case to Loaded.
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    const bool canReadAnything = ::geteuid() == 0;

    struct Case {
        QString path;
        PackOutcome outcome;
        QString text5;  // the text of key x5 afterwards
    };
    const QString english = QStringLiteral("Load Patient");
    // The path as handed over, not tidied up.
    const QString untidy = folder_.path() + QStringLiteral("//./Deutsch.txt");
    // A gone file, an empty path and a path that runs through a regular file as if it were a
    // folder all count as Missing; each other broken file has an outcome of its own.
    const QList<Case> cases = {
        {good, PackOutcome::Loaded, QStringLiteral("Patient laden")},
        {untidy, PackOutcome::Loaded, QStringLiteral("Patient laden")},
        {Path(QStringLiteral("largest.txt")), PackOutcome::Loaded, QString(kMaxPackBytes - 50, u'a')},
        {Path(QStringLiteral("gone.txt")), PackOutcome::Missing, english},
        {QString(), PackOutcome::Missing, english},
        {Path(QStringLiteral("Deutsch.txt/x.txt")), PackOutcome::Missing, english},
        {Path(QStringLiteral("old.txt")), PackOutcome::MissingMarker, english},
        {Path(QStringLiteral("twice.txt")), PackOutcome::RepeatedKey, english},
        {Path(QStringLiteral("empty.txt")), PackOutcome::Empty, english},
        {Path(QStringLiteral("far.txt")), PackOutcome::SeparatorTooFar, english},
        {Path(QStringLiteral("large.txt")), PackOutcome::TooLarge, english},
        {Path(QStringLiteral("d.txt")), PackOutcome::NotRegularFile, english},
        {Path(QStringLiteral("fifo.txt")), PackOutcome::NotRegularFile, english},
        {locked, canReadAnything ? PackOutcome::Loaded : PackOutcome::Unreadable,
         canReadAnything ? QStringLiteral("Patient laden") : english},
    };
    for (const Case& c : cases) {
        // Every case starts from the earlier pack, so a failure shows as a switch to English
        // rather than as nothing happening.
        StartFromAnEarlierPack();
        const PackOutcome outcome = UseLanguagePack(c.path);
        EXPECT_EQ(outcome, c.outcome) << c.path.toStdString();
        const bool loaded = outcome == PackOutcome::Loaded;
        EXPECT_EQ(LangFilePath(), loaded ? c.path : QStringLiteral("English")) << c.path.toStdString();
        EXPECT_EQ(colLangText.Source(), loaded ? TextSource::LanguagePack : TextSource::BuiltInEnglish);
        // Compared, not printed: one text is a megabyte long.
        EXPECT_TRUE(Text(5) == c.text5) << c.path.toStdString();
        // Keys the pack lacks are missing, not English.
        EXPECT_EQ(Text(6), loaded ? QStringLiteral("<none>") : QStringLiteral("Study")) << c.path.toStdString();
    }
    // A failed load after a good one falls back to English, not to the
    // pack before it.
    ASSERT_EQ(UseLanguagePack(good), PackOutcome::Loaded);
    EXPECT_EQ(Text(33), QString::fromUtf8("Vergrößern"));
    ASSERT_EQ(UseLanguagePack(Path(QStringLiteral("twice.txt"))), PackOutcome::RepeatedKey);
    // EnlargeImage is the built-in text for key 33, so English replaced the German pack entirely.
    EXPECT_EQ(Text(33), QStringLiteral("EnlargeImage"));
}

// The chooser's list for a folder of packs and other things.
TEST_F(LanguageChoiceTest, ChooserListsTheFolderPacksByTheirRealPaths) {
    // .hidden.txt and readme.md must be left out, as must the directory and the FIFO below, while
    // notes.TXT counts despite its upper-case extension.
    for (const char* name : {"German.txt", "english.txt", "English.txt", "notes.TXT", ".hidden.txt", "readme.md"}) {
        ASSERT_TRUE(WriteFile(Path(QString::fromLatin1(name)), kGoodPack)) << name;
    }
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("d.txt")));
    ASSERT_TRUE(MakeFifo(Path(QStringLiteral("pipe.txt"))));

    const QList<LanguagePackFile> packs = ListLanguagePacks(folder_.path());
    QStringList names;
    for (const LanguagePackFile& pack : packs) {
        names.append(pack.FileName);
        EXPECT_EQ(pack.Path, Path(pack.FileName));
    }
    EXPECT_EQ(names, (QStringList{"English.txt", "english.txt", "German.txt", "notes.TXT"}));

    const QList<LanguageChoice> choices = LanguageChoices(packs);
    ASSERT_EQ(choices.size(), 4);
    // English.txt becomes the built-in English entry with no pack path, while the lower-case
    // english.txt stays an ordinary pack named english.
    EXPECT_EQ(choices[0].Name, QStringLiteral("English"));
    EXPECT_TRUE(choices[0].PackPath.isEmpty());
    EXPECT_EQ(choices[1].Name, QStringLiteral("english"));
    EXPECT_EQ(choices[1].PackPath, Path(QStringLiteral("english.txt")));
    EXPECT_EQ(choices[2].Name, QStringLiteral("German"));
    EXPECT_EQ(choices[3].Name, QStringLiteral("notes"));
    // The entry loads the file as it is named, upper-case extension and all.
    EXPECT_EQ(choices[3].PackPath, Path(QStringLiteral("notes.TXT")));
    EXPECT_EQ(UseLanguagePack(choices[3].PackPath), PackOutcome::Loaded);
}

TEST_F(LanguageChoiceTest, ChooserEdges) {
    // No folder, and a folder without packs: nothing to choose from.
    EXPECT_TRUE(ListLanguagePacks(Path(QStringLiteral("Lang"))).isEmpty());
    EXPECT_TRUE(ListLanguagePacks(QString()).isEmpty());
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("Lang")));
    // LanguageFolder names the Lang folder inside the given folder; here it exists but holds
    // nothing.
    const QString lang = LanguageFolder(folder_.path());
    EXPECT_EQ(lang, Path(QStringLiteral("Lang")));
    EXPECT_TRUE(ListLanguagePacks(lang).isEmpty());

    // Only "English.txt": listed, so the chooser shows, with "English" alone.
    ASSERT_TRUE(WriteFile(lang + QStringLiteral("/English.txt"), kGoodPack));
    const QList<LanguagePackFile> packs = ListLanguagePacks(lang);
    EXPECT_EQ(packs.size(), 1);
    const QList<LanguageChoice> choices = LanguageChoices(packs);
    ASSERT_EQ(choices.size(), 1);
    EXPECT_TRUE(choices[0].PackPath.isEmpty());

    // A pack removed between listing and loading fails like a missing one.
    ASSERT_TRUE(WriteFile(lang + QStringLiteral("/Dansk.txt"), kGoodPack));
    const QList<LanguageChoice> listed = LanguageChoices(ListLanguagePacks(lang));
    ASSERT_EQ(listed.size(), 2);
    // listed[1] is Dansk, the only pack besides English; removing it leaves a listed choice whose
    // file is gone.
    ASSERT_TRUE(QFile::remove(listed[1].PackPath));
    StartFromAnEarlierPack();
    EXPECT_EQ(UseLanguagePack(listed[1].PackPath), PackOutcome::Missing);
    EXPECT_EQ(LangFilePath(), QStringLiteral("English"));
    EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
}

// Only the file name at the end of the path decides, in any letter case, with or without an
// extension; srpski as a folder on the way, or in a path ending with a slash, does not count.
TEST(SerbianLanguage, DecidedByThePackFileNameOnly) {
    const struct {
        const char* path;
        bool serbian;
    } cases[] = {
        {"English", false},
        {"", false},
        {"/opt/vantorel/Lang/srpski.txt", true},
        {"/opt/vantorel/Lang/Srpski-latinica.TXT", true},
        {"/opt/vantorel/Lang/SRPSKI.txt", true},
        {"srpski", true},
        {"/home/srpski/vantorel/Lang/Deutsch.txt", false},
        {"/opt/srpski.txt/Lang/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSerbianLanguage(QString::fromUtf8(c.path)), c.serbian) << c.path;
}

}  // namespace
