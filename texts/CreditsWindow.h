// frmGame7, the hidden credits window, shown modally over the main window
// when its typed code is entered. For now a plain window of the designed
// size that closes on a click or a typed character, as the full window does;
// its pictures and texts come with the information windows.
#pragma once

#include <QDialog>

class frmGame7 : public QDialog {
    Q_OBJECT
public:
    explicit frmGame7(QWidget* owner);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
