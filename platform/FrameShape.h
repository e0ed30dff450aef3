// A rectangle outline standing on a window (the frames around the image
// windows). It lets every mouse event through to what lies below it and
// paints nothing but its border.
#pragma once

#include <QColor>
#include <QWidget>

class FrameShape : public QWidget {
    Q_OBJECT
public:
    explicit FrameShape(QWidget* parent = nullptr);
    void SetBorderColor(const QColor& color);
    QColor BorderColor() const { return borderColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borderColor_ = Qt::green;
};
