// startup_empty_window: the baseline of the start-up benchmark. A plain Qt
// program that shows one empty 800 x 600 window, reports "window" once it
// is on the screen, and quits.
#include "bench/startup/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    new startup_probe::ExposeWatch(&window, "window", [] { QApplication::quit(); });
    window.show();
    return QApplication::exec();
}
