// Vantorel: a viewer for MR images.
#include "shell/MForm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    MForm window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
