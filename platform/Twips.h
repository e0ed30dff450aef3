// Twips: the layout unit of the main window. 1440 twips make an inch, so a
// pixel is 1440 / (the screen's logical dots per inch) twips: 15 at 96 dpi.
#pragma once

namespace Twips {

// The primary screen's horizontal and vertical twips per pixel (15 when no
// screen is known). Needs a QGuiApplication.
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();

}  // namespace Twips
