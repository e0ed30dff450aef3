// The one main-window fixture of the GUI tests: an empty settings store,
// the program's global state of a fresh start (ResetProgramState), the image
// library's slots emptied, the text-key generator at its start and a main
// window just constructed, not loaded and not shown (StartForm starts it as
// tests/support/StartedMainWindow.h says). Specialised
// fixtures (a patient folder, windows with images, real mouse input) are
// thin layers on this one. Whatever a test replaces for its run (start-up
// dialog openers, the menus' services, the document launcher, the default
// locale, an override cursor) is put back here after each test.
#pragma once

#include "platform/DocumentLauncher.h"
#include "shell/MForm.h"
#include "shell/MenuServices.h"
#include "shell/ProgramState.h"
#include "shell/StartupDialogs.h"
#include "tests/support/StartedMainWindow.h"
#include "texts/ControlsText.h"
#include "viewer/TessalLibrary.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QSettings>

#include <memory>

// The settings store as the program writes it, without its reader.
inline QSettings RawSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantorel"));
}

inline QString StoredText(const QString& key) {
    return RawSettings().value(QStringLiteral("Settings/") + key).toString();
}

inline void StoreText(const QString& key, const QString& value) {
    QSettings raw = RawSettings();
    raw.setValue(QStringLiteral("Settings/") + key, value);
    raw.sync();
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings raw = RawSettings();
        raw.clear();
        raw.sync();
        ResetProgramState();
        ResetLibraryAndGenerator();
        startLocale_ = QLocale();
        form_ = std::make_unique<MForm>();
    }

    void TearDown() override {
        form_.reset();
        StartupDialogs::SetLanguageChooserOpener({});
        StartupDialogs::SetQuickGuideOpener({});
        MenuServices::ResetServices();
        DocumentLauncher::SetHandler({});
        QLocale::setDefault(startLocale_);
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        ResetProgramState();
        ResetLibraryAndGenerator();
    }

    MForm& Form() { return *form_; }

    // The main window loaded, shown, active and with the keyboard on window 0.
    void StartForm(const testsupport::StartUp& how = {}) {
        ASSERT_TRUE(testsupport::StartMainWindow(*form_, how)) << "the main window did not become active";
    }

    std::unique_ptr<MForm> form_;

private:
    // Neither is part of the program's state: images loaded into the
    // library's slots outlive a main window, and the generator's numbers and
    // lines collect over every walk of the process.
    static void ResetLibraryAndGenerator() {
        TessalLibrary::CloseAllIMA();
        ResetControlsTextState();
    }

    QLocale startLocale_;
};
