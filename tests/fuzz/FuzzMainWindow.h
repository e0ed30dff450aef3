// The real main window for the fuzz targets that drive the program's own
// load paths: one QApplication on the offscreen platform and one main
// window per process, started with the viewer's start state, its settings in
// the scratch folder, every message box answered at once (questions with
// Yes) and counted. A patient folder with two images (patients ABC and XY)
// is written once.
#pragma once

#include "platform/MsgBox.h"
#include "shell/MForm.h"
#include "shell/ProgramState.h"
#include "shell/ShellState.h"
#include "tests/fuzz/FuzzScratch.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/StartedMainWindow.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <vector>

namespace fuzz {

class MainWindow {
public:
    static MainWindow& Get() {
        static MainWindow* window = new MainWindow;  // lives as long as the process
        return *window;
    }

    MForm& Form() { return *form_; }
    // Every message shown since the last ClearMessages.
    const std::vector<MsgBox::Request>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }

    // The patient folder, with a trailing "/".
    QString PatientFolder() const { return patients_; }

    // Window 0 shows patient ABC's image, the active window, with its
    // shapes cleared: the same start for every input.
    void ShowPatientInWindowZero() {
        WindowRec& rec = WinRecs[0];
        rec = WindowRec{};
        rec.Content = 1;
        rec.Folder = patients_;
        rec.PatientCount = 2;
        rec.PatientKeys[0] = "ABC";
        rec.PatientKeys[1] = "XY";
        rec.StudyCount = 1;
        rec.StudyKeys[0] = "ABC-1-";
        rec.FolderFiles[0] = "ABC-1-1.ima";
        rec.FolderFiles[1] = "XY-1-1.ima";
        rec.FolderFileCount = 2;
        rec.ImageNames[0] = "ABC-1-1.ima";
        rec.ImageCount = 1;
        CurWindow = 0;
        form_->LoadSlika(0, true);
    }

private:
    MainWindow() {
        const std::string home = ScratchFolder::Path().string();
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Vantorel"));

        const std::string patients = home + "/patients";
        if (!fixtures::WritePatientFolder(
                patients, {{"ABC", 1, 1, ".ima", fixtures::TypicalImage("ANNA", "A-1", 1, 1)},
                           {"XY", 1, 1, ".ima", fixtures::TypicalImage("XAVER", "X-2", 1, 1)}})) {
            Fail("cannot write the patient folder");
        }
        patients_ = QString::fromStdString(patients) + "/";

        MsgBox::SetFunction([this](const MsgBox::Request& request) {
            messages_.push_back(request);
            return request.buttons == MsgBox::Buttons::YesNo ? MsgBox::Answer::Yes : MsgBox::Answer::Ok;
        });
        ResetProgramState();
        form_ = new MForm;
        form_->InitAll();
        ImagesFixed = true;
        form_->InitDCSlika();
        form_->resize(1024, 700);
        if (!testsupport::StartMainWindow(*form_, testsupport::kAsPrepared)) Fail("the main window did not start");
    }

    QApplication* app_ = nullptr;
    MForm* form_ = nullptr;
    QString patients_;
    std::vector<MsgBox::Request> messages_;
};

// Writes bytes to path as an outside program would; a failure stops the run.
inline void PutFile(const QString& path, const uint8_t* data, size_t size) {
    if (!WriteFile(path.toStdString(), data, size)) Fail("cannot write the fuzzed file");
}

}  // namespace fuzz
