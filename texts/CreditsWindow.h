// frmGame7, the hidden credits window, shown modally over the main window
// when its typed code is entered: a picture revealed in five steps, one a
// second, from a coarse mosaic to the clear picture, above two lines about
// the project. A click or a key that types a character closes it at any
// time; arrow and function keys do not.
#pragma once

#include <QDialog>
#include <QImage>

#include <array>
#include <cstdint>

class QLabel;
class QTimer;

class frmGame7 : public QDialog {
    Q_OBJECT
public:
    explicit frmGame7(QWidget* owner);
    ~frmGame7() override;  // the pictures go back to the system

    void Timer1_Timer();

    // The picture in five versions: 4 the coarsest mosaic, 3 to 1 ever finer,
    // 0 the clear picture.
    std::array<QImage, 5> Image1;
    int16_t FrameNo = 4;  // the frame shown, 4 down to 0, then -1
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QTimer* Timer1 = nullptr;

    // The frame on show as the window's background.
    const QImage& Background() const { return background_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;  // Form_Click
    void keyPressEvent(QKeyEvent* event) override;        // Form_KeyPress

private:
    void Form_Load();
    QImage background_;
};
