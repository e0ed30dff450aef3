// The Serbian (Latin) language pack that ships with the program: complete
// against the built-in English table, translated, and installed where the
// language chooser and the Help menu find it.
#include "shell/MenuDecisions.h"
#include "texts/BuiltInEnglish.h"
#include "texts/LanguageChoice.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kPackFileName = QStringLiteral("srpski.txt");

// VANTOREL_LANG_DIR is a build macro that expands to a string literal, so this is the pack as it
// sits in the source tree. It is not the installed copy.
QString SourcePackPath() { return QDir(QStringLiteral(VANTOREL_LANG_DIR)).filePath(kPackFileName); }

// This is where the running test program's own folder says packs are installed. The chooser test
// and the install test both look here.
QString InstalledLanguageFolder() { return LanguageFolder(QCoreApplication::applicationDirPath()); }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable file yields an empty array, so a comparison against it fails instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Texts that read the same in Serbian: the print panel's layout sizes.
const QSet<QString> kSameInBothLanguages = {QStringLiteral("x200"), QStringLiteral("x201"), QStringLiteral("x202")};

// Counts whitespace from the front. For "  Open " it returns "  ", for "Open" it returns "", and a
// text made only of blanks comes back whole.
QString LeadingBlanks(const QString& text) {
    qsizetype n = 0;
    while (n < text.size() && text[n].isSpace()) ++n;
    return text.first(n);
}

QString TrailingBlanks(const QString& text) {
    // Mirror of LeadingBlanks, counting from the end. For "  Open " it returns " ".
    qsizetype n = 0;
    while (n < text.size() && text[text.size() - 1 - n].isSpace()) ++n;
    return text.last(n);
}

// The access key a menu caption marks with "&" (lower case), or 0.
QChar AccessKey(const QString& caption) {
    // Only the first "&" is looked at. "&File" gives 'f', while a caption with no "&", or with "&"
    // as its last character, gives the null QChar.
    const qsizetype amp = caption.indexOf(u'&');
    return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toLower() : QChar();
}

class SerbianPack : public ::testing::Test {
protected:
    // Every test in the fixture reads the pack again. The ASSERT stops the test on any outcome
    // other than Loaded and reports the line where the reader stopped.
    void SetUp() override {
        pack_ = ReadLanguagePack(SourcePackPath());
        ASSERT_EQ(pack_.Outcome, PackOutcome::Loaded) << "line " << pack_.Line << " of " << qPrintable(SourcePackPath());
    }

    // TryGetText leaves the output untouched on a miss. So a missing key and an empty translation
    // both come back as "" here, and CarriesEveryBuiltInKeyAndNoOther is what tells them apart.
    QString Serbian(const QString& key) const {
        QString text;
        pack_.Texts.TryGetText(key, text);
        return text;
    }

    PackResult pack_;
};

TEST_F(SerbianPack, StartsWithTheMarkerLineAndIsValidUtf8SoNoLetterIsReadAsWindows1252) {
    const QByteArray bytes = ReadAll(SourcePackPath());
    // The marker must be everything before the first CRLF, so the first line has to end in a CR
    // and LF pair.
    EXPECT_EQ(bytes.left(bytes.indexOf("\r\n")), QByteArray(kPackMarker));
    // The decoder keeps its state across the whole file, and hasError reports any invalid UTF-8
    // sequence anywhere in it.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    EXPECT_FALSE(utf8.hasError());
    EXPECT_FALSE(decoded.isEmpty());
    // The Serbian letters survive the pack reader as they were written.
    EXPECT_EQ(Serbian(QStringLiteral("x2")), QString::fromUtf8("Sledeća slika"));
}

// Checks both directions against the built-in English keys. Each failure lists every offending
// key, separated by blanks, in one message.
TEST_F(SerbianPack, CarriesEveryBuiltInKeyAndNoOther) {
    const TextCollection english = BuiltInEnglishTexts();
    QStringList missing;
    for (const TextCollection::Entry& entry : english.Entries()) {
        if (!pack_.Texts.Contains(entry.Key)) missing << entry.Key;
    }
    QStringList extra;
    for (const TextCollection::Entry& entry : pack_.Texts.Entries()) {
        if (!english.Contains(entry.Key)) extra << entry.Key;
    }
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << qPrintable(missing.join(u' '));
    EXPECT_TRUE(extra.isEmpty()) << "extra: " << qPrintable(extra.join(u' '));
    EXPECT_EQ(pack_.Texts.Count(), english.Count());
}

// Apart from the three layout-size keys, each Serbian text must differ from the English one. It
// must be empty exactly when the English is empty, and keep the same leading and trailing
// whitespace and the same counts of "&" and "%". For example, English "&Open " needs a Serbian
// text with one "&" and one trailing blank.
TEST_F(SerbianPack, TranslatesEveryTextAndKeepsItsLayout) {
    const TextCollection english = BuiltInEnglishTexts();
    for (const TextCollection::Entry& entry : english.Entries()) {
        // The trace attaches the key to every failure raised in this iteration.
        SCOPED_TRACE(entry.Key.toStdString());
        const QString serbian = Serbian(entry.Key);
        if (kSameInBothLanguages.contains(entry.Key)) {
            EXPECT_EQ(serbian, entry.Text);
            continue;
        }
        EXPECT_NE(serbian, entry.Text) << "left in English";
        EXPECT_EQ(serbian.isEmpty(), entry.Text.isEmpty());
        EXPECT_EQ(LeadingBlanks(serbian), LeadingBlanks(entry.Text));
        EXPECT_EQ(TrailingBlanks(serbian), TrailingBlanks(entry.Text));
        EXPECT_EQ(serbian.count(u'&'), entry.Text.count(u'&')) << "access key marker";
        EXPECT_EQ(serbian.count(u'%'), entry.Text.count(u'%')) << "placeholder";
    }
}

TEST_F(SerbianPack, MenuTitlesKeepDistinctAccessKeys) {
    QSet<QChar> keys;
    // These five keys are the menu titles. A title without "&" gives the null QChar, which fails
    // isLetterOrNumber, and repeating a key between titles fails the set check.
    for (const char* title : {"x40", "x45", "x61", "x76", "x79"}) {
        const QChar key = AccessKey(Serbian(QString::fromLatin1(title)));
        EXPECT_TRUE(key.isLetterOrNumber()) << title;
        EXPECT_FALSE(keys.contains(key)) << title << " repeats an access key";
        keys.insert(key);
    }
}

TEST(InstalledSerbianPack, StandsInTheProgramsLangFolderAsShipped) {
    // The installed file must equal the source pack byte for byte, not merely load.
    const QString installed = QDir(InstalledLanguageFolder()).filePath(kPackFileName);
    ASSERT_TRUE(QFileInfo(installed).isFile()) << qPrintable(installed);
    EXPECT_EQ(ReadAll(installed), ReadAll(SourcePackPath()));
}

TEST(InstalledSerbianPack, IsOfferedByTheChooserAndBringsTheSerbianHelpPage) {
    // English must be the first choice, and the Serbian pack must be listed under the name
    // "srpski".
    const QList<LanguageChoice> choices = LanguageChoices(ListLanguagePacks(InstalledLanguageFolder()));
    ASSERT_FALSE(choices.isEmpty());
    EXPECT_EQ(choices.front().Name, kEnglishLanguage);
    const auto serbian = std::find_if(choices.begin(), choices.end(),
                                      [](const LanguageChoice& c) { return c.Name == QLatin1String("srpski"); });
    ASSERT_NE(serbian, choices.end());

    // The text state is global, so it is reset before and after. Otherwise the Serbian pack would
    // leak into later tests.
    ResetTextsState();
    EXPECT_EQ(UseLanguagePack(serbian->PackPath), PackOutcome::Loaded);
    // UseLanguagePack stores the pack path in the settings. HelpFilePath then picks the Serbian
    // help page from that stored path, and the page must exist in the program folder.
    const QString saved = SettingsStore::GetText(kLangFilePathKey);
    EXPECT_EQ(saved, serbian->PackPath);
    EXPECT_TRUE(IsSerbianLanguage(saved));

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString helpPage = MenuDecisions::HelpFilePath(programFolder, saved);
    EXPECT_EQ(QFileInfo(helpPage).fileName(), QStringLiteral("vantorel_uputstvo.html"));
    EXPECT_TRUE(QFileInfo(helpPage).isFile()) << qPrintable(helpPage);
    ResetTextsState();
}

}  // namespace
