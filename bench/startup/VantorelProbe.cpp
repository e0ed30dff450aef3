// startup_vantorel: the program's own start (as app/main.cpp does it) with
// two probes: "window" once the main window is on the screen, and
// "image" once image window 0 has painted an image. Quits after the image.
//   startup_vantorel FOLDER
#include "bench/startup/StartupProbe.h"
#include "platform/PictureBox.h"
#include "shell/CommandLine.h"
#include "shell/MForm.h"
#include "viewer/ViewerState.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    SetProgramCommandLine(JoinCommandLineArguments(QApplication::arguments().mid(1)));
    MForm window;
    window.Form_Load();
    new startup_probe::ExposeWatch(&window, "window");
    new startup_probe::PaintWatch(
        window.Slika[0], "image", [] { return WinRecs[0].Content == 1; }, [&window] { window.close(); });
    window.show();
    return QApplication::exec();
}
