// Text files as a Windows machine writes them, in its own code page, read
// through the program's own paths: a patient's note shown in the Notes box,
// a text shape of a measurement file shown on the image, a language pack's
// text shown as the study list's header. Whatever they were read as, the
// program writes them back as UTF-8.
#include "annotate/NotesPanel.h"
#include "annotate/Shapes.h"
#include "platform/SettingsStore.h"
#include "shell/ShellState.h"
#include "tests/annotate/TestFiles.h"
#include "tests/support/PatientFolderFixture.h"
#include "viewer/OpenFormDialog.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <ostream>

namespace {

using annotatetest::Content;
using annotatetest::Put;

struct Sample {
    const char* codePage;
    const char* utf8;
    QByteArray bytes;  // utf8 as that code page writes it
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.codePage; }

const Sample kSamples[] = {
    {"Windows1250", "Čačak žđ ćĆ", "\xC8" "a\xE8" "ak \x9E\xF0 \xE6\xC6"},
    {"Windows1251", "Чачак, ждрело без промена", "\xD7\xE0\xF7\xE0\xEA, \xE6\xE4\xF0\xE5\xEB\xEE \xE1\xE5\xE7 \xEF\xF0\xEE\xEC\xE5\xED\xE0"},
    {"Windows1252", "Größe 40 mm, Läsion", "Gr\xF6\xDF" "e 40 mm, L\xE4sion"},
};

class WindowsCodePageFiles : public PatientFolderFixture, public ::testing::WithParamInterface<Sample> {
protected:
    void SetUp() override {
        PatientFolderFixture::SetUp();
        WriteTypical("ABC", 0, 1, "ANNA", "A-1");
        WriteTypical("XY", 0, 1, "XAVER", "X-2");
        SettingsStore::SaveText("CurrentFolder", Folder());
        SettingsStore::SaveText("OpenAll", "False");
        ShowRelated = true;
        form_->InitDCSlika();
        StartForm(testsupport::kAsPrepared);
    }
    // Takes patient `row` into the active window through the open-patient dialog.
    void TakePatient(int row) {
        auto* dialog = new OpenForm(form_.get());
        dialog->Form_Load();
        dialog->List1->setCurrentRow(row);
        QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    }

    QString Text() const { return QString::fromUtf8(GetParam().utf8); }
    QString In(const char* name) const { return Folder() + "/" + name; }
};

TEST_P(WindowsCodePageFiles, ANoteIsShownInItsCodePageAndWrittenBackAsUtf8) {
    ASSERT_TRUE(Put(In("ABC.txt"), GetParam().bytes));
    TakePatient(0);
    EXPECT_EQ(form_->ctlNotes1->NoteText(), Text());

    QPlainTextEdit* box = form_->ctlNotes1->Text1;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box, " ok");
    TakePatient(1);
    EXPECT_EQ(Content(In("ABC.txt")), (Text() + " ok").toUtf8());
}

TEST_P(WindowsCodePageFiles, AMeasurementTextIsShownInItsCodePage) {
    ASSERT_TRUE(Put(In("ABC-0-1.lqm"), "0,40\r\n255,\"Arial\",8,3,\"" + GetParam().bytes +
                                          "\",10,10,10,60,10,10,256,#FALSE#,#FALSE#,#FALSE#,1,1\r\n"));
    TakePatient(0);
    ASSERT_EQ(WindowLines[0].size(), 1u);
    EXPECT_EQ(WindowLines[0][0].txt, Text());
}

TEST_P(WindowsCodePageFiles, ALanguagePacksTextIsShownInItsCodePage) {
    const QString pack = In("Pack.txt");
    ASSERT_TRUE(Put(pack, "# Do not change this line !!! #RecordID:2145#\r\n6::" + GetParam().bytes + "\r\n"));
    form_->LangLoadFile(pack);
    EXPECT_EQ(form_->ListView->headerItem()->text(1), Text());
}

INSTANTIATE_TEST_SUITE_P(Samples, WindowsCodePageFiles, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<Sample>& info) { return std::string(info.param.codePage); });

}  // namespace
