// The pictures of the tools panel, drawn by the program itself: the colour
// palette (pixel for pixel from ToolsSettings' geometry, since a pick reads
// its pixels back), the four window-lock pictures and the icons of the
// panel's toolbar.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace ToolsPanelPictures {

// The palette, 140 x 72 pixels, every pixel the colour PaletteColourAt gives.
QImage PalettePicture();

// Lock pictures, 40 x 40 pixels: two numbered window frames with a padlock
// between them. 0: windows 1 and 2, free (open padlock); 1: the same pair
// locked (joined by a red bar, padlock closed); 2 and 3: windows 3 and 4.
// An index outside 0 to 3 gives a null pixmap.
constexpr int kLockPictureSize = 40;
QPixmap LockPicture(int index);

// Toolbar icons of 16 x 16 pixels, by image-list key: "Bold", "Italic",
// "Underline", "Line Style", "IMG5", "IMG6", "IMG7" (line widths 1 to 3).
// An unknown key gives a null icon.
constexpr int kToolbarIconSize = 16;
QIcon ToolbarIcon(const QString& key);

}  // namespace ToolsPanelPictures
