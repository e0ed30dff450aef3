// The notes panel on the main window: typing into the box with real key
// events and taking patients through the program's own dialog and buttons.
#include "annotate/NotesPanel.h"

#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "shell/MenuServices.h"
#include "tests/annotate/TestFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PatientFolderFixture.h"
#include "viewer/OpenFormDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

namespace {

using annotatetest::Content;
using annotatetest::Put;

constexpr int kABC = 0, kMNO = 1, kXY = 2;  // rows of the patient list

class NotesPanel : public PatientFolderFixture {
protected:
    void SetUp() override {
        PatientFolderFixture::SetUp();
        WriteTypical("ABC", 0, 1, "ANNA", "A-1");
        WriteTypical("MNO", 0, 1, "MONA", "M-2");
        WriteTypical("XY", 0, 1, "XAVER", "X-3");
        SettingsStore::SaveText("CurrentFolder", Folder());
        SettingsStore::SaveText("OpenAll", "False");
        ShowForm();
    }

    void Restart() {
        RestartProgram();
        ShowForm();
    }

    void ShowForm() {
        form_->InitDCSlika();
        StartForm(testsupport::kAsPrepared);
        notes_ = form_->ctlNotes1;
        ASSERT_TRUE(notes_->isVisible());
        ASSERT_GT(notes_->Text1->width(), 20);
    }

    // Takes patient `row` of the folder into the active window, as the
    // open-patient dialog's OK does.
    void TakePatient(int row) {
        auto* dialog = new OpenForm(form_.get());
        dialog->Form_Load();
        dialog->List1->setCurrentRow(row);
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    }

    // Clicks into the note and types; "\n" presses Enter.
    void Type(const QString& text) {
        QTest::mouseClick(notes_->Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(notes_->Text1, Qt::Key_End, Qt::ControlModifier);
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(notes_->Text1, Qt::Key_Return);
            for (const QChar c : lines[i]) {
                // QTest maps only ASCII characters to keys; others come as
                // the text of a key the keyboard has no code for.
                if (c.unicode() < 0x80) QTest::keyClick(notes_->Text1, c.toLatin1());
                else QTest::sendKeyEvent(QTest::Click, notes_->Text1, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    void EmptyTheBox() {
        QTest::mouseClick(notes_->Text1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(notes_->Text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(notes_->Text1, Qt::Key_Backspace);
    }

    QString NotesOf(const char* key) const { return Folder() + "/" + key + ".txt"; }
    QString Shown() const { return notes_->NoteText(); }

    ctlNotes* notes_ = nullptr;
};

TEST_F(NotesPanel, TakingAnotherPatientWritesTheOldNoteAndShowsTheNewOne) {
    ASSERT_TRUE(Put(NotesOf("XY"), "Xaver's note\r\nsecond line"));
    TakePatient(kABC);
    EXPECT_EQ(notes_->NotesFile, NotesOf("ABC"));
    EXPECT_EQ(Shown(), "");

    Type("Line one\nGröße 40 mm ✓");
    EXPECT_FALSE(QFile::exists(NotesOf("ABC")));  // typing alone does not save
    TakePatient(kXY);

    EXPECT_EQ(Content(NotesOf("ABC")), QString("Line one\r\nGröße 40 mm ✓").toUtf8());
    EXPECT_EQ(notes_->NotesFile, NotesOf("XY"));
    EXPECT_EQ(Shown(), "Xaver's note\nsecond line");

    TakePatient(kABC);
    EXPECT_EQ(Shown(), "Line one\nGröße 40 mm ✓");
    // Only looked at, Xaver's note was not written again (it keeps its CR LF).
    EXPECT_EQ(Content(NotesOf("XY")), "Xaver's note\r\nsecond line");
}

TEST_F(NotesPanel, SteppingPatientsSavesAndShowsEachPatientsNote) {
    ASSERT_TRUE(Put(NotesOf("MNO"), "Mona"));
    TakePatient(kABC);
    Type("A");  // one character is a note too
    form_->CF1_Click(4);  // next patient, as its key does

    EXPECT_EQ(Content(NotesOf("ABC")), "A");
    EXPECT_EQ(Shown(), "Mona");
}

TEST_F(NotesPanel, AnEmptiedNoteEmptiesItsFileAndAnEmptyOneMakesNone) {
    ASSERT_TRUE(Put(NotesOf("ABC"), "a note of some length"));
    TakePatient(kABC);
    EmptyTheBox();
    TakePatient(kMNO);
    EXPECT_EQ(Content(NotesOf("ABC")), "");

    QTest::mouseClick(notes_->Text1->viewport(), Qt::LeftButton);
    TakePatient(kXY);
    EXPECT_FALSE(QFile::exists(NotesOf("MNO")));
}

TEST_F(NotesPanel, LeavingTheBoxSavesAndAWindowWithoutAPatientShowsNoNote) {
    TakePatient(kABC);
    Type("written on leaving");
    EXPECT_TRUE(NotesFocused);

    QTest::mouseClick(form_->Slika[1], Qt::LeftButton);  // an empty image window

    EXPECT_FALSE(NotesFocused);
    EXPECT_EQ(Content(NotesOf("ABC")), "written on leaving");
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(notes_->NotesFile, "");
    EXPECT_EQ(Shown(), "");
    // Nothing typed now can go anywhere: the box takes no typing.
    Type("lost?");
    EXPECT_EQ(Shown(), "");
    QTest::mouseClick(form_->Slika[0], Qt::LeftButton);
    EXPECT_EQ(Shown(), "written on leaving");
}

TEST_F(NotesPanel, AClickBesideTheBoxGivesTheKeysBackToTheActiveImageWindow) {
    TakePatient(kABC);
    Type("a note");
    ASSERT_TRUE(notes_->Text1->hasFocus());
    QTest::mouseClick(notes_, Qt::LeftButton, {}, QPoint(0, 0));  // the panel's edge, beside the box
    EXPECT_TRUE(form_->Slika[0]->hasFocus());
    EXPECT_FALSE(NotesFocused);
    EXPECT_EQ(Content(NotesOf("ABC")), "a note");
}

TEST_F(NotesPanel, AnotherWindowOfTheSamePatientKeepsTheNoteBeingTyped) {
    TakePatient(kABC);
    CurWindow = 1;
    TakePatient(kABC);
    Type("still typing");
    QTest::mouseClick(form_->Slika[0], Qt::LeftButton);
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(Shown(), "still typing");
    EXPECT_EQ(notes_->NotesFile, NotesOf("ABC"));
}

TEST_F(NotesPanel, ClosingTheProgramSavesTheNote) {
    TakePatient(kABC);
    Type("before closing");
    form_->close();
    EXPECT_EQ(Content(NotesOf("ABC")), "before closing");
}

TEST_F(NotesPanel, ANoteIsThereAfterARestart) {
    TakePatient(kABC);
    Type("seen again\ntomorrow");
    Restart();
    EXPECT_EQ(Shown(), "");
    TakePatient(kABC);
    EXPECT_EQ(Shown(), "seen again\ntomorrow");
}

// A File or Favorites menu entry writes the note first, also where the
// entry leaves the focus in the box.
TEST_F(NotesPanel, FileAndFavoritesMenuEntriesSaveTheNoteFirst) {
    MenuServices::Current().ChooseBmpFile = [](QWidget*, const QString&) { return QString(); };  // cancelled
    MenuServices::Current().ShowFavorites = [](MForm&, MenuServices::FavoritesMode, const QString&, const QPoint&) {};
    TakePatient(kABC);

    Type("before the File menu");
    ASSERT_TRUE(notes_->Text1->hasFocus());
    form_->findChild<QAction*>("mnuFile_2")->trigger();  // Save Image as BMP
    EXPECT_EQ(Content(NotesOf("ABC")), "before the File menu");

    Type(", the Favorites menu");
    form_->findChild<QAction*>("mnuFav_1")->trigger();  // Delete Favorites
    EXPECT_EQ(Content(NotesOf("ABC")), "before the File menu, the Favorites menu");
}

TEST_F(NotesPanel, ANoteThatCannotBeReadLeavesTheBoxEmptyAndBoundToNoFile) {
    ASSERT_TRUE(QDir(Folder()).mkdir("XY.txt"));  // a folder named like the notes file
    TakePatient(kABC);
    Type("Anna's note");
    TakePatient(kXY);

    EXPECT_EQ(Content(NotesOf("ABC")), "Anna's note");
    EXPECT_EQ(notes_->NotesFile, "");
    EXPECT_EQ(Shown(), "");
    Type("for Xaver");
    TakePatient(kABC);
    EXPECT_EQ(Content(NotesOf("ABC")), "Anna's note");
    EXPECT_TRUE(QFileInfo(NotesOf("XY")).isDir());
}

// A full disc: the notes file cannot be written, while it stays as read
// (as in a read-only folder, which a privileged user could still write).
TEST_F(NotesPanel, ANoteThatCannotBeWrittenIsHeldForItsPatientWhenTheUserSaysSo) {
    MessageRecorder messages(MsgBox::Answer::Yes);
    ASSERT_TRUE(Put(NotesOf("XY"), "Xaver"));
    TakePatient(kABC);
    std::optional<FileSizeLimit> full(4);
    ASSERT_TRUE(full->Active());
    Type("keep me");

    TakePatient(kXY);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].buttons, MsgBox::Buttons::YesNo);
    EXPECT_TRUE(messages.seen[0].prompt.contains(QDir::toNativeSeparators(NotesOf("ABC"))));
    // The box shows the active patient's note, never the one left behind.
    EXPECT_EQ(Shown(), "Xaver");
    EXPECT_EQ(notes_->NotesFile, NotesOf("XY"));

    TakePatient(kABC);  // the held note comes back with its patient
    EXPECT_EQ(Shown(), "keep me");
    Type(" and more");
    TakePatient(kMNO);  // kept once: not asked again
    EXPECT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(Shown(), "");

    full.reset();
    Type("Mona");
    TakePatient(kXY);  // every save tries the held note again
    EXPECT_EQ(Content(NotesOf("ABC")), "keep me and more");
    EXPECT_EQ(Content(NotesOf("MNO")), "Mona");
    form_->close();
    EXPECT_EQ(messages.seen.size(), 1u);
}

TEST_F(NotesPanel, ANoteThatCannotBeWrittenIsDiscardedWhenTheUserSaysSo) {
    MessageRecorder messages(MsgBox::Answer::No);
    ASSERT_TRUE(Put(NotesOf("ABC"), "as it was"));
    TakePatient(kABC);
    {
        const FileSizeLimit full(4);
        Type(", let go");
        TakePatient(kXY);
    }
    ASSERT_EQ(messages.seen.size(), 1u);

    TakePatient(kABC);
    EXPECT_EQ(Shown(), "as it was");
    form_->close();
    EXPECT_EQ(Content(NotesOf("ABC")), "as it was");
    EXPECT_EQ(messages.seen.size(), 1u);
}

// Typing after the first failure was told, and a note held at a switch,
// are both named when the program closes.
TEST_F(NotesPanel, ClosingNamesEveryPatientWhoseNoteCouldNotBeSaved) {
    MenuServices::Current().ChooseBmpFile = [](QWidget*, const QString&) { return QString(); };  // cancelled
    MessageRecorder messages(MsgBox::Answer::Yes);
    TakePatient(kMNO);
    const FileSizeLimit full(4);
    Type("Mona's");
    TakePatient(kABC);  // asked, and held
    Type("Anna's");
    form_->findChild<QAction*>("mnuFile_2")->trigger();  // saving first fails: told
    ASSERT_EQ(messages.seen.size(), 2u);
    Type(" typed after the message");

    form_->close();
    ASSERT_EQ(messages.seen.size(), 3u);
    const QString& told = messages.seen[2].prompt;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(NotesOf("ABC")))) << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(NotesOf("MNO")))) << told.toStdString();
    EXPECT_FALSE(told.contains(QDir::toNativeSeparators(NotesOf("XY")))) << told.toStdString();
}

// Another copy of the program on the same folder wrote the note meanwhile.
TEST_F(NotesPanel, ANoteChangedOnDiscSinceItWasReadIsReplacedOnlyWhenTheUserAgrees) {
    const struct { MsgBox::Answer answer; QByteArray kept; } cases[] = {
        {MsgBox::Answer::Yes, "first\r\nours"},
        {MsgBox::Answer::No, "theirs"},
    };
    for (const auto& c : cases) {
        MessageRecorder messages(c.answer);
        ASSERT_TRUE(Put(NotesOf("ABC"), "first"));
        TakePatient(kABC);
        Type("\nours");
        ASSERT_TRUE(Put(NotesOf("ABC"), "theirs"));

        TakePatient(kXY);
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_EQ(messages.seen[0].buttons, MsgBox::Buttons::YesNo);
        EXPECT_TRUE(messages.seen[0].prompt.contains(QDir::toNativeSeparators(NotesOf("ABC"))));
        EXPECT_EQ(Content(NotesOf("ABC")), c.kept);

        // A note this program wrote itself is replaced without a question.
        TakePatient(kABC);
        Type("!");
        TakePatient(kXY);
        EXPECT_EQ(Content(NotesOf("ABC")), c.kept + "!");
        EXPECT_EQ(messages.seen.size(), 1u);
        TakePatient(kMNO);
    }
}

TEST_F(NotesPanel, ANoteIsShownAsItsLinesWhateverItsLineEndsAndOnlyAnEditWritesIt) {
    const QByteArray files[] = {"one\r\ntwo", "one\ntwo", "one\rtwo"};
    for (const QByteArray& bytes : files) {
        ASSERT_TRUE(Put(NotesOf("ABC"), bytes));
        TakePatient(kABC);
        EXPECT_EQ(Shown(), "one\ntwo") << bytes.toStdString();
        QTest::mouseClick(notes_->Text1->viewport(), Qt::LeftButton);
        TakePatient(kXY);
        EXPECT_EQ(Content(NotesOf("ABC")), bytes);  // only looked at
        TakePatient(kABC);
        Type("\nthree");
        TakePatient(kXY);
        EXPECT_EQ(Content(NotesOf("ABC")), "one\r\ntwo\r\nthree");
    }
}

// One line of a megabyte took minutes to lay out, again for every letter.
TEST_F(NotesPanel, ANoteWithALineTooLongToShowIsNeitherShownNorWrittenOver) {
    const QByteArray huge(1000000, 'a');
    ASSERT_TRUE(Put(NotesOf("XY"), huge));
    TakePatient(kXY);
    EXPECT_EQ(notes_->NotesFile, "");
    EXPECT_EQ(Shown(), "");
    Type("typed over it");
    TakePatient(kABC);
    EXPECT_EQ(Content(NotesOf("XY")), huge);
}

// Long lines the box does show, read or pasted, are not wrapped.
TEST_F(NotesPanel, LongLinesAreShownWholeWithoutWrapping) {
    const QString line(15000, u'a');
    ASSERT_TRUE(Put(NotesOf("XY"), "short\r\n" + line.toLatin1()));
    TakePatient(kXY);
    EXPECT_EQ(Shown(), "short\n" + line);
    EXPECT_EQ(notes_->Text1->lineWrapMode(), QPlainTextEdit::NoWrap);

    TakePatient(kABC);
    EXPECT_EQ(notes_->Text1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    Type("short");
    QApplication::clipboard()->setText(line);
    QTest::keyClick(notes_->Text1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "short" + line);
    EXPECT_EQ(notes_->Text1->lineWrapMode(), QPlainTextEdit::NoWrap);
}

}  // namespace
