// startup_vantorel: the program's own start (as app/main.cpp does it) with
// two probes, each reported once its paint is flushed to the screen:
// "window" for the main window's first paint, "image" for image window 0's
// first paint of an image. Quits after the image.
// On the way it reports where the time went: "qt" (the application object
// made), "built" (the main window made), "loaded" (Form_Load done) and
// "stage0" to "stage2" (each step of the start-up sequencer done; stage 2
// opens the folder: library, scan, header reads, first render).
//   startup_vantorel FOLDER
#include "bench/startup/StartupProbe.h"
#include "platform/PictureBox.h"
#include "shell/CommandLine.h"
#include "shell/MForm.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QTimer>

namespace {

// Reports each step of the sequencer once it is done: connected after the
// window's own handler, so it runs after the step.
void ReportSequencerSteps(MForm& window) {
    QObject::connect(window.Timer2, &QTimer::timeout, &window, [&window, reported = 0]() mutable {
        static const char* const steps[] = {"stage0", "stage1", "stage2"};
        if (reported < 3 && window.LoadState > reported) startup_probe::Report(steps[reported++]);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    startup_probe::Report("qt");
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    SetProgramCommandLine(JoinCommandLineArguments(QApplication::arguments().mid(1)));
    MForm window;
    startup_probe::Report("built");
    window.Form_Load();
    startup_probe::Report("loaded");
    ReportSequencerSteps(window);
    const auto* windowPainted = new startup_probe::PaintMark(&window);
    const auto* imagePainted =
        new startup_probe::PaintMark(window.Slika[0], [] { return WinRecs[0].Content == 1; });
    auto* flushes = new startup_probe::FlushWatch(&window);
    flushes->Add(windowPainted, "window");
    flushes->Add(imagePainted, "image", [&window] { window.close(); });
    window.show();
    return QApplication::exec();
}
