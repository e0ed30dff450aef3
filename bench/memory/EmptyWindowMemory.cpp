// memory_empty_window WIDTH HEIGHT: the baseline of the memory benchmark. An
// empty QMainWindow of the given size, shown; reports its memory once its
// first paint has been flushed to the screen and the event loop has run
// for a second more, and quits.
#include "bench/memory/ProcessMemory.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 800;
    const int height = argc > 2 ? std::atoi(argv[2]) : 600;
    QMainWindow window;
    window.resize(width, height);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(1000);
    memory_probe::Report("shown");
    return 0;
}
