// The road from a folder to an image window, on folders and files that the
// other loading tests do not write: folders from Windows discs, headers
// without zero bytes, patients without a loadable image.
#include "annotate/NotesPanel.h"
#include "platform/FolderTree.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "annotate/ToolsPanel.h"
#include "tests/support/PatientFolderFixture.h"
#include "viewer/OpenFormDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFileSystemModel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// True when some pixel of the picture is not black.
bool ShowsSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return true;
    return false;
}

class LoadingCorrections : public PatientFolderFixture {
protected:
    void SetUp() override {
        PatientFolderFixture::SetUp();
        form_->InitDCSlika();
        form_->LoadState = 5;
        SettingsStore::SaveText("CurrentFolder", Folder());
        SettingsStore::SaveText("OpenAll", "False");
    }
    void TearDown() override {
        delete dialog_.data();
        PatientFolderFixture::TearDown();
    }

    // The open-patient dialog as Load Patient opens it, over Folder().
    OpenForm& OpenDialog() {
        dialog_ = new OpenForm(form_.get());
        dialog_->Form_Load();
        return *dialog_;
    }
    QStringList Patients() const {
        QStringList rows;
        for (int i = 0; i < dialog_->List1->count(); ++i) rows << dialog_->List1->item(i)->text().trimmed();
        return rows;
    }
    void ClickOk() { QTest::mouseClick(dialog_->Command2, Qt::LeftButton); }

    // Opens patient row `row` of Folder() through the dialog, into the
    // active window or, with showAll, into all windows.
    void TakePatient(int row, bool showAll) {
        delete dialog_.data();
        OpenDialog();
        dialog_->Check2->setChecked(showAll);
        dialog_->List1->setCurrentRow(row);
        ClickOk();
    }

    // A patient image with slice geometry in the given plane.
    void WriteSlice(const std::string& key, int study, const char* orientation) {
        fixtures::ImageFileSpec spec = fixtures::TypicalImage("Name " + key, key, study, 1);
        spec.texts[fixtures::kRowOrientation] = orientation;
        WriteImage({key, study, 1, ".ima", spec});
    }
    // A file of the patient's study whose image number the name table
    // cannot hold: the study is listed but has no image to load.
    void WriteUnloadableStudy(const std::string& key, int study) {
        WriteImage({key, study, 5000, ".ima", fixtures::TypicalImage("Name " + key, key, study, 5000)});
    }

    // The window as it is painted, overlays included: black all over.
    bool PaintedBlack(int window) { return !ShowsSomething(form_->Slika[window]->grab().toImage()); }

    QImage Picture(int window) { return form_->Slika[window]->Image().copy(); }

    QPointer<OpenForm> dialog_;
};

TEST_F(LoadingCorrections, AFolderFromAWindowsDiscWithUpperCaseExtensionsOpens) {
    WriteTypical("ABC", 0, 2, "ANNA", "100", ".IMA");
    WriteTypical("ABC", 0, 1, "ANNA", "100", ".Ima");
    WriteTypical("XY", 1, 1, "XAVER", "200", ".AMI");

    OpenDialog();
    ASSERT_EQ(Patients(), QStringList({"100         ANNA", "200         XAVER"}));
    ClickOk();

    const WindowRec& rec = WinRecs[0];
    ASSERT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.ImageCount, 2);
    EXPECT_EQ(rec.ImageNames[0], "ABC-0-1.Ima");
    EXPECT_EQ(rec.ImageNames[1], "ABC-0-2.IMA");
    EXPECT_EQ(rec.HeaderText[0], "ANNA");
    EXPECT_TRUE(ShowsSomething(Picture(0)));
}

TEST_F(LoadingCorrections, AnEightMebibyteFileWithoutZeroBytesOpensWithShortTexts) {
    // Not an image at all: 8 MiB of "A", named like one.
    ASSERT_TRUE(fixtures::WriteBytes(Folder().toStdString() + "/AAA-0-1.ima", std::vector<uint8_t>(8 << 20, 'A')));

    OpenDialog();
    ASSERT_EQ(Patients(), QStringList({QString(12 + 25, u'A')}));
    ClickOk();

    const WindowRec& rec = WinRecs[0];
    ASSERT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.MatrixSize, 512);
    for (int row = 0; row < WindowRecLimits::kHeaderTexts; ++row) {
        EXPECT_EQ(rec.HeaderText[row], QString(256, u'A')) << row;
    }
    ASSERT_EQ(form_->ListView->topLevelItemCount(), 1);
    EXPECT_EQ(form_->ListView->topLevelItem(0)->text(1), QString(256, u'A'));
}

TEST_F(LoadingCorrections, TakingAPatientWithoutALoadableImageEmptiesTheWindow) {
    WriteSlice("ANNA", 0, "Tra        ");
    WriteUnloadableStudy("BERT", 0);
    TakePatient(0, false);
    ASSERT_EQ(WinRecs[0].Content, 1);
    ASSERT_FALSE(PaintedBlack(0));

    TakePatient(1, false);

    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_TRUE(PaintedBlack(0)) << "the previous patient's image and texts are gone";
    EXPECT_EQ(form_->ctlTools1->FileNameCaption(), "");
    ASSERT_EQ(form_->ListView->topLevelItemCount(), 1) << "the study itself is listed";
    EXPECT_EQ(form_->ListView->topLevelItem(0)->text(2), "0") << "with no image it can show";
}

TEST_F(LoadingCorrections, ShowAllStudiesEmptiesAWindowWithoutImageAndDrawsNoLinesOverIt) {
    TrackSlices = true;  // as the program starts
    // Anna fills windows 0 to 2 first, so each has an image to lose.
    for (int study = 0; study < 3; ++study) WriteSlice("ANNA", study, "Tra        ");
    WriteSlice("CARL", 0, "Sag        ");
    WriteUnloadableStudy("CARL", 1);
    WriteSlice("CARL", 2, "Tra        ");
    TakePatient(0, true);
    ASSERT_EQ(WinRecs[1].Content, 1);
    ASSERT_FALSE(PaintedBlack(1));

    TakePatient(1, true);

    ASSERT_EQ(CurWindow, 0);
    EXPECT_EQ(WinRecs[0].CurStudy, 0);
    EXPECT_EQ(WinRecs[1].CurStudy, 1);
    EXPECT_EQ(WinRecs[1].Content, 0);
    EXPECT_FALSE(form_->Line2[1]->Visible);
    EXPECT_FALSE(form_->Line3[1]->Visible);
    EXPECT_TRUE(PaintedBlack(1)) << "neither Anna's image nor Carl's slice lines";
    // The window after it still gets the following study and shows where
    // the sagittal slice cuts it.
    EXPECT_EQ(WinRecs[2].Content, 1);
    EXPECT_EQ(WinRecs[2].CurStudy, 2);
    EXPECT_EQ(WinRecs[2].PatientKeys[WinRecs[2].CurPatient], "CARL");
    EXPECT_TRUE(form_->Line2[2]->Visible);
}

TEST_F(LoadingCorrections, CtrlClickingAStudyDrawsNoSliceLinesOverAnEmptyWindow) {
    TrackSlices = true;
    WriteUnloadableStudy("DORA", 0);
    WriteSlice("DORA", 1, "Tra        ");
    TakePatient(0, false);
    ASSERT_EQ(WinRecs[0].Content, 0);
    QTreeWidget& list = *form_->ListView;
    ASSERT_EQ(list.topLevelItemCount(), 2);
    const QPoint row = list.visualItemRect(list.topLevelItem(1)).center();

    QTest::keyPress(form_->Slika[0], Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, row);
    QTest::keyRelease(form_->Slika[0], Qt::Key_Control, Qt::NoModifier);

    EXPECT_EQ(WinRecs[0].CurStudy, 0);
    EXPECT_TRUE(PaintedBlack(0));
}

TEST_F(LoadingCorrections, AnEmptyActiveWindowCastsNoSliceLinesOnTheOthers) {
    TrackSlices = true;
    // Anna's sagittal slice was window 0's before Dora, whose first study
    // has no image, was taken into all windows.
    WriteSlice("ANNA", 0, "Sag        ");
    WriteUnloadableStudy("DORA", 0);
    WriteSlice("DORA", 1, "Tra        ");
    TakePatient(0, false);
    TakePatient(1, true);

    ASSERT_EQ(CurWindow, 0);
    ASSERT_EQ(WinRecs[0].Content, 0);
    ASSERT_EQ(WinRecs[1].Content, 1);
    EXPECT_FALSE(form_->Line2[1]->Visible) << "window 0 shows no slice to cut window 1 with";
    EXPECT_FALSE(form_->Line3[1]->Visible);
}

TEST_F(LoadingCorrections, TheFolderTreeShowsTheCurrentFolderWhenTheDialogOpens) {
    // The current folder is one of many siblings, far below the tree's top.
    QDir parent(Folder());
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(parent.mkdir(QStringLiteral("d%1").arg(i, 3, 10, QChar('0'))));
    const QString current = parent.filePath("d250");
    SettingsStore::SaveText("CurrentFolder", current);

    OpenForm& dialog = OpenDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    FolderTree& tree = *dialog.CatTreeView;
    EXPECT_EQ(tree.SelectedFolder(), current);
    // The tree reads the folders while the dialog is up, moving the rows;
    // once it has read them all and stopped moving, the current folder is
    // in sight.
    const auto* folders = qobject_cast<const QFileSystemModel*>(tree.model());
    ASSERT_NE(folders, nullptr);
    const QModelIndex siblings = folders->index(Folder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return folders->rowCount(siblings) == 300; }, 20000));
    QRect shown;
    int unchanged = 0;
    for (int poll = 0; poll < 100 && unchanged < 5; ++poll) {
        QTest::qWait(100);
        const QRect now = tree.visualRect(tree.currentIndex());
        unchanged = now == shown ? unchanged + 1 : 0;
        shown = now;
    }
    EXPECT_TRUE(tree.viewport()->rect().contains(shown));
    EXPECT_EQ(folders->filePath(tree.currentIndex()), current);
}

}  // namespace
