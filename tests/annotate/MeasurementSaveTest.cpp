// Measurement files on the main window as outside input: a file of any size
// or number of shapes keeps the window's redraw short, and Save Measurement
// never replaces a file the window did not take in whole, or one that
// changed on disc since it was read, without asking.
#include "annotate/MeasurementFile.h"
#include "annotate/MeasurementNotation.h"
#include "annotate/Shapes.h"
#include "shell/ShellState.h"
#include "tests/annotate/TestFiles.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigationFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeySequence>

namespace {

using annotatetest::Content;
using annotatetest::Put;
using MeasurementNotation::kMaxFileBytes;
using MeasurementNotation::kMaxShapes;

clsLine TextShape(const QString& text) {
    clsLine shape;
    shape.objType = ShapeKind::Text;
    shape.FontColor = 255;
    shape.FontName = QStringLiteral("Arial");
    shape.FontSize = 10;
    shape.txt = text;
    shape.TxtX = 128;
    shape.TxtY = 100;
    shape.OrgScala = 256;
    shape.LineWidth = 1;
    return shape;
}

clsLine LineShape() {
    clsLine shape = TextShape(QStringLiteral("5.0 mm"));
    shape.objType = ShapeKind::Line;
    shape.X1 = 10;
    shape.X2 = 60;
    shape.Y1 = shape.Y2 = 20;
    return shape;
}

class MeasurementSave : public viewertest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        WriteTypical("ABC", 0, 1, "ANNA", "1");
        form().Slika[0]->resize(256, 256);
        ShowRelated = true;  // the program's default view option
    }

    QString Image() const { return dir_.filePath(QStringLiteral("ABC-0-1.ima")); }
    QString File() const { return dir_.filePath(QStringLiteral("ABC-0-1.lqm")); }

    // Window 0 shows the image, reading its measurement file as any loading does.
    void Show() { OpenPatient(0, Folder(), 0); }

    // Save Measurement from the Tools menu, as its entry or Ctrl+S runs it.
    void SaveFromTheMenu() {
        QAction* entry = form_->findChild<QAction*>(QStringLiteral("mnuTools_10"));
        ASSERT_TRUE(entry);
        ASSERT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        entry->trigger();
    }

    // What a save of window 0 writes.
    static QByteArray Saved() {
        return MeasurementNotation::Write(WinRecs[0].DispOffset, WinRecs[0].DispScale, WindowLines[0]);
    }

    // The save that just ran asked one Yes/No question naming the file and
    // saying why, and No kept the file as it was; a save answered Yes then
    // replaces it.
    void ExpectReplacedOnlyAfterYes(MessageRecorder& messages, const char* reason, const QByteArray& old) {
        ASSERT_EQ(messages.seen.size(), 1u) << reason;
        const MsgBox::Request& question = messages.seen[0];
        EXPECT_TRUE(question.prompt.contains(QDir::toNativeSeparators(File()))) << question.prompt.toStdString();
        EXPECT_TRUE(question.prompt.contains(QString::fromUtf8(reason))) << question.prompt.toStdString();
        EXPECT_EQ(question.buttons, MsgBox::Buttons::YesNo) << reason;
        EXPECT_EQ(Content(File()), old) << reason;

        messages.answer = MsgBox::Answer::Yes;
        SaveFromTheMenu();
        EXPECT_EQ(messages.seen.size(), 2u) << reason;
        EXPECT_EQ(Content(File()), Saved()) << reason;
    }
};

// A text of a megabyte draws as its first characters do, also centred as
// they are, so that its redraw stays short; the text itself stays whole and
// is saved whole.
TEST_F(MeasurementSave, AVeryLongTextDrawsOnlyItsBeginningAndIsSavedWhole) {
    const QString drawn(2000, u'.');
    const QString whole = drawn + QString(1'000'000, u'W');
    const auto shownWith = [&](const ShapeList& shapes) {
        const QByteArray file = MeasurementNotation::Write(0, 1, shapes);
        EXPECT_TRUE(Put(File(), file));
        Show();
        return form().Slika[0]->Image().copy();
    };
    const QImage withoutText = shownWith({});
    const QImage beginning = shownWith({TextShape(drawn)});
    ASSERT_TRUE(beginning != withoutText);  // the dots are drawn
    const QImage longText = shownWith({TextShape(whole)});
    ASSERT_EQ(WindowLines[0].size(), 1u);
    EXPECT_EQ(WindowLines[0][0].txt.size(), whole.size());
    EXPECT_TRUE(longText == beginning);

    MessageRecorder messages;
    SaveFromTheMenu();
    EXPECT_TRUE(messages.seen.empty());
    const auto read = MeasurementFile::Read(Image(), 256);
    ASSERT_TRUE(read && read->brightness);
    ASSERT_EQ(read->shapes.size(), 1u);
    EXPECT_EQ(read->shapes[0].txt, whole);
}

// A file the window did not take in whole is replaced only after Yes to a
// question naming it; No keeps it byte for byte.
TEST_F(MeasurementSave, AFileNotReadWholeIsReplacedOnlyAfterYes) {
    const QByteArray head = "1.5,20\r\n";
    const QByteArray record = MeasurementNotation::Write(0, 1, {LineShape()}).mid(5);
    ASSERT_TRUE(record.startsWith("255,"));
    QByteArray overTheBound = head;
    for (size_t i = 0; i <= kMaxShapes; ++i) overTheBound += record;
    const struct {
        const char* what;
        QByteArray file;
        bool optionOn;
        size_t shapesShown;
        const char* reason;  // in the question; nullptr: none is asked
    } cases[] = {
        {"read whole", head + record + record, true, 2, nullptr},
        {"over the size limit", head + record + QByteArray(kMaxFileBytes, ' '), true, 0, "larger than 4 MB"},
        {"over the shape bound", overTheBound, true, kMaxShapes, "more than 1000 shapes"},
        {"read up to a bad record", head + record + "255,\"Arial\",x\r\n" + record, true, 1, "cannot be read"},
        {"not read, the view option off", head + record, false, 0, "not read into this window"},
    };
    for (const auto& c : cases) {
        ShowRelated = c.optionOn;
        ASSERT_TRUE(Put(File(), c.file)) << c.what;
        Show();
        ASSERT_EQ(WindowLines[0].size(), c.shapesShown) << c.what;

        MessageRecorder messages(MsgBox::Answer::No);
        SaveFromTheMenu();
        if (!c.reason) {
            EXPECT_TRUE(messages.seen.empty()) << c.what;
            EXPECT_EQ(Content(File()), Saved()) << c.what;
            continue;
        }
        ExpectReplacedOnlyAfterYes(messages, c.reason, c.file);
    }
}

// Two copies of the program on one folder: a file saved by the other copy
// after this window read or saved it is replaced only after Yes; a file
// this window saved itself, or one that is gone, is saved over without a
// question.
TEST_F(MeasurementSave, AFileChangedOnDiscSinceItWasReadIsReplacedOnlyAfterYes) {
    const ShapeList other{LineShape(), LineShape()};
    const struct {
        const char* what;
        bool fileBefore;
        bool savedHere;
        bool otherCopySaves;
        bool removed;
        bool asks;
    } cases[] = {
        {"saved twice by this window", true, true, false, false, false},
        {"saved by the other copy after this window's save", true, true, true, false, true},
        {"saved by the other copy after the read", true, false, true, false, true},
        {"created by the other copy after the read", false, false, true, false, true},
        {"removed after the read", true, false, false, true, false},
    };
    for (const auto& c : cases) {
        QFile::remove(File());
        if (c.fileBefore) ASSERT_TRUE(Put(File(), "1.5,20\r\n" + MeasurementNotation::Write(0, 1, {LineShape()}).mid(5)));
        Show();
        MessageRecorder messages(MsgBox::Answer::No);
        if (c.savedHere) SaveFromTheMenu();
        ASSERT_TRUE(messages.seen.empty()) << c.what;

        if (c.otherCopySaves) ASSERT_TRUE(MeasurementFile::Save(Image(), 7, 8, other).saved);
        if (c.removed) ASSERT_TRUE(QFile::remove(File()));
        const QByteArray before = Content(File());
        SaveFromTheMenu();
        if (!c.asks) {
            EXPECT_TRUE(messages.seen.empty()) << c.what;
            EXPECT_EQ(Content(File()), Saved()) << c.what;
            continue;
        }
        ExpectReplacedOnlyAfterYes(messages, "changed on disc", before);
    }
}

}  // namespace
