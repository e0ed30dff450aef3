// Favourites on the main window: saving the active window, loading into
// another one, the Favorites menu's entries and the favourites dialog.
#include "annotate/FavoritesDialog.h"
#include "annotate/FavoritesFile.h"
#include "annotate/NotesPanel.h"
#include "shell/MenuServices.h"
#include "tests/annotate/FavoriteFixtures.h"
#include "tests/annotate/TestFiles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigationFixture.h"
#include "texts/TextCollection.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>
#include <string>

namespace {

using annotatetest::Content;
using annotatetest::Put;
using favtest::WithLine;

constexpr int kABC = 0, kXY = 1;  // patient rows

class Favorites : public viewertest::MainWindowTest {
protected:
    // ABC: study 0 with 30 images, study 1 with 2; XY: study 1 with 3.
    // Every image has pixels of its own.
    static void SetUpTestSuite() {
        // Every image description is collected first, so the folder is written by one Write call.
        std::vector<fixtures::FolderImage> images;
        const auto add = [&](const char* key, int study, int count, const char* name) {
            for (int image = 1; image <= count; ++image) {
                fixtures::FolderImage file{key, study, image, ".ima", fixtures::TypicalImage(name, key, study, image)};
                // Each image gets its own pixel pattern. Study 0 image 30 is shifted by 0 + 30·97
                // = 2910, and study 1 image 2 by 1000 + 194 = 1194. Comparing shown pictures
                // therefore tells which file is displayed.
                const int shift = study * 1000 + image * 97;
                // The modulo keeps every pixel value within 0..4095.
                file.spec.pixel = [shift](int x, int y) { return static_cast<uint16_t>((x * 3 + y + shift) % 4096); };
                images.push_back(file);
            }
        };
        add("ABC", 0, 30, "ANNA");
        add("ABC", 1, 2, "ANNA");
        add("XY", 1, 3, "XAVER");
        // An ASSERT in this static function returns only from the function, and the failure is
        // still reported.
        ASSERT_TRUE(folder_.Write(images));
    }
    static void TearDownTestSuite() { folder_.Remove(); }

    void SetUp() override {
        MainWindowTest::SetUp();
        // The trailing slash is needed because the tests append file names straight onto
        // FavoritesFolder. It lies under each test's own dir_, so every test starts with an empty
        // favourites folder.
        FavoritesFolder = dir_.path() + "/Favorites/";
        ASSERT_TRUE(QDir().mkpath(FavoritesFolder));
    }
    void TearDown() override {
        // The notes file for patient ABC is written into the shared image folder. It is removed
        // after each test so one test's note cannot reach the next.
        QFile::remove(folder_.filePath("ABC.txt"));
        MainWindowTest::TearDown();
    }

    // Study and image are zero-based: Open(0, kABC, 0, 29) shows the file ABC-0-30.ima.
    void Open(int window, int patient, int study, int image) {
        OpenPatient(window, folder_.path(), patient, study, image);
    }

    // Window 0 shows ABC's image 30 with its own brightness and contrast,
    // window 1 XY's third image; window 0's record is saved as `name`.
    void SaveImageThirty(const QString& name) {
        // Window 0 is opened last, and the later loads into window 1 expect window 0's image,
        // offset and scale.
        Open(1, kXY, 0, 2);
        Open(0, kABC, 0, 29);
        // Offset and scale are set on the record and Promeni(0, false) is called before saving.
        // The favourite thus carries values that a load must reproduce.
        WinRecs[0].DispOffset = 37;
        WinRecs[0].DispScale = 55;
        form().Promeni(0, false);
        const FavoritesFile::SaveResult saved = form().SaveFavorites(name);
        ASSERT_TRUE(saved.saved) << saved.error.toStdString();
    }

    // Each study row becomes "key|col0|col1|col2|col3", with the key from kStudyRowKeyRole. For
    // example, study 0 with 30 images gives "x0|0|se2d     90|30|Tra        ".
    QStringList StudyRows() {
        QStringList rows;
        for (int i = 0; i < list().topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list().topLevelItem(i);
            rows << item->data(0, kStudyRowKeyRole).toString() + "|" + item->text(0) + "|" + item->text(1) + "|" +
                        item->text(2) + "|" + item->text(3);
        }
        return rows;
    }

    // Each menu action becomes "objectName=text", so order, names and captions are compared in one
    // go. An entry without text appears as "mnuFav_2=".
    QStringList MenuEntries() const {
        QStringList entries;
        for (const QAction* entry : form_->mnuFav->actions()) entries << entry->objectName() + "=" + entry->text();
        return entries;
    }

    static inline fixtures::SuiteFolder folder_;
};

TEST_F(Favorites, ImageThirtyLoadedIntoAnotherWindowShowsImageThirty) {
    // A note is written for ABC before saving, so the load can be checked to show that patient's
    // note in the notes panel.
    ASSERT_TRUE(Put(folder_.filePath("ABC.txt"), "Anna's note"));
    SaveImageThirty("abc.fav");
    // The favourite is a line-based file of 13223 lines. The line positions used by the later
    // tests refer to this layout.
    EXPECT_EQ(favtest::Lines(Content(FavoritesFolder + "abc.fav")).size(), 13223);
    // The source window's record and picture are copied now, to show later that loading into
    // window 1 leaves window 0 unchanged.
    const WindowRec before0 = WinRecs[0];
    const QImage shown0 = form().Slika[0]->Image().copy();

    // Clicking window 1 makes it current, and LoadFavorites loads into the current window, as the
    // ASSERT checks.
    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    ASSERT_EQ(CurWindow, 1);
    ASSERT_TRUE(form().LoadFavorites("abc.fav"));

    const WindowRec& rec = WinRecs[1];
    EXPECT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.PatientKeys[rec.CurPatient], "ABC");
    EXPECT_EQ(rec.CurStudy, 0);
    EXPECT_EQ(rec.ImageCount, 30);
    EXPECT_EQ(rec.CurImage, 29);
    // CurImage 29 with one-based file numbering gives ABC-0-30.ima and the header "IMAGE 30".
    EXPECT_EQ(Shown(1), "ABC-0-30.ima");
    EXPECT_EQ(rec.HeaderText[5], "IMAGE 30");
    EXPECT_EQ(rec.DispOffset, 37);
    EXPECT_EQ(rec.DispScale, 55);
    // The sizes are asserted first, because a size mismatch alone would make the pixel comparison
    // fail and hide its meaning.
    ASSERT_EQ(form().Slika[1]->size(), form().Slika[0]->size());
    // Since every image has distinct pixels, equality covers both the file shown and the restored
    // offset and scale.
    EXPECT_EQ(form().Slika[1]->Image(), shown0);
    EXPECT_EQ(form().ctlNotes1->NoteText(), "Anna's note");
    const QString orientation = "Tra        ";  // header text 17 as read
    // Both of ABC's studies are listed, with 30 and 2 images, under row keys x0 and x1.
    EXPECT_EQ(StudyRows(), QStringList({"x0|0|se2d     90|30|" + orientation, "x1|1|se2d     90|2|" + orientation}));
    ASSERT_EQ(list().selectedItems().size(), 1);  // the favourite's study, so the wheel goes on from it
    EXPECT_EQ(list().indexOfTopLevelItem(list().selectedItems().first()), 0);
    // Records are compared by their serialised form from FavoritesFile::Write instead of field by
    // field.
    EXPECT_EQ(FavoritesFile::Write(WinRecs[0]), FavoritesFile::Write(before0));  // the saved window is untouched
}

// The study rows of a favourite come from its cache, and only those cached
// for its current patient: here study 1's row was cached for XY.
TEST_F(Favorites, OnlyTheRowsCachedForTheCurrentPatientAreListed) {
    SaveImageThirty("abc.fav");
    const QByteArray file = Content(FavoritesFolder + "abc.fav");
    ASSERT_EQ(favtest::Lines(file)[12128], "\"ABC\"");  // the row cache's key of study 1
    // Re-keying study 1's cached row to XY leaves only study 0's row cached for ABC.
    ASSERT_TRUE(Put(FavoritesFolder + "mixed.fav", WithLine(file, 12129, "\"XY\"")));

    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    ASSERT_TRUE(form().LoadFavorites("mixed.fav"));
    EXPECT_EQ(Shown(1), "ABC-0-30.ima");
    EXPECT_EQ(StudyRows(), QStringList({"x0|0|se2d     90|30|Tra        "}));
}

// A favourite is outside input: one that cannot be read whole, holds a
// count out of range or a name that would reach outside the patient folder
// (its patient key names the notes file written there) is refused with a
// message saying why, and the window stays as it was.
TEST_F(Favorites, ABadFileIsRefusedWithItsReasonAndLeavesTheWindowAsItWas) {
    SaveImageThirty("good.fav");
    const QByteArray good = Content(FavoritesFolder + "good.fav");
    ASSERT_EQ(favtest::Lines(good)[4], "\"ABC\"");  // line 5: the key of patient 0, the current one
    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    // These snapshots of window 1, taken before any bad load, are what every refused case must
    // still match.
    const QByteArray record = FavoritesFile::Write(WinRecs[1]);
    const QImage shown = form().Slika[1]->Image().copy();
    const QStringList rows = StudyRows();
    const QString notPlain = "is not a plain name";

    const struct { const char* what; QByteArray file; QString why; } cases[] = {
        {"cut after line 5000", favtest::FirstLines(good, 5000), "ends before the end of line 5001"},
        {"cut within the last line", good.chopped(3), "ends before the end of line 13223"},
        {"a word in a number field", WithLine(good, 204, "many"), "line 204 is not a 16-bit whole number"},
        {"70000 in a 16-bit field", WithLine(good, 1, "70000"), "line 1 is not a 16-bit whole number"},
        {"current image beyond its count", WithLine(good, 12174, "95"), "CurImage is 95"},
        {"500 patients", WithLine(good, 204, "500"), "PatientCount is 500"},
        {"1001 files", WithLine(good, 13207, "1001"), "FolderFileCount is 1001"},
        {"a missing closing quote", WithLine(good, 3, "\"" + folder_.path().toUtf8()), "line 3 is not a text"},
        {"NaN", WithLine(good, 12175, "NaN"), "line 12175 is not a finite"},
        {"a patient key up and out", WithLine(good, 5, "\"../other/escape\""), "patient key 0 " + notPlain},
        {"a patient key of \"..\"", WithLine(good, 5, "\"..\""), "patient key 0 " + notPlain},
        {"a patient key with a tab", WithLine(good, 5, "\"AB\tC\""), "patient key 0 " + notPlain},
        {"a later patient key with a backslash", WithLine(good, 203, "\"..\\x\""), "patient key 99 " + notPlain},
        {"a study key with a slash", WithLine(good, 207, "\"ABC-1-/\""), "study key 1 " + notPlain},
        {"an image name up and out", WithLine(good, 220, "\"../ABC-0-1.ima\""), "image name 0 " + notPlain},
        {"a folder file in a subfolder", WithLine(good, 12207, "\"sub/ABC-0-1.ima\""), "folder file 0 " + notPlain},
        {"a folder file of \".\"", WithLine(good, 13206, "\".\""), "folder file 999 " + notPlain},
    };
    // The recorder collects the message boxes raised while it exists into seen, so each refusal
    // can be counted and read.
    MessageRecorder messages;
    for (const auto& c : cases) {
        // Every case reuses the name bad.fav, so each message must name the favourite "bad"
        // without its extension.
        ASSERT_TRUE(Put(FavoritesFolder + "bad.fav", c.file));
        // Clearing before each case lets the check demand exactly one message per refused load.
        messages.seen.clear();
        EXPECT_FALSE(form().LoadFavorites("bad.fav")) << c.what;
        ASSERT_EQ(messages.seen.size(), 1u) << c.what;
        const QString prompt = messages.seen[0].prompt;
        EXPECT_TRUE(prompt.startsWith("The favourite \"bad\" was not loaded: ")) << prompt.toStdString();
        EXPECT_TRUE(prompt.contains(c.why)) << prompt.toStdString();
        // A load applied only in part would show here: record, picture and study list must all
        // equal the snapshots.
        EXPECT_EQ(FavoritesFile::Write(WinRecs[1]), record) << c.what;
        EXPECT_EQ(form().Slika[1]->Image(), shown) << c.what;
        EXPECT_EQ(StudyRows(), rows) << c.what;
    }
    messages.seen.clear();
    // A file that does not exist is also refused with a single message that names it.
    EXPECT_FALSE(form().LoadFavorites("missing.fav"));
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_TRUE(messages.seen[0].prompt.contains("\"missing\"")) << messages.seen[0].prompt.toStdString();
    EXPECT_EQ(FavoritesFile::Write(WinRecs[1]), record);
}

// A favourite may name more studies than its folder files hold. A refill
// of the study list then keeps the window on the study it shows, within
// the new count, so that a favourite saved from it loads again.
TEST_F(Favorites, AFavouriteWithMoreStudiesThanItsFilesRoundTripsAfterARefill) {
    // Study 1 of ABC has two images, and image index 1 is ABC-1-2.ima.
    Open(0, kABC, 1, 1);
    ASSERT_EQ(WinRecs[0].StudyCount, 2);
    ASSERT_TRUE(form().SaveFavorites("two.fav").saved);
    QByteArray file = Content(FavoritesFolder + "two.fav");
    file = WithLine(file, 218, "5");                // StudyCount
    file = WithLine(file, 219, "4");                // CurStudy
    file = WithLine(file, 206 + 4, "\"ABC-1-\"");  // StudyKeys(4): the study shown
    ASSERT_TRUE(Put(FavoritesFolder + "five.fav", file));

    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    MessageRecorder messages;
    // The five-study record is accepted and shows the study that key 4 names.
    ASSERT_TRUE(form().LoadFavorites("five.fav"));
    EXPECT_EQ(Shown(1), "ABC-1-2.ima");

    // Clicking away and back refills window 1's study list from the folder, which holds two
    // studies for ABC.
    QTest::mouseClick(form().Slika[0], Qt::LeftButton);
    QTest::mouseClick(form().Slika[1], Qt::LeftButton);  // the study list is filled again
    ASSERT_EQ(CurWindow, 1);
    const WindowRec& rec = WinRecs[1];
    // After the refill the counts fit the folder again. RangeProblem finds nothing and row 1, the
    // study shown, is selected.
    EXPECT_EQ(rec.StudyCount, 2);
    EXPECT_EQ(rec.CurStudy, 1);
    EXPECT_EQ(FavoritesFile::RangeProblem(rec), QString());
    EXPECT_EQ(SelectedRow(), 1);

    // A favourite saved after the refill loads into window 0 without any message.
    ASSERT_TRUE(form().SaveFavorites("again.fav").saved);
    QTest::mouseClick(form().Slika[0], Qt::LeftButton);
    EXPECT_TRUE(form().LoadFavorites("again.fav"));
    EXPECT_TRUE(messages.seen.empty());
    EXPECT_EQ(Shown(0), "ABC-1-2.ima");
    EXPECT_EQ(WinRecs[0].CurStudy, 1);
}

TEST_F(Favorites, TheMenuListsTheFolderAndItsEntriesLoad) {
    SaveImageThirty("b.fav");
    // Only .fav files become entries. notes.txt and the folder named folder.fav must not appear.
    ASSERT_TRUE(QFile::copy(FavoritesFolder + "b.fav", FavoritesFolder + "A.fav"));
    ASSERT_TRUE(Put(FavoritesFolder + "notes.txt", "x"));
    ASSERT_TRUE(QDir(FavoritesFolder).mkdir("folder.fav"));

    form().MakeFavMenu();
    // Building the menu a second time must give the same entries, not repeat them.
    form().MakeFavMenu();  // rebuilt, not added to

    // Three fixed entries come first, then one per favourite, captioned without its extension.
    const QStringList expected{"mnuFav_0=Add to Favorites", "mnuFav_1=Delete Favorites", "mnuFav_2=",
                               "mnuFav_3=A", "mnuFav_4=b"};
    EXPECT_EQ(MenuEntries(), expected);
    EXPECT_EQ(form_->mnuFav->title(), "F&avorites");

    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    // Index 4 is the entry "b", and triggering it loads that favourite into the current window 1.
    form_->mnuFav->actions()[4]->trigger();
    EXPECT_EQ(Shown(1), "ABC-0-30.ima");

    // After A.fav is deleted and the menu rebuilt, "b" moves up to mnuFav_3.
    ASSERT_TRUE(QFile::remove(FavoritesFolder + "A.fav"));
    form().MakeFavMenu();
    EXPECT_EQ(MenuEntries(), QStringList({expected[0], expected[1], expected[2], "mnuFav_3=b"}));
}

// Files written on a disc that ignores letter case may end in ".FAV"; an
// entry loads the very file it was listed from, also beside a "X.fav".
TEST_F(Favorites, AnEntryLoadsTheFileItWasListedFromInItsLetterCase) {
    SaveImageThirty("image 30.fav");
    // X.FAV and X.fav exist side by side only where the file system tells letter case apart.
    // Window 1 then shows ABC study 1, so either load visibly changes it.
    ASSERT_TRUE(QFile::rename(FavoritesFolder + "image 30.fav", FavoritesFolder + "X.FAV"));
    Open(1, kXY, 0, 2);
    ASSERT_TRUE(form().SaveFavorites("X.fav").saved);  // XY's third image
    Open(1, kABC, 1, 0);

    form().MakeFavMenu();
    QList<QAction*> entries = form_->mnuFav->actions();
    // Both entries have the caption "X", so the caption alone cannot tell which file an entry
    // loads.
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries[3]->text(), "X");
    EXPECT_EQ(entries[4]->text(), "X");

    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    std::set<std::string> shown;
    // The test does not fix which entry is which. The set only requires that the two entries load
    // two different files.
    for (QAction* entry : {entries[3], entries[4]}) {
        entry->trigger();
        shown.insert(Shown(1));
    }
    EXPECT_EQ(shown, std::set<std::string>({"ABC-0-30.ima", "XY-1-3.ima"}));

    // With X.fav gone, the single remaining entry must load X.FAV, which holds ABC-0-30.
    ASSERT_TRUE(QFile::remove(FavoritesFolder + "X.fav"));
    form().MakeFavMenu();
    entries = form_->mnuFav->actions();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[3]->text(), "X");
    entries[3]->trigger();
    EXPECT_EQ(Shown(1), "ABC-0-30.ima");
}

TEST_F(Favorites, AddedFromTheMenuAFavouriteIsListedThereAndLoadsFromIt) {
    MenuServices::ResetServices();  // the program's own favourites dialog
    Open(0, kABC, 0, 29);
    QString suggested;
    // The dialog runs modally inside trigger(), so this callback runs from its event loop. It
    // reads the suggested name, types a new one and clicks Command1. If no frmFavorites is up, it
    // does nothing.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmFavorites*>(QApplication::activeModalWidget());
        if (!dialog) return;
        suggested = dialog->Text1->text();
        dialog->Text1->setText("Anna thirty");
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    // Whatever happens above, no modal loop outlives the test.
    QTimer::singleShot(5000, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
    });

    // mnuFav_0 is the "Add to Favorites" entry, as the menu test shows.
    form_->findChild<QAction*>("mnuFav_0")->trigger();

    // The suggestion is the current study key with the zero-based image index 29, followed by the
    // patient name.
    EXPECT_EQ(suggested, "ABC-0-29 ANNA");
    EXPECT_TRUE(QFile::exists(FavoritesFolder + "Anna thirty.fav"));
    // The save rebuilt the menu, so the new favourite is the first entry after the three fixed
    // ones.
    QAction* entry = form_->findChild<QAction*>("mnuFav_3");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->text(), "Anna thirty");

    QTest::mouseClick(form().Slika[1], Qt::LeftButton);
    entry->trigger();
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(Shown(1), "ABC-0-30.ima");
}

// ---- the dialog ------------------------------------------------------------------

class FavoritesDialog : public Favorites {
protected:
    // Window 0 shows ABC image 30 before each dialog test, giving saves a record to write. The
    // dialog's parent is the main form.
    void SetUp() override {
        Favorites::SetUp();
        Open(0, kABC, 0, 29);
        dialog_ = std::make_unique<frmFavorites>(form_.get());
    }
    void TearDown() override {
        // The dialog is destroyed first, while its parent form still exists.
        dialog_.reset();
        Favorites::TearDown();
    }

    // Shown without a modal loop, with name typed in add mode.
    void AddAs(const QString& name) {
        // AddFav is given an empty suggestion and the dialog is shown with show() rather than a
        // modal call, so the test drives it directly.
        dialog_->AddFav(QString());
        dialog_->show();
        dialog_->Text1->setText(name);
    }
    // Only files are listed, sorted by name, so a folder such as taken.fav is never counted.
    QStringList FavouriteFiles() const { return QDir(FavoritesFolder).entryList(QDir::Files, QDir::Name); }
    // isVisibleTo reports what the chosen mode sets for a control, whether or not the dialog
    // itself is on screen.
    bool Visible(QWidget* control) const { return control->isVisibleTo(dialog_.get()); }

    std::unique_ptr<frmFavorites> dialog_;
};

TEST_F(FavoritesDialog, AddShowsTheNameEntryAndDeleteTheList) {
    form().MakeFavMenu();
    dialog_->Form_Load();
    EXPECT_EQ(dialog_->windowTitle(), "  Favorites");

    // Add mode shows the name field with the given suggestion, the add and cancel buttons, and
    // hides the list and both delete buttons.
    dialog_->AddFav("A-0-29 ANNA");
    EXPECT_TRUE(dialog_->AddMode);
    EXPECT_EQ(dialog_->Text1->text(), "A-0-29 ANNA");
    for (QWidget* shown : std::initializer_list<QWidget*>{dialog_->Label1, dialog_->Text1, dialog_->Command1,
                                                           dialog_->Command3}) {
        EXPECT_TRUE(Visible(shown)) << shown->objectName().toStdString();
    }
    for (QWidget* hidden : std::initializer_list<QWidget*>{dialog_->File1, dialog_->Command2, dialog_->Command4}) {
        EXPECT_FALSE(Visible(hidden)) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(dialog_->Label1->text(), "Name:");
    EXPECT_TRUE(dialog_->Command1->isDefault());

    // DelFav switches the same dialog to list mode, hiding the name entry.
    dialog_->DelFav();
    EXPECT_FALSE(dialog_->AddMode);
    EXPECT_TRUE(Visible(dialog_->File1));
    EXPECT_TRUE(Visible(dialog_->Command4));
    EXPECT_FALSE(Visible(dialog_->Text1));
    EXPECT_FALSE(Visible(dialog_->Command1));
}

TEST_F(FavoritesDialog, CaptionsComeFromTheCurrentTextsAndStayWhereOneIsMissing) {
    TextCollection texts;
    texts.Add("x600", "Alle löschen");
    texts.Add("x601", "Abbrechen");
    texts.Add("x602", "Löschen");
    texts.Add("x603", "Hinzufügen");
    // Texts x600 to x603 give the captions of Command4, Command3, Command2 and Command1. With x604
    // absent, Label1 keeps "Name:".
    colLangText.Replace(texts, TextSource::LanguagePack);  // without x604
    dialog_->Form_Load();
    EXPECT_EQ(dialog_->Command4->text(), "Alle löschen");
    EXPECT_EQ(dialog_->Command3->text(), "Abbrechen");
    EXPECT_EQ(dialog_->Command2->text(), "Löschen");
    EXPECT_EQ(dialog_->Command1->text(), "Hinzufügen");
    EXPECT_EQ(dialog_->Label1->text(), "Name:");
}

TEST_F(FavoritesDialog, AddSavesTheActiveWindowAndCloses) {
    dialog_->AddFav(QString());
    dialog_->show();
    QTest::keyClicks(dialog_->Text1, "Anna 30");
    // Return in the name field activates the default button Command1, which saves and accepts.
    QTest::keyClick(dialog_->Text1, Qt::Key_Return);  // the default button

    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The file holds exactly the serialised record of window 0.
    EXPECT_EQ(Content(FavoritesFolder + "Anna 30.fav"), FavoritesFile::Write(WinRecs[0]));
}

TEST_F(FavoritesDialog, RefusesNamesThatAreNoFileOfTheFolderAndStaysOpen) {
    MessageRecorder messages;
    // The names contain separators, a tab or a leading dot, or are "." or "..". Each must raise a
    // message starting with the name and leave the dialog open.
    for (const QString& name : {QString("a/b"), QString("../up"), QString("a\\b"), QString("tab\there"),
                                QString(".hidden"), QString("."), QString("..")}) {
        AddAs(name);
        QTest::mouseClick(dialog_->Command1, Qt::LeftButton);
        EXPECT_TRUE(dialog_->isVisible()) << name.toStdString();
        ASSERT_FALSE(messages.seen.empty()) << name.toStdString();
        EXPECT_TRUE(messages.seen.back().prompt.startsWith(name)) << name.toStdString();
    }
    EXPECT_EQ(messages.seen.size(), 7u);
    EXPECT_TRUE(FavouriteFiles().isEmpty());
    // Nothing appeared in dir_ itself either, so "../up" did not write one level above the
    // favourites folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());

    // An empty name raises no message and writes no file.
    AddAs("");  // an empty name does nothing at all
    QTest::mouseClick(dialog_->Command1, Qt::LeftButton);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(messages.seen.size(), 7u);
}

TEST_F(FavoritesDialog, AnExistingNameIsReplacedOnlyAfterYes) {
    ASSERT_TRUE(Put(FavoritesFolder + "Anna.fav", "old"));
    // The recorder answers No to the replace question, so the old content stays.
    MessageRecorder messages(MsgBox::Answer::No);
    AddAs("Anna");
    QTest::mouseClick(dialog_->Command1, Qt::LeftButton);

    ASSERT_EQ(messages.seen.size(), 1u);
    const MsgBox::Request& question = messages.seen[0];
    EXPECT_EQ(question.prompt, "Anna already exists.\r\nDo you want to replace it?");
    EXPECT_EQ(question.title, "Save Favorites");
    EXPECT_EQ(question.buttons, MsgBox::Buttons::YesNo);
    EXPECT_EQ(question.icon, MsgBox::Icon::Exclamation);
    EXPECT_EQ(Content(FavoritesFolder + "Anna.fav"), "old");
    EXPECT_TRUE(dialog_->isVisible());

    // With Yes as the answer, the second click replaces the file and closes the dialog.
    messages.answer = MsgBox::Answer::Yes;
    QTest::mouseClick(dialog_->Command1, Qt::LeftButton);
    EXPECT_EQ(Content(FavoritesFolder + "Anna.fav"), FavoritesFile::Write(WinRecs[0]));
    EXPECT_FALSE(dialog_->isVisible());
}

TEST_F(FavoritesDialog, ASaveThatFailsIsReportedAndTheDialogStays) {
    MessageRecorder messages(MsgBox::Answer::Yes);
    // A folder named taken.fav makes the save fail after Yes. The second message names the full
    // path in native separators.
    ASSERT_TRUE(QDir(FavoritesFolder).mkdir("taken.fav"));
    AddAs("taken");
    QTest::mouseClick(dialog_->Command1, Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 2u);  // the question, then the failure
    EXPECT_TRUE(messages.seen[1].prompt.contains(QDir::toNativeSeparators(FavoritesFolder + "taken.fav")));
    EXPECT_TRUE(dialog_->isVisible());

    // A folder that does not exist makes the save fail. A new name asks no question, so just one
    // more message follows.
    FavoritesFolder = dir_.path() + "/gone/";
    AddAs("Anna");
    QTest::mouseClick(dialog_->Command1, Qt::LeftButton);
    ASSERT_EQ(messages.seen.size(), 3u);
    EXPECT_TRUE(messages.seen[2].prompt.contains(QDir::toNativeSeparators(FavoritesFolder + "Anna.fav")));
    EXPECT_TRUE(dialog_->isVisible());
}

TEST_F(FavoritesDialog, DeleteRemovesTheSelectedFavouriteAndDeleteAllEveryOneWithoutAQuestion) {
    MessageRecorder messages;
    // Three favourites, plus a text file that deleting must leave in place.
    for (const char* name : {"b.fav", "A.fav", "c.fav"}) ASSERT_TRUE(Put(FavoritesFolder + name, "x"));
    ASSERT_TRUE(Put(FavoritesFolder + "keep.txt", "x"));
    dialog_->DelFav();
    const auto listed = [this] {
        QStringList names;
        for (int i = 0; i < dialog_->File1->count(); ++i) names << dialog_->File1->item(i)->text();
        return names;
    };
    EXPECT_EQ(listed(), QStringList({"A.fav", "b.fav", "c.fav"}));

    // Command2 with no row selected deletes nothing, so all four files remain.
    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);  // nothing selected
    EXPECT_EQ(FavouriteFiles().size(), 4);

    // Row 1 of the sorted list is b.fav.
    dialog_->File1->setCurrentRow(1);
    QTest::mouseClick(dialog_->Command2, Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList({"A.fav", "c.fav"}));
    EXPECT_FALSE(QFile::exists(FavoritesFolder + "b.fav"));

    // Command4 removes every listed favourite without a question. keep.txt stays.
    QTest::mouseClick(dialog_->Command4, Qt::LeftButton);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(FavouriteFiles(), QStringList({"keep.txt"}));
    EXPECT_TRUE(messages.seen.empty());
}

TEST_F(FavoritesDialog, CancelAndEscCloseWithoutSaving) {
    AddAs("Anna");
    // Command3 closes the dialog, and the second round checks that Escape rejects it as well.
    // Neither writes a file.
    QTest::mouseClick(dialog_->Command3, Qt::LeftButton);
    EXPECT_FALSE(dialog_->isVisible());
    AddAs("Anna");
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_TRUE(FavouriteFiles().isEmpty());
}

}  // namespace
