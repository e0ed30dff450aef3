// The main-window fixture with the viewer's start state (InitAll) and a
// temporary folder to write patient files into.
#pragma once

#include "shell/ProgramState.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MainWindowFixture.h"
#include "viewer/FolderScan.h"
#include "viewer/ViewerState.h"

#include <QTemporaryDir>

#include <string>

class PatientFolderFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        MainWindowFixture::SetUp();
        form_->InitAll();
    }

    QString Folder() const { return dir_.path(); }

    // The program closed and started again: a new main window with the
    // viewer's start state and a fresh program state; the files on disc and
    // the settings stay.
    void RestartProgram() {
        form_->close();
        form_.reset();
        ResetProgramState();
        form_ = std::make_unique<MForm>();
        form_->InitAll();
    }

    // Writes a patient file into the folder (a typical image unless a spec is given).
    void WriteImage(const fixtures::FolderImage& image) {
        ASSERT_TRUE(fixtures::WritePatientFolder(dir_.path().toStdString(), {image}));
    }
    void WriteTypical(const std::string& key, int study, int image, const std::string& name,
                      const std::string& number, const std::string& extension = ".ima") {
        WriteImage({key, study, image, extension, fixtures::TypicalImage(name, number, study, image)});
    }

    QTemporaryDir dir_;
};
