// Choosing a language: the main window's LangLoadFile with every outcome of
// a pack, and the chooser window, shown modally over a main window and
// driven by real mouse and key events.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/MessageRecorder.h"

#include "texts/LanguageChoice.h"
#include "texts/LanguageChooser.h"
#include "texts/TextCollection.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace {

const QByteArray kMarkerLine = QByteArray(kPackMarker) + "\r\n";
// The literal is split after the last hex escape because the e that follows is a hex digit and
// would otherwise join the escape.
const QByteArray kGermanPack = kMarkerLine + "5::Patient laden\r\n33::Vergr\xc3\xb6\xc3\x9f" "ern\r\n";
// The one message a pack of another format brings up; tests compare the prompt word for word.
const QString kInvalidMessage = QStringLiteral(
    "Language file format is not valid!\nProbably old language file format.\nCheck for new language files.");
const QString kEarlierPath = QStringLiteral("/earlier/pack.txt");

QString Text(int number) {
    QString text = QStringLiteral("<none>");
    colLangText.TryGetText(number, text);
    return text;
}

class LanguageFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(program_.isValid());
        // Points the program folder at a temporary one, so the chooser and the loads look for
        // packs in its Lang subfolder.
        MenuServices::Current().ProgramFolder = program_.path();
        ResetTextsState();
    }
    void TearDown() override {
        ResetTextsState();
        MainWindowFixture::TearDown();
    }

    QString LangFolder() const { return program_.filePath(QStringLiteral("Lang")); }
    QString PackPath(const QString& name) const { return LangFolder() + QLatin1Char('/') + name; }
    bool MakeLangFolder() const { return QDir(program_.path()).mkpath(QStringLiteral("Lang")); }
    bool WritePack(const QString& name, const QByteArray& bytes) const {
        // Creates Lang first, since a pack cannot be written into a folder that is not there.
        if (!MakeLangFolder()) return false;
        QFile file(PackPath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // A pack made current before the step under test, so that what the
    // step changes (or leaves) shows.
    void StartFromAnEarlierPack() {
        TextCollection earlier;
        earlier.Add(QStringLiteral("x5"), QStringLiteral("earlier"));
        colLangText.Replace(earlier, TextSource::LanguagePack);
        StoreText(kLangFilePathKey, kEarlierPath);
    }

    QTemporaryDir program_;
    MessageRecorder messages_;
};

// ---- LangLoadFile ------------------------------------------------------------------------

using LangLoadFile = LanguageFixture;

TEST_F(LangLoadFile, AGoodPackIsAppliedAndItsPathSavedExactlyAsHandedOver) {
    ASSERT_TRUE(WritePack(QStringLiteral("Deutsch.txt"), kGermanPack));
    StartFromAnEarlierPack();
    // A path with a detour is saved as written, not tidied.
    const QString handed = program_.path() + QStringLiteral("/Lang/../Lang//Deutsch.txt");

    // Loaded through the main window, which must save the path untouched and raise no message.
    Form().LangLoadFile(handed);

    EXPECT_EQ(StoredText(kLangFilePathKey), handed);
    EXPECT_EQ(colLangText.Source(), TextSource::LanguagePack);
    EXPECT_EQ(Text(5), QStringLiteral("Patient laden"));
    EXPECT_EQ(Text(33), QStringLiteral("Vergrößern"));
    EXPECT_TRUE(messages_.seen.empty());
}

struct FailedPack {
    const char* name;
    // Returns whether the thing could be made; the missing case makes nothing and still returns
    // true.
    std::function<bool(const QString& path)> make;  // puts it at path
    bool message;
};

bool WriteAt(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Captures the bytes by value, so each case's maker keeps its own copy after the table is built.
std::function<bool(const QString&)> Bytes(QByteArray bytes) {
    return [bytes](const QString& path) { return WriteAt(path, bytes); };
}

TEST_F(LangLoadFile, EveryFailureFallsBackToEnglishWithTheMessageOnlyForAFileOfAnotherFormat) {
    // A marker or a repeated key differing only in letter case brings the message; every other
    // failure is silent. 32767 sevens put the separator at character 32768, one past the last
    // allowed.
    const FailedPack cases[] = {
        {"no marker", Bytes("5::Patient laden\r\n"), true},
        {"marker in other letter case", Bytes(QByteArray(kPackMarker).toLower() + "\r\n5::a\r\n"), true},
        {"a key twice in other letter case", Bytes(kMarkerLine + "a5::one\r\nA5::two\r\n"), true},
        {"empty file", Bytes(""), false},
        {"separator beyond character 32767", Bytes(kMarkerLine + QByteArray(32767, '7') + "::far\r\n"), false},
        {"larger than 1 MiB", Bytes(kMarkerLine + QByteArray(1024 * 1024, '#')), false},
        {"missing", [](const QString&) { return true; }, false},
        {"a folder named like a pack", [](const QString& path) { return QDir().mkpath(path); }, false},
        {"a pipe named like a pack",
         [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }, false},
    };
    ASSERT_TRUE(MakeLangFolder());
    int n = 0;
    for (const FailedPack& pack : cases) {
        SCOPED_TRACE(pack.name);
        // Each case gets its own file name, so the folder, the pipe and the written files never
        // collide.
        const QString path = PackPath(QStringLiteral("case%1.txt").arg(++n));
        ASSERT_TRUE(pack.make(path));
        StartFromAnEarlierPack();
        // Cleared per case, so the count checked below holds only this load's messages.
        messages_.seen.clear();

        Form().LangLoadFile(path);

        EXPECT_EQ(StoredText(kLangFilePathKey), kEnglishLanguage);
        EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
        ASSERT_EQ(messages_.seen.size(), pack.message ? 1u : 0u);
        if (pack.message) {
            const MsgBox::Request& shown = messages_.seen.front();
            EXPECT_EQ(shown.prompt, kInvalidMessage);
            EXPECT_EQ(shown.title, QStringLiteral("Vantorel"));
            EXPECT_EQ(shown.buttons, MsgBox::Buttons::OkOnly);
            EXPECT_EQ(shown.owner, form_.get());
        }
    }
}

// ---- the chooser ---------------------------------------------------------------------------

class ChooserFixture : public LanguageFixture {
protected:
    // Runs show, which may bring up a chooser, and act on that chooser once
    // it is up; returns whether a chooser came up at all. A chooser that act
    // leaves open is closed, so a fault never hangs the run.
    static bool WhileShowing(const std::function<void()>& show, const std::function<void(frmLang&)>& act) {
        bool shown = false;
        // Tied to this call: when no chooser comes up, the check is dropped
        // with it.
        QObject thisCall;
        // A zero-delay single shot runs only once an event loop spins, which is inside the
        // chooser's modal loop when show opens one; by then the chooser is the active modal
        // widget.
        QTimer::singleShot(0, &thisCall, [&] {
            auto* chooser = qobject_cast<frmLang*>(QApplication::activeModalWidget());
            // Another modal window, or none, means no chooser came up.
            if (!chooser) return;
            shown = true;
            // The chooser must be exposed before mouse and key events reach it.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(chooser));
            act(*chooser);
            // Rejecting a chooser that act left open ends its modal loop, so show returns and the
            // run goes on with a failure recorded.
            if (chooser->isVisible()) {
                ADD_FAILURE() << "the chooser stayed open";
                chooser->reject();
            }
        });
        show();
        // shown is set only from within show's modal loop, so it is final once show returns.
        return shown;
    }

    // Shows the chooser the way start-up stage 1 and the Language entry do.
    bool ShowChooser(const std::function<void(frmLang&)>& act) {
        return WhileShowing([this] { ShowLanguageChooser(Form()); }, act);
    }

    // The start-up sequencer waiting in the language stage.
    void WaitInLanguageStage() {
        // Stops Timer2 so the start-up sequencer cannot move on by itself; the tests check that
        // closing the chooser starts it again.
        Form().LoadState = StartupDialogs::kLanguageStage;
        Form().Timer2->stop();
    }

    static void Click(frmLang& chooser, int row) {
        QListWidget* list = chooser.List1;
        // Clicks the centre of the row's rectangle in the viewport, where a real mouse press
        // lands, rather than selecting the row in code.
        const QRect entry = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry.center());
    }
};

TEST_F(ChooserFixture, ListsEnglishThenThePacksByNameAndLoadsAnEntryByItsRealPath) {
    ASSERT_TRUE(WritePack(QStringLiteral("German.txt"), kGermanPack));
    ASSERT_TRUE(WritePack(QStringLiteral("english.txt"), kMarkerLine + "5::lower-case english\r\n"));
    // Without a marker this file would fail if read; it never is, since the English entry uses the
    // built-in texts.
    ASSERT_TRUE(WritePack(QStringLiteral("English.txt"), "no marker: never read\r\n"));
    // A marker alone still makes a pack, so notes.TXT is listed.
    ASSERT_TRUE(WritePack(QStringLiteral("notes.TXT"), kMarkerLine));
    ASSERT_TRUE(WritePack(QStringLiteral(".hidden.txt"), kMarkerLine));
    ASSERT_TRUE(WritePack(QStringLiteral("readme.md"), kMarkerLine));
    ASSERT_TRUE(QDir(LangFolder()).mkdir(QStringLiteral("d.txt")));

    QStringList entries;
    const bool shown = ShowChooser([&](frmLang& chooser) {
        // Title, size and geometry pin the chooser's fixed layout; no row starts selected, so
        // nothing is chosen before a click.
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("  Vantorel"));
        EXPECT_EQ(chooser.size(), QSize(320, 154));
        EXPECT_EQ(chooser.Image1->geometry(), QRect(10, 10, 128, 128));
        EXPECT_EQ(chooser.List1->geometry(), QRect(160, 28, 139, 95));
        EXPECT_TRUE(chooser.List1->selectedItems().isEmpty());
        for (int row = 0; row < chooser.List1->count(); ++row) entries << chooser.List1->item(row)->text();
        // Clicking english, not English, must load english.txt by its real path.
        Click(chooser, entries.indexOf(QStringLiteral("english")));
    });

    ASSERT_TRUE(shown);
    EXPECT_EQ(entries, QStringList({"English", "english", "German", "notes"}));
    EXPECT_EQ(StoredText(kLangFilePathKey), PackPath(QStringLiteral("english.txt")));
    EXPECT_EQ(Text(5), QStringLiteral("lower-case english"));
    EXPECT_TRUE(messages_.seen.empty());
}

TEST_F(ChooserFixture, ChoosingEnglishNeverReadsAFileNamedEnglishTxt) {
    // Reading this marker-less file would bring up the invalid-pack message, so an empty message
    // list proves the English row used the built-in texts.
    ASSERT_TRUE(WritePack(QStringLiteral("English.txt"), "no marker: would show a message if read\r\n"));
    QStringList entries;
    const bool shown = ShowChooser([&](frmLang& chooser) {
        for (int row = 0; row < chooser.List1->count(); ++row) entries << chooser.List1->item(row)->text();
        Click(chooser, 0);
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(entries, QStringList({"English"}));
    EXPECT_TRUE(messages_.seen.empty());
    EXPECT_EQ(StoredText(kLangFilePathKey), kEnglishLanguage);
    EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
}

struct ClosePath {
    const char* name;
    std::function<void(frmLang&)> close;
    bool choice;  // the way of closing chose Deutsch
};

TEST_F(ChooserFixture, EveryWayOfClosingHandsTheStartUpOnOnceAndOnlyAChoiceAppliesAnything) {
    ASSERT_TRUE(WritePack(QStringLiteral("Deutsch.txt"), kGermanPack));
    // The two ways that choose pick row 1, Deutsch; Escape and the window's close box choose
    // nothing.
    const ClosePath paths[] = {
        {"a click on an entry", [](frmLang& chooser) { Click(chooser, 1); }, true},
        {"the arrow key",
         [](frmLang& chooser) {
             // The list makes its first entry current on taking the focus,
             // without choosing it; the arrow key moves on and chooses.
             chooser.List1->setFocus();
             QTest::keyClick(chooser.List1, Qt::Key_Down);
         },
         true},
        {"Escape", [](frmLang& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); }, false},
        {"the close box", [](frmLang& chooser) { chooser.windowHandle()->close(); }, false},
    };
    for (const ClosePath& path : paths) {
        SCOPED_TRACE(path.name);
        // Each way starts with no saved language, no texts and the sequencer halted in the
        // language stage.
        StoreText(kLangFilePathKey, QString());
        ResetTextsState();
        WaitInLanguageStage();
        bool handedBackOnClosing = false;

        const bool shown = ShowChooser([&](frmLang& chooser) {
            // While the chooser is up the sequencer still stands at stage 1.
            EXPECT_EQ(Form().LoadState, 1);
            path.close(chooser);
            // The chooser's own closing hands back, before the modal loop
            // has even returned to whoever showed it.
            handedBackOnClosing = Form().LoadState == 2 && Form().Timer2->isActive();
        });

        ASSERT_TRUE(shown);
        EXPECT_TRUE(handedBackOnClosing);
        EXPECT_EQ(Form().LoadState, 2);
        // A closing without a choice leaves the setting empty and the texts unloaded, Source None,
        // yet the start-up still moves on to stage 2.
        if (path.choice) {
            EXPECT_EQ(StoredText(kLangFilePathKey), PackPath(QStringLiteral("Deutsch.txt")));
            EXPECT_EQ(Text(5), QStringLiteral("Patient laden"));
        } else {
            EXPECT_EQ(StoredText(kLangFilePathKey), QString());
            EXPECT_EQ(colLangText.Source(), TextSource::None);
        }
    }
}

TEST_F(ChooserFixture, ClosedFromTheMenuItChangesNothingInTheStartUpAndKeepsTheLanguage) {
    ASSERT_TRUE(WritePack(QStringLiteral("Deutsch.txt"), kGermanPack));
    StartFromAnEarlierPack();
    // Stage 5 is the last one the first-start test reaches; a chooser opened from the menu must
    // neither change it nor restart Timer2.
    Form().LoadState = 5;
    // Hooks the chooser to the Language entry, which is found below by its object name
    // mnuWorkspace_3.
    InstallLanguageChooser();
    auto* entry = Form().findChild<QAction*>(QStringLiteral("mnuWorkspace_3"));
    ASSERT_NE(entry, nullptr);

    const bool shown = WhileShowing([entry] { entry->trigger(); }, [this](frmLang& chooser) {
        // Opened from the menu, the chooser's parent is the main window.
        EXPECT_EQ(chooser.parentWidget(), form_.get());
        QTest::keyClick(&chooser, Qt::Key_Escape);
    });

    EXPECT_TRUE(shown);
    EXPECT_EQ(Form().LoadState, 5);
    EXPECT_FALSE(Form().Timer2->isActive());
    EXPECT_EQ(StoredText(kLangFilePathKey), kEarlierPath);
    EXPECT_EQ(Text(5), QStringLiteral("earlier"));
}

TEST_F(ChooserFixture, AFirstStartAsksOnceAndGoesOnInTheChosenLanguage) {
    ASSERT_TRUE(WritePack(QStringLiteral("Deutsch.txt"), kGermanPack));
    InstallLanguageChooser();
    // Form_Load starts Timer2; each pass below runs one tick by hand and clicks Deutsch if that
    // tick brings up the chooser.
    Form().Form_Load();

    std::vector<int> stages;
    int choosers = 0;
    // At most ten ticks, so a sequencer that never stops its timer cannot loop forever; the five
    // expected stages fit well within.
    for (int tick = 0; tick < 10 && Form().Timer2->isActive(); ++tick) {
        const auto runTick = [this] { Form().Timer2_Timer(); };
        if (WhileShowing(runTick, [](frmLang& chooser) { Click(chooser, 1); })) ++choosers;
        stages.push_back(Form().LoadState);
    }

    // One tick per stage, 1 to 5, with the chooser shown in one tick only.
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(choosers, 1);
    EXPECT_EQ(StoredText(kLangFilePathKey), PackPath(QStringLiteral("Deutsch.txt")));
    EXPECT_EQ(Text(5), QStringLiteral("Patient laden"));
}

TEST_F(ChooserFixture, WithNothingToListItClosesUnseenAndHandsBack) {
    struct Folder {
        const char* name;
        std::function<bool()> make;
    };
    // No Lang folder at all, or one holding only a directory and a file that is not .txt: both
    // list no packs.
    const Folder folders[] = {
        {"no Lang folder", [] { return true; }},
        {"only a folder and a file of another kind",
         [this] {
             return QDir().mkpath(PackPath(QStringLiteral("d.txt"))) &&
                    WriteAt(PackPath(QStringLiteral("readme.md")), kGermanPack);
         }},
    };
    for (const Folder& folder : folders) {
        SCOPED_TRACE(folder.name);
        ASSERT_TRUE(folder.make());
        WaitInLanguageStage();
        // The chooser never becomes the active modal widget, yet the start-up still moves on to
        // stage 2 with Timer2 running.
        EXPECT_FALSE(ShowChooser([](frmLang&) {}));
        EXPECT_EQ(Form().LoadState, 2);
        EXPECT_TRUE(Form().Timer2->isActive());
    }
}

TEST_F(ChooserFixture, APackThatVanishedAfterListingFallsBackToEnglishWithoutAMessage) {
    ASSERT_TRUE(WritePack(QStringLiteral("Deutsch.txt"), kGermanPack));
    StartFromAnEarlierPack();
    WaitInLanguageStage();
    const bool shown = ShowChooser([&](frmLang& chooser) {
        // Removed while the chooser is up and after it listed Deutsch, so the click loads a path
        // that is gone.
        ASSERT_TRUE(QFile::remove(PackPath(QStringLiteral("Deutsch.txt"))));
        Click(chooser, 1);
    });
    ASSERT_TRUE(shown);
    // A vanished pack counts as Missing, which brings no message and falls back to English.
    EXPECT_TRUE(messages_.seen.empty());
    EXPECT_EQ(StoredText(kLangFilePathKey), kEnglishLanguage);
    EXPECT_EQ(colLangText.Source(), TextSource::BuiltInEnglish);
    EXPECT_EQ(Form().LoadState, 2);
}

TEST_F(ChooserFixture, ABrokenPackIsReportedOverTheChooserAndTheChooserStillCloses) {
    ASSERT_TRUE(WritePack(QStringLiteral("Alt.txt"), "5::an old pack without its marker line\r\n"));
    WaitInLanguageStage();
    QWidget* messageOwner = nullptr;
    const bool shown = ShowChooser([&](frmLang& chooser) {
        Click(chooser, 1);
        // Read while the chooser is still open, to show the message came up during the click.
        if (!messages_.seen.empty()) messageOwner = messages_.seen.front().owner;
    });
    ASSERT_TRUE(shown);
    ASSERT_EQ(messages_.seen.size(), 1u);
    EXPECT_EQ(messages_.seen.front().prompt, kInvalidMessage);
    // The message is owned by the main window even though the chooser is open over it.
    EXPECT_EQ(messageOwner, form_.get());
    EXPECT_EQ(StoredText(kLangFilePathKey), kEnglishLanguage);
    // The chooser still closes and hands the start-up on to stage 2.
    EXPECT_EQ(Form().LoadState, 2);
}

}  // namespace
