// The arrow preview control: one per image window, it shows the arrow head
// of the direction the user is dragging with the arrow tool. It only
// displays; mouse input passes through it to the image window beneath.
//
// The control is always 32 x 32 pixels and shows one of the eight arrow
// pictures of annotate/ArrowPictures. White pixels of the picture are
// see-through, so only the arrow itself covers the image.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdint>

class ctlArrow : public QWidget {
    Q_OBJECT
public:
    explicit ctlArrow(QWidget* parent = nullptr);

    // The direction whose picture is shown (0 to 7); 0 for a new control.
    int16_t CurState() const { return curState_; }

    // Shows the picture of direction `index`. The direction already shown
    // costs nothing; a direction outside 0 to 7 is ignored.
    void SetImage(int16_t index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowDirection(int16_t direction);

    int16_t curState_ = 0;
    QImage shown_;  // the picture with its white ground made transparent
};
