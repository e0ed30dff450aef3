// The end of the main window: what its controls may still do while it is
// destroyed, and the signals by which the system ends the program.
#include "tests/support/MainWindowFixture.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/MessageRecorder.h"

#include "platform/PictureBox.h"
#include "platform/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

namespace {

// Sees the focus leave a widget and notes whether, at that moment, any of
// the widget's signals was still connected to the main window.
class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QWidget* watched, MForm* form) : form_(form) { watched->installEventFilter(this); }
    bool sawFocusOut = false;
    bool stillConnected = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            sawFocusOut = true;
            // Disconnecting reports whether there was a connection left.
            stillConnected = stillConnected || QObject::disconnect(watched, nullptr, form_, nullptr);
        }
        return false;
    }

private:
    MForm* form_;
};

class ShutdownCorrections : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        StartForm();
    }
};

TEST_F(ShutdownCorrections, AnImageWindowLosingTheFocusWhileTheMainWindowGoesSignalsNothingToIt) {
    PictureBox* focused = form_->Slika[2];
    focused->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }));
    FocusOutWatcher watcher(focused, form_.get());

    form_.reset();

    EXPECT_TRUE(watcher.sawFocusOut) << "the focused window reports losing the focus on its way out";
    EXPECT_FALSE(watcher.stillConnected);
}

TEST_F(ShutdownCorrections, ATerminationSignalClosesTheWindowTheNormalWay) {
    // The window is closed by hand here; that the program then ends is the
    // next test's.
    QApplication::setQuitOnLastWindowClosed(false);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        if (!form_) {
            form_ = std::make_unique<MForm>();
            StartForm();
        }
        StoreText("Option2", "");
        ASSERT_TRUE(CloseOnTerminationSignals(form_.get()));
        ASSERT_TRUE(form_->isVisible());

        ASSERT_EQ(::raise(signal), 0);

        EXPECT_TRUE(QTest::qWaitFor([&] { return !form_->isVisible(); })) << signal;
        EXPECT_EQ(StoredText("Option2"), "True") << "the options are saved as at a normal close";
        EXPECT_EQ(StoredText("MainState"), "0");
        EXPECT_TRUE(form_->Offscreen256.Pixels.isNull()) << "and the window is unloaded";
        form_.reset();
    }
    QApplication::setQuitOnLastWindowClosed(true);
}

// A full disc at close: the many settings saved then are told about once,
// and a save that is written again ends the silence for a later failure.
TEST_F(ShutdownCorrections, SettingsThatCannotBeWrittenAreToldOnce) {
    MessageRecorder messages;
    const QString settingsFile = QDir::toNativeSeparators(RawSettings().fileName());
    {
        const FileSizeLimit full(16);
        ASSERT_TRUE(full.Active());
        form_->close();
    }
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_TRUE(messages.seen[0].prompt.contains(settingsFile)) << messages.seen[0].prompt.toStdString();

    form_ = std::make_unique<MForm>();
    StartForm();
    form_->close();  // written now: nothing to tell
    EXPECT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(StoredText("MainState"), "0");
    {
        const FileSizeLimit full(16);
        form_->show();
        form_->close();
    }
    EXPECT_EQ(messages.seen.size(), 2u);
}

TEST(ProgramTermination, SigtermEndsTheProgramWithItsSettingsSavedAndItsTemporaryFolderGone) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString temporary = home.filePath("tmp");
    const QString config = home.filePath("config");
    ASSERT_TRUE(QDir().mkpath(temporary));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("TMPDIR", temporary);
    environment.insert("XDG_CONFIG_HOME", config);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(VANTOREL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    // The run's temporary folder ("Vantorel-" and a unique ending) appears
    // while the window loads, after the handlers are in place.
    const auto runFolders = [&] { return QDir(temporary).entryList({"Vantorel*"}, QDir::AllEntries); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runFolders().isEmpty(); }, 30000));

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);

    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(runFolders().isEmpty()) << runFolders().join(' ').toStdString();
    QSettings saved(config + "/Vantorel.ini", QSettings::IniFormat);
    EXPECT_EQ(saved.value("Settings/Option2").toString(), "True");
    EXPECT_EQ(saved.value("Settings/MainState").toString(), "0");
}

}  // namespace
