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

}  // namespace
