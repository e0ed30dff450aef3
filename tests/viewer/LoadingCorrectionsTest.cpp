// The road from a folder to an image window, on folders and files that the
// other loading tests do not write: folders from Windows discs, headers
// without zero bytes, patients without a loadable image.
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "tests/viewer/MainWindowFixture.h"
#include "viewer/OpenFormDialog.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// True when some pixel of the picture is not black.
bool ShowsSomething(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0) return true;
    return false;
}

class LoadingCorrections : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        form_->InitDCSlika();
        form_->LoadState = 5;
        SettingsStore::SaveText("CurrentFolder", Folder());
        SettingsStore::SaveText("OpenAll", "False");
    }
    void TearDown() override {
        delete dialog_.data();
        MainWindowFixture::TearDown();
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

}  // namespace
