// Vantorel: a viewer for MR images.
#include "platform/FreedMemory.h"
#include "platform/TerminationSignals.h"
#include "shell/CommandLine.h"
#include "shell/MForm.h"
#include "shell/StartupDialogs.h"
#include "texts/LanguageChooser.h"
#include "texts/QuickGuide.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    FreedMemory::KeepOneHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    // The start-up sequencer opens a folder named on the command line.
    SetProgramCommandLine(JoinCommandLineArguments(QApplication::arguments().mid(1)));
    // The start-up's stage 1 and the Language entry show the language
    // chooser, which hands back itself.
    InstallLanguageChooser();
    // The start-up's stage 3 shows the quick guide, which hands back itself.
    StartupDialogs::SetQuickGuideOpener([](MForm* form) {
        if (form) ShowQuickGuide(*form);
    });
    MForm window;
    // Logout, shutdown, a closed terminal or Ctrl+C close the window as the
    // user would, so its settings are saved; installed before anything of
    // the run is made that such a close must clean up.
    CloseOnTerminationSignals(&window);
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
