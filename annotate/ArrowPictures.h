// The eight arrow pictures and their masks, drawn by code, shared by the
// arrow preview control (ctlArrow) and the drawing of stored arrows
// (ShapePainter), so both always show the same arrow.
//
// Each picture is 32 x 32 pixels: an arrow outlined in black and filled in
// grey on a white ground. Its mask is white where the arrow is and black
// elsewhere. The direction (0 to 7, see annotate/ArrowDirection.h) says where
// the arrow points; its tip pixel lies at that side or corner of the picture
// (on the middle row or column 16 for the straight directions).
#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

class QPainter;

namespace ArrowPictures {

constexpr int kSize = 32;
constexpr QRgb kOutline = 0xFF000000;
constexpr QRgb kFill = 0xFFC0C0C0;
constexpr QRgb kGround = 0xFFFFFFFF;
constexpr QRgb kMaskArrow = 0xFFFFFFFF;
constexpr QRgb kMaskGround = 0xFF000000;

// Picture and mask of a direction (Format_RGB32). A direction outside 0 to 7
// gives a null image.
const QImage& Picture(int direction);
const QImage& Mask(int direction);

// Puts the arrow of `direction` into `target` with the picture's top-left
// corner at `topLeft`: the mask is ORed in (the arrow's place turns white),
// then the picture is ANDed (the arrow takes its colours; where the mask is
// black the target is unchanged). Parts outside the target are left out; a
// direction outside 0 to 7 changes nothing.
void Combine(QImage& target, int direction, QPoint topLeft);
// The same with a painter already open on the target (its composition mode
// is left changed).
void Combine(QPainter& painter, int direction, QPoint topLeft);

}  // namespace ArrowPictures
