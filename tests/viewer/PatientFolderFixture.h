// The main-window fixture with the viewer's start state (InitAll) and a
// temporary folder to write patient files into.
#pragma once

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
