// A fresh main window over fresh viewer, shell and scan state, and a
// temporary folder to write patient files into.
#pragma once

#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/FolderScan.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <string>

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ResetViewerState();
        ResetShellState();
        ResetScanState();
        form_ = std::make_unique<MForm>();
        form_->InitAll();
    }
    void TearDown() override {
        form_.reset();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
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
    std::unique_ptr<MForm> form_;
};
