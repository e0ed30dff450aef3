// A fresh main window for each test: empty settings store, the global state
// of a fresh start, no command line.
#pragma once

#include "annotate/AnnotateState.h"
#include "shell/CommandLine.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <memory>

// Opens the user-scope INI store under the same application name the program uses, so a test can
// seed or inspect the values the form reads and writes.
inline QSettings RawSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vantorel"));
}

// Reads a value from the "Settings/" group, where the keys live, as text; an absent key gives an
// empty string.
inline QString StoredText(const QString& key) {
    return RawSettings().value(QStringLiteral("Settings/") + key).toString();
}

// Writes under "Settings/" and syncs, so the value is in the store before a form created
// afterwards reads it.
inline void StoreText(const QString& key, const QString& value) {
    QSettings raw = RawSettings();
    raw.setValue(QStringLiteral("Settings/") + key, value);
    raw.sync();
}

class MFormFixture : public ::testing::Test {
protected:
    // Clears the store and resets every global state and the command line before building the
    // form, so each test's form sees a first start and nothing from the previous test.
    void SetUp() override {
        QSettings raw = RawSettings();
        raw.clear();
        raw.sync();
        ResetViewerState();
        ResetShellState();
        ResetAnnotateState();
        SetProgramCommandLine(QString());
        form = std::make_unique<MForm>();
    }
    // Destroys the form before the next SetUp clears the store.
    void TearDown() override { form.reset(); }

    std::unique_ptr<MForm> form;
};
