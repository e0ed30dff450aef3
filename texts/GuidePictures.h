// The pictures of the quick guide, its demonstration panels and the
// information windows, drawn by the program itself: the mouse pointer, the
// File menu and the main toolbar as the user sees them, the tool strip
// beside the legend, the toolbar excerpts and arrow keys of the stepping
// demonstration, the logo and the hidden credits window's picture.
#pragma once

#include <QImage>
#include <QPixmap>

namespace GuidePictures {

// The arrow mouse pointer, 32 x 32 with a transparent background.
QPixmap PointerPicture();

// The File menu opened with its Load Patient entry highlighted (195 x 131),
// in the current texts.
QImage FileMenuPicture();

// A stretch of the main window's navigation toolbar, enlarged, with the
// open-patient button circled in red (228 x 113).
QImage MainToolbarPicture();

// The tool strip's sixteen button pictures in toolbar order, a separator
// gap after the 4th, 7th, 9th and 11th, a red frame round the last five
// (the drawing tools); 29 x 369, each picture beside its legend label.
QImage ToolStripPicture();

// The navigation toolbar's stepping buttons with the image pair (false) or
// the study pair (true) circled in red (181 x 48).
QImage SteppingToolbarPicture(bool studyButtons);

// The four arrow keys with Left and Right (false) or Up and Down (true)
// circled in red (100 x 70).
QImage ArrowKeysPicture(bool upAndDown);

// The program's logo (128 x 128), also the windows' icon.
QImage LogoPicture();

// The hidden credits window's picture (300 x 215) and a mosaic of it in
// squares of block pixels (1: the picture itself).
QImage CreditsPicture();
QImage Mosaic(const QImage& picture, int block);

}  // namespace GuidePictures
