#include "shell/MForm.h"

#include <QCloseEvent>

MForm* TheMForm = nullptr;

MForm::MForm(QWidget* parent) : QMainWindow(parent) {
    TheMForm = this;
    setWindowTitle(QStringLiteral("Vantorel"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setGeometry(0, 0, 800, 600);
}

MForm::~MForm() {
    if (TheMForm == this) TheMForm = nullptr;
}

void MForm::closeEvent(QCloseEvent* event) { event->accept(); }
