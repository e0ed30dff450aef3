// A user's session on the sample patient folder, across restarts of the
// program: four images printed in the 2 x 2 layout through the shared
// printer (to a PDF file), a note typed for a patient and found again after
// reopening the patient and after a restart, and a favourite saved from the
// Favorites menu and reopened from it after a restart.
#include "annotate/FavoritesDialog.h"
#include "annotate/NotesPanel.h"
#include "platform/SettingsStore.h"
#include "tests/annotate/PrintPanelFixture.h"
#include "tests/annotate/PrintedPage.h"
#include "tools/sample_folder/SampleFolder.h"
#include "viewer/OpenFormDialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>

#include <memory>
#include <string>

namespace {

constexpr int kFirstPatient = 0, kSecondPatient = 1;  // rows of the open-patient dialog's list

class SampleSession : public printtest::PrintingFixture {
protected:
    static void SetUpTestSuite() {
        PrintingFixture::SetUpTestSuite();
        sample_ = new QTemporaryDir;
        std::string error;
        ASSERT_GT(sample_folder::WriteSampleFolder(sample_->path().toStdString(), error), 0) << error;
    }
    static void TearDownTestSuite() {
        delete sample_;
        sample_ = nullptr;
        PrintingFixture::TearDownTestSuite();
    }

    void SetUp() override {
        ASSERT_TRUE(favourites_.isValid());
        PrintingFixture::SetUp();
        UseTheTestsFolders();
    }

    // The favourites live in a folder of the test's own; the open-patient
    // dialog starts in the sample folder and opens one study.
    void UseTheTestsFolders() {
        FavoritesFolder = favourites_.path() + QStringLiteral("/");
        form_->MakeFavMenu();
        SettingsStore::SaveText(QStringLiteral("CurrentFolder"), sample_->path());
        SettingsStore::SaveText(QStringLiteral("OpenAll"), QStringLiteral("False"));
    }

    void Restart() {
        RestartProgram();
        ImagesFixed = true;
        form_->InitDCSlika();
        StartForm(testsupport::kPanelsReady);
        UseTheTestsFolders();
    }

    // A click makes window w the active one, then the open-patient dialog
    // takes patient `row` into it.
    void TakePatient(int w, int row) {
        QTest::mouseClick(form_->Slika[w], Qt::LeftButton);
        auto* dialog = new OpenForm(form_.get());
        dialog->Form_Load();
        dialog->List1->setCurrentRow(row);
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    }

    void TypeNote(const QString& text) {
        QPlainTextEdit* box = form_->ctlNotes1->Text1;
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // Add to Favorites, the dialog answered with name.
    void AddFavorite(const QString& name) {
        QTimer::singleShot(0, [name] {
            auto* dialog = qobject_cast<frmFavorites*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->Text1->setText(name);
            QTest::mouseClick(dialog->Command1, Qt::LeftButton);
        });
        // Whatever happens above, no modal loop outlives the test.
        QTimer::singleShot(5000, [] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
        });
        form_->findChild<QAction*>(QStringLiteral("mnuFav_0"))->trigger();
    }

    // The Favorites menu's entry captioned name, or null.
    QAction* FavoriteEntry(const QString& name) const {
        for (QAction* entry : form_->mnuFav->actions()) {
            if (entry->text() == name) return entry;
        }
        return nullptr;
    }

    QString Note() const { return form_->ctlNotes1->NoteText(); }

    static QTemporaryDir* sample_;
    QTemporaryDir favourites_;
};
QTemporaryDir* SampleSession::sample_ = nullptr;

TEST_F(SampleSession, PrintsFourImagesKeepsANoteAndReopensAFavourite) {
    // Four slices of the first patient's second study, one per window,
    // captured into the four frames of the 2 x 2 layout and printed.
    const std::vector<QColor> centres =
        CaptureFourWindows([this](int w) { OpenPatient(w, sample_->path(), kFirstPatient, 1, 2 + 3 * w); });
    Print();
    EXPECT_EQ(messages_.seen.size(), 1u);
    const bool pixelsChecked = printtest::ExpectTwoByTwoPage(PdfPath(), 612, 792, centres);

    // A note for the second patient, there again after another patient was
    // taken in between and after a restart.
    ClickTab(1);
    ASSERT_TRUE(form_->ctlNotes1->isVisible());
    TakePatient(0, kSecondPatient);
    const QString patient = WinRecs[0].PatientKeys[WinRecs[0].CurPatient];
    TypeNote(QStringLiteral("Follow-up in six months"));
    TakePatient(0, kFirstPatient);
    EXPECT_EQ(Note(), QString());
    TakePatient(0, kSecondPatient);
    EXPECT_EQ(Note(), QStringLiteral("Follow-up in six months"));

    // A favourite of window 1 (the first patient's slice 6), saved from the
    // Favorites menu and, after a restart, loaded into window 2.
    QTest::mouseClick(form_->Slika[1], Qt::LeftButton);
    ASSERT_EQ(CurWindow, 1);
    WinRecs[1].DispOffset = 21;
    WinRecs[1].DispScale = 9;
    form_->Promeni(1, false);
    const std::string savedImage = Shown(1);
    const QImage savedPicture = form_->Slika[1]->Image().copy();
    AddFavorite(QStringLiteral("Slice six"));
    ASSERT_TRUE(FavoriteEntry(QStringLiteral("Slice six")));

    Restart();
    EXPECT_EQ(Note(), QString());
    TakePatient(0, kSecondPatient);
    EXPECT_EQ(WinRecs[0].PatientKeys[WinRecs[0].CurPatient], patient);
    EXPECT_EQ(Note(), QStringLiteral("Follow-up in six months"));

    QTest::mouseClick(form_->Slika[2], Qt::LeftButton);
    ASSERT_EQ(CurWindow, 2);
    QAction* entry = FavoriteEntry(QStringLiteral("Slice six"));
    ASSERT_TRUE(entry);
    entry->trigger();
    EXPECT_EQ(Shown(2), savedImage);
    EXPECT_EQ(WinRecs[2].DispOffset, 21);
    EXPECT_EQ(WinRecs[2].DispScale, 9);
    ASSERT_EQ(form_->Slika[2]->size(), savedPicture.size());
    EXPECT_EQ(form_->Slika[2]->Image(), savedPicture);
    EXPECT_EQ(Note(), QString());  // the first patient has no note

    if (!pixelsChecked) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: printed pixels not checked";
}

}  // namespace
