// The one way a test starts the main window: loaded (Form_Load) with its
// start-up sequencer stopped, so that no stage runs behind the test's back,
// then the stages the test asks for run by hand, shown, active and with the
// keyboard on image window 0, as a user finds the program after a start.
// Tests of the start-up itself drive Form_Load and the sequencer on their own.
//
// Only QtGui/QtWidgets waits are used, so the fuzz targets' main window (no
// QtTest) starts the same way.
#pragma once

#include "platform/PictureBox.h"
#include "shell/MForm.h"

#include <QApplication>
#include <QTimer>
#include <QtWidgets/qtestsupport_widgets.h>

namespace testsupport {

// How far the start-up sequencer is run by hand once Form_Load has stopped it.
enum class StartStages {
    None,   // no stage: the panels are not initialised yet
    First,  // stage 0: the panels' Init and the saved tab
    All,    // every stage up to the end of the start-up (LoadState 5)
};

struct StartUp {
    // False: the window as the test prepared it (e.g. the viewer's start
    // state only), without Form_Load and without the sequencer.
    bool formLoad = true;
    StartStages stages = StartStages::None;
    // LoadState 5 afterwards, as if every stage had run: the procedures that
    // wait for the end of the start-up act.
    bool markStarted = false;
};

// Through stage 0 and counted as started: the panels ready on the saved tab,
// no start-up dialog pending.
inline constexpr StartUp kPanelsReady{.stages = StartStages::First, .markStarted = true};

// Without Form_Load, counted as started: the window as the test prepared it
// (e.g. the viewer's start state and the image windows' surfaces), shown.
inline constexpr StartUp kAsPrepared{.formLoad = false, .markStarted = true};

// Starts form as `how` says; false when the window does not become active.
[[nodiscard]] inline bool StartMainWindow(MForm& form, const StartUp& how = {}) {
    if (how.formLoad) {
        form.Form_Load();
        form.Timer2->stop();
        if (how.stages == StartStages::First) {
            form.Timer2_Timer();
        } else if (how.stages == StartStages::All) {
            // Bounded: a stage that never ends shows as a LoadState below 5.
            for (int tick = 0; tick < 10 && form.LoadState < 5; ++tick) form.Timer2_Timer();
        }
        form.Timer2->stop();
    }
    if (how.markStarted) form.LoadState = 5;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return false;
    // Whichever child Qt focused first, the keyboard starts on window 0.
    form.Slika[0]->setFocus();
    QApplication::processEvents();
    return true;
}

}  // namespace testsupport
