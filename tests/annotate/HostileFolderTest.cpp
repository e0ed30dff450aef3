// The program started on patient folders that hold what a disc, a share or
// a stick can hold besides images: pipes and device links named like every
// file the program reads or writes, links out of the folder, very long
// texts, favourites naming paths. Each folder gets the same session of a
// user: start the program on the folder, type a note, save the
// measurements (Ctrl+S), load the folder's favourite when it has one, close
// the program. Whatever the folder holds, the window appears within a bound,
// nothing outside the patient folder changes, and every save that was
// refused is told, naming its file.
#include "annotate/FavoritesFile.h"
#include "annotate/MeasurementFile.h"
#include "annotate/MeasurementNotation.h"
#include "annotate/NotesPanel.h"
#include "platform/PictureBox.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <memory>

namespace {

// The window must be up and usable within this; a folder that blocks the
// program for good ends the test program after kHangSeconds instead.
constexpr qint64 kStartBoundMs = 10000;
constexpr unsigned kHangSeconds = 60;

const char* hangWhat = "";

// Ends the test program with a message when the scope takes longer than
// kHangSeconds: a read that blocks on a pipe cannot be interrupted otherwise.
class HangGuard {
public:
    explicit HangGuard(const char* what) {
        hangWhat = what;
        struct sigaction action {};
        action.sa_handler = [](int) {
            const char* const prefix = "\nblocked for good: ";
            [[maybe_unused]] auto a = ::write(2, prefix, std::strlen(prefix));
            [[maybe_unused]] auto b = ::write(2, hangWhat, std::strlen(hangWhat));
            [[maybe_unused]] auto c = ::write(2, "\n", 1);
            ::_exit(3);
        };
        ::sigaction(SIGALRM, &action, &previous_);
        ::alarm(kHangSeconds);
    }
    ~HangGuard() {
        ::alarm(0);
        ::sigaction(SIGALRM, &previous_, nullptr);
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    struct sigaction previous_ {};
};

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool MakePipe(const QString& path) { return ::mkfifo(Native(path).constData(), 0666) == 0; }
bool MakeLink(const QString& target, const QString& link) {
    return ::symlink(Native(target).constData(), Native(link).constData()) == 0;
}
bool Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "file <bytes>", "link -> target", "pipe", "folder", "device" or "other".
QByteArray Describe(const QString& path) {
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0) return "missing";
    if (S_ISLNK(info.st_mode)) return "link -> " + Native(QFile::symLinkTarget(path));
    if (S_ISFIFO(info.st_mode)) return "pipe";
    if (S_ISDIR(info.st_mode)) return "folder";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "device";
    if (!S_ISREG(info.st_mode)) return "other";
    QFile file(path);
    return "file " + (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
}

// The folders of one run: the patient folder and, beside it, a folder of
// other files that no save may reach and the favourites folder.
struct Folders {
    QString patients;   // holds ABC-1-1.ima and XY-1-1.ima
    QString outside;    // someone else's files
    QString favorites;  // the program's favourites folder
    QString languagePack;  // a pack to start with; empty: English
    QString favorite;      // a favourite to load (menu caption); empty: none
    QString skip;          // why the row cannot be set up on this machine
};

// A character device like /dev/null of the test's own, so that a save
// going wrong never reaches the machine's devices; empty when none can be made.
QString OwnDevice(Folders& f) {
    const QString device = f.outside + "/device";
    if (QFile::exists(device) || ::mknod(Native(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        return device;
    }
    f.skip = QStringLiteral("no device node can be made here");
    return {};
}

// A favourite of window 0's patient whose patient key is key.
void WriteFavoriteWithKey(const Folders& f, const QString& key) {
    auto rec = std::make_unique<WindowRec>();
    rec->Content = 1;
    rec->Folder = f.patients + "/";
    rec->PatientCount = 1;
    rec->PatientKeys[0] = key;
    rec->StudyCount = 1;
    rec->StudyKeys[0] = key + "-1-";
    rec->FolderFiles[0] = "ABC-1-1.ima";
    rec->FolderFileCount = 1;
    rec->ImageNames[0] = "ABC-1-1.ima";
    rec->ImageCount = 1;
    rec->DispScale = 40;
    ASSERT_TRUE(Put(f.favorites + "keyed.fav", FavoritesFile::Write(*rec)));
}

struct Row {
    const char* name;
    std::function<void(Folders&)> make;
    bool savesLand = false;  // every save must succeed, none be refused
};

// Test names and failure reports name the row.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {"MeasurementPipeInOtherLetters", [](Folders& f) { MakePipe(f.patients + "/ABC-1-1.LQM"); }},
    {"MeasurementPipe", [](Folders& f) { MakePipe(f.patients + "/ABC-1-1.lqm"); }},
    {"NotesPipe", [](Folders& f) { MakePipe(f.patients + "/ABC.txt"); }},
    {"ImagePipe", [](Folders& f) { MakePipe(f.patients + "/ABC-1-2.ima"); }},
    {"LanguagePackPipe",
     [](Folders& f) {
         f.languagePack = f.patients + "/Deutsch.txt";
         MakePipe(f.languagePack);
     }},
    {"FavoritePipe",
     [](Folders& f) {
         MakePipe(f.favorites + "pipe.fav");
         f.favorite = "pipe";
     }},
    {"MeasurementLinkToDevice",
     [](Folders& f) {
         const QString device = OwnDevice(f);
         if (!device.isEmpty()) MakeLink(device, f.patients + "/ABC-1-1.lqm");
     }},
    {"NotesLinkToDevice",
     [](Folders& f) {
         const QString device = OwnDevice(f);
         if (!device.isEmpty()) MakeLink(device, f.patients + "/ABC.txt");
     }},
    {"LanguagePackLinkToDevice",
     [](Folders& f) {
         f.languagePack = f.patients + "/Deutsch.txt";
         MakeLink("/dev/zero", f.languagePack);
     }},
    {"FavoriteLinkToDevice",
     [](Folders& f) {
         MakeLink("/dev/zero", f.favorites + "zero.fav");
         f.favorite = "zero";
     }},
    {"MeasurementLinkOutOfTheFolder",
     [](Folders& f) {
         const QByteArray shape = "255,\"Arial\",8,3,\"someone else's\",10,10,10,60,10,10,256,"
                                  "#FALSE#,#FALSE#,#FALSE#,1,1\r\n";
         Put(f.outside + "/victim.lqm", "0,40\r\n" + shape);
         MakeLink(f.outside + "/victim.lqm", f.patients + "/ABC-1-1.lqm");
     }},
    {"NotesLinkOutOfTheFolder",
     [](Folders& f) {
         Put(f.outside + "/victim.txt", "someone else's note");
         MakeLink(f.outside + "/victim.txt", f.patients + "/ABC.txt");
     }},
    {"NotesLinkToNothingOutside",
     [](Folders& f) { MakeLink(f.outside + "/made-by-a-save.txt", f.patients + "/ABC.txt"); }},
    // Changes to its files allowed, no new file: saves go into the files.
    {"FolderThatTakesNoNewFile",
     [](Folders& f) {
         Put(f.patients + "/ABC.txt", "an old note");
         Put(f.patients + "/ABC-1-1.lqm", "0,40\r\n");
         for (const char* name : {"/ABC.txt", "/ABC-1-1.lqm"}) ::chmod(Native(f.patients + name).constData(), 0666);
         ::chmod(Native(f.patients).constData(), 0555);
     },
     true},
    {"NotesOfOneLongLine",
     [](Folders& f) { Put(f.patients + "/ABC.txt", QByteArray(1000 * 1000, 'a')); }},
    {"MeasurementOfOneLongText",
     [](Folders& f) {
         const QByteArray text(3900 * 1024, 'w');
         Put(f.patients + "/ABC-1-1.lqm", "0,40\r\n255,\"Arial\",8,3,\"" + text +
                                              "\",10,10,10,60,10,10,256,#FALSE#,#FALSE#,#FALSE#,1,1\r\n");
     }},
    {"FavoriteKeyOutOfTheFolder",
     [](Folders& f) {
         WriteFavoriteWithKey(f, "../" + QFileInfo(f.outside).fileName() + "/escape");
         f.favorite = "keyed";
     }},
    {"FavoriteKeyWithASlash",
     [](Folders& f) {
         QDir().mkdir(f.patients + "/sub");
         WriteFavoriteWithKey(f, "sub/escape");
         f.favorite = "keyed";
     }},
};

class HostileFolder : public MainWindowFixture, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        MainWindowFixture::SetUp();
        f_.patients = root_.filePath("patients");
        f_.outside = root_.filePath("outside");
        f_.favorites = root_.filePath("favorites") + "/";
        for (const QString& folder : {f_.patients, f_.outside, f_.favorites}) ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(fixtures::WritePatientFolder(
            f_.patients.toStdString(), {{"ABC", 1, 1, ".ima", fixtures::TypicalImage("ANNA", "A-1", 1, 1)},
                                        {"XY", 1, 1, ".ima", fixtures::TypicalImage("XAVER", "X-2", 1, 1)}}));
        ASSERT_TRUE(Put(f_.outside + "/other-patient.txt", "another patient's note"));
    }

    void TearDown() override {
        ::chmod(Native(f_.patients).constData(), 0755);  // so that the folder can be removed
        SetProgramCommandLine(QString());
        MainWindowFixture::TearDown();
    }

    // Kind and content of every entry under the test's folder except the
    // patient folder: what a save must never change.
    std::map<QString, QByteArray> OutsideThePatientFolder() const {
        std::map<QString, QByteArray> entries;
        QDirIterator it(root_.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(f_.patients + "/") || path == f_.patients) continue;
            entries[path] = Describe(path);
        }
        return entries;
    }

    // Start-up as from a launcher with the folder on the command line: every
    // stage of the sequencer, then the window shown and active.
    void StartOnTheFolder() {
        SetProgramCommandLine(f_.patients);
        StoreText("LangFilePath", f_.languagePack.isEmpty() ? QStringLiteral("English") : f_.languagePack);
        StoreText("QuickGuide", "True");
        StoreText("TabStrip", "1");  // the Notes tab
        form_->resize(1024, 700);
        StartForm({.stages = testsupport::StartStages::All});
    }

    void LoadTheFavorite() {
        FavoritesFolder = f_.favorites;
        form_->MakeFavMenu();
        for (QAction* entry : form_->mnuFav->actions()) {
            if (entry->text() == f_.favorite) entry->trigger();
        }
    }

    void TypeANote() {
        QPlainTextEdit* box = form_->ctlNotes1->Text1;
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(box, kTyped);
        typedNoteShown_ = form_->ctlNotes1->NoteText().contains(kTyped);
        notesFile_ = form_->ctlNotes1->NotesFile;
    }

    void SaveTheMeasurements() {
        QTest::mouseClick(form_->Slika[CurWindow], Qt::LeftButton);
        QTest::keyClick(form_->Slika[CurWindow], Qt::Key_S, Qt::ControlModifier);
    }

    bool Told(const QString& path) const {
        const QString name = QFileInfo(path).fileName();
        for (const MsgBox::Request& message : messages_.seen) {
            if (message.prompt.contains(name)) return true;
        }
        return false;
    }

    static constexpr const char* kTyped = "typed by the user";
    QTemporaryDir root_;
    Folders f_;
    MessageRecorder messages_;
    bool typedNoteShown_ = false;
    QString notesFile_;
};

TEST_P(HostileFolder, TheWindowAppearsNothingOutsideChangesAndEveryRefusedSaveIsTold) {
    const Row& row = GetParam();
    row.make(f_);
    if (!f_.skip.isEmpty()) GTEST_SKIP() << f_.skip.toStdString();
    const std::map<QString, QByteArray> outsideBefore = OutsideThePatientFolder();

    QElapsedTimer clock;
    {
        const HangGuard guard(row.name);
        clock.start();
        StartOnTheFolder();
        EXPECT_LT(clock.elapsed(), kStartBoundMs) << "the window took this long to appear";
        ASSERT_EQ(form_->LoadState, 5);
        if (!f_.favorite.isEmpty()) LoadTheFavorite();
        TypeANote();
        SaveTheMeasurements();
        form_->close();
    }

    EXPECT_EQ(OutsideThePatientFolder(), outsideBefore);
    const QString measurements = MeasurementFile::SavePath(f_.patients + "/ABC-1-1.ima");
    EXPECT_TRUE(Describe(measurements).startsWith("file ") || Told(measurements))
        << "the measurements were neither saved nor was the refusal told";
    if (row.savesLand) {
        EXPECT_TRUE(messages_.seen.empty()) << messages_.seen.front().prompt.toStdString();
        EXPECT_TRUE(typedNoteShown_ && Describe(notesFile_).contains(kTyped)) << "the typed note was not saved";
    }
    if (typedNoteShown_) {
        EXPECT_TRUE(Describe(notesFile_).contains(kTyped) || Told(notesFile_))
            << "the typed note was neither saved nor was the refusal told";
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, HostileFolder, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace
