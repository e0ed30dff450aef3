// startup_empty_window: the baseline of the start-up benchmark. A plain Qt
// program that shows one empty QMainWindow of the program's starting size
// (800 x 600), reports "window" once its first paint is flushed to the
// screen, and quits.
#include "bench/startup/StartupProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    startup_probe::Report("qt");
    QMainWindow window;
    window.resize(800, 600);
    const auto* painted = new startup_probe::PaintMark(&window);
    auto* flushes = new startup_probe::FlushWatch(&window);
    flushes->Add(painted, "window", [] { QApplication::quit(); });
    window.show();
    return QApplication::exec();
}
