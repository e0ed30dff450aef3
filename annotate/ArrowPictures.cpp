#include "annotate/ArrowPictures.h"

#include "annotate/ArrowDirection.h"
#include "annotate/Shapes.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace ArrowPictures {

namespace {

// Proportions of the arrow in pixels, measured from the tip along the
// arrow's axis and across it. A diagonal arrow has its tip in a corner, so
// its head is narrower, keeping its sides clear of the picture's edges.
struct ArrowFrame {
    double tipX, tipY;
    double bodyX, bodyY;  // unit vector from the tip into the arrow's body
    double length;
    double headLength;
    double headHalfWidth;
};
constexpr double kShaftHalfWidth = 4;

ArrowFrame Straight(double tipX, double tipY, double bodyX, double bodyY) {
    return {tipX, tipY, bodyX, bodyY, kSize - 1.0, 15, 12};  // the shaft reaches the far edge
}

ArrowFrame Diagonal(double tipX, double tipY, double bodyX, double bodyY) {
    const double d = 1 / std::sqrt(2.0);
    return {tipX, tipY, bodyX * d, bodyY * d, 39, 17, 10};  // the shaft's corners stay inside
}

ArrowFrame FrameOf(int direction) {
    const double last = kSize - 1;
    const double middle = kSize / 2;
    switch (direction) {
        case 0: return Diagonal(last, last, -1, -1);   // down-right
        case 1: return Straight(middle, last, 0, -1);  // down
        case 2: return Diagonal(0, last, 1, -1);       // down-left
        case 3: return Straight(0, middle, 1, 0);      // left
        case 4: return Diagonal(0, 0, 1, 1);           // up-left
        case 5: return Straight(middle, 0, 0, 1);      // up
        case 6: return Diagonal(last, 0, -1, 1);       // up-right
        default: return Straight(last, middle, -1, 0); // 7, right
    }
}

bool InsideArrow(const ArrowFrame& frame, int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
    const double px = x - frame.tipX, py = y - frame.tipY;
    const double along = px * frame.bodyX + py * frame.bodyY;
    const double across = std::abs(px * -frame.bodyY + py * frame.bodyX);
    constexpr double kSlack = 1e-9;  // keep pixels exactly on an edge
    if (along < -kSlack || along > frame.length + kSlack) return false;
    if (along <= frame.headLength) return across <= along * frame.headHalfWidth / frame.headLength + kSlack;
    return across <= kShaftHalfWidth + kSlack;
}

// An arrow pixel is outline when any of its eight neighbours is not arrow.
bool OnOutline(const ArrowFrame& frame, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!InsideArrow(frame, x + dx, y + dy)) return true;
    return false;
}

struct ArrowImages {
    QImage picture;
    QImage mask;
};

ArrowImages Draw(int direction) {
    const ArrowFrame frame = FrameOf(direction);
    ArrowImages images{QImage(kSize, kSize, QImage::Format_RGB32), QImage(kSize, kSize, QImage::Format_RGB32)};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = InsideArrow(frame, x, y);
            images.mask.setPixel(x, y, inside ? kMaskArrow : kMaskGround);
            images.picture.setPixel(x, y, !inside ? kGround : OnOutline(frame, x, y) ? kOutline : kFill);
        }
    }
    return images;
}

const std::array<ArrowImages, Shapes::kArrowDirections>& All() {
    static const std::array<ArrowImages, Shapes::kArrowDirections> all = [] {
        std::array<ArrowImages, Shapes::kArrowDirections> drawn;
        for (int direction = 0; direction < Shapes::kArrowDirections; ++direction) drawn[direction] = Draw(direction);
        return drawn;
    }();
    return all;
}

const QImage& NullImage() {
    static const QImage none;
    return none;
}

}  // namespace

const QImage& Picture(int direction) {
    return ArrowDirection::IsDirection(direction) ? All()[direction].picture : NullImage();
}

const QImage& Mask(int direction) {
    return ArrowDirection::IsDirection(direction) ? All()[direction].mask : NullImage();
}

void Combine(QImage& target, int direction, QPoint topLeft) {
    if (target.isNull()) return;
    QPainter painter(&target);
    Combine(painter, direction, topLeft);
}

void Combine(QPainter& painter, int direction, QPoint topLeft) {
    if (!ArrowDirection::IsDirection(direction)) return;
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(topLeft, Mask(direction));
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(topLeft, Picture(direction));
}

}  // namespace ArrowPictures
