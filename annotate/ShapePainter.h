// Drawing of one stored shape (`clsLine`) into an image window's back
// buffer, scaled from the width the shape was taken at to the window's
// current width. The main window's render pass draws every shape of a
// window's list this way, in list order, after the image and the scale bar:
//
//     for (const clsLine& shape : WindowLines[index]) DispShape(*Slika[index], shape);
//
// Lines and freehand segments are straight lines, circles circles, arrows
// the arrow picture of the shape's direction; lines and texts also print
// their label (font size unscaled; opaque labels on the window's background
// colour). A shape that cannot be drawn (reference width 0, a value that is
// not finite or far outside the window, an arrow direction outside 0 to 7)
// is skipped; a line width or font size out of range is drawn clamped
// (annotate/Shapes decides both). The shape is never changed, and the
// window's line width, font and text colour are as before afterwards.
#pragma once

class PictureBox;
struct clsLine;

void DispShape(PictureBox& window, const clsLine& shape);
