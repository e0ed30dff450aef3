// The notes panel on the main window: typing into the box with real key
// events and taking patients through the program's own dialog and buttons.
#include "annotate/NotesPanel.h"

#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "shell/MenuServices.h"
#include "tests/annotate/TestFiles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/viewer/PatientFolderFixture.h"
#include "viewer/OpenFormDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
        form_->LoadState = 5;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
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

    EXPECT_EQ(Content(NotesOf("ABC")), QString("Line one\nGröße 40 mm ✓").toUtf8());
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

TEST_F(NotesPanel, ANoteThatCannotBeWrittenStaysAndTheUserIsToldOnce) {
    MessageRecorder messages;
    ASSERT_TRUE(Put(NotesOf("XY"), "Xaver"));
    TakePatient(kABC);
    // The notes file cannot be made any more: a folder took its name.
    ASSERT_TRUE(QDir(Folder()).mkdir("ABC.txt"));
    Type("keep me");

    TakePatient(kXY);
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_TRUE(messages.seen[0].prompt.contains(QDir::toNativeSeparators(NotesOf("ABC"))));
    EXPECT_EQ(Shown(), "keep me");
    EXPECT_EQ(notes_->NotesFile, NotesOf("ABC"));

    QTest::mouseClick(form_->Slika[1], Qt::LeftButton);  // leaving the box tries again
    TakePatient(kMNO);
    EXPECT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(Shown(), "keep me");

    ASSERT_TRUE(QDir(Folder()).rmdir("ABC.txt"));
    CurWindow = 0;
    TakePatient(kXY);
    EXPECT_EQ(Content(NotesOf("ABC")), "keep me");
    EXPECT_EQ(Shown(), "Xaver");
    EXPECT_EQ(messages.seen.size(), 1u);
}

}  // namespace
