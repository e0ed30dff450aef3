// Global state of the main window shell: view flags and options, presets,
// guard flags, paths and screen factors. Read by every subsystem; set at
// start-up from the settings and changed by the view options.
#pragma once

#include "viewer/WindowRec.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// View flags, each persisted under the setting of the same name or of the
// option it belongs to.
extern bool ShowRelated;        // read a window's saved measurements with its image
extern bool SoftImages;         // scale images with smoothing
extern bool TrackSlices;        // read slice geometry, show cross-reference lines
extern bool ShowTips;           // toolbar tooltips
extern bool WinBlack;           // black back colour of the main window
extern bool LeftSideWorkspace;  // workspace panel on the left
extern bool TextOnImages;       // header texts drawn on the images (Option3)
extern bool MouseSlow;          // slow drag divisors (Option1)
extern bool ImagesFixed;        // False: serial mode (Option2)
extern bool ExpertMode;

// Presets: brightness offsets and contrast divisors of slots 0 to 4 (5 stays
// 0); a negative divisor means automatic.
extern std::array<int16_t, 6> DefOfset;
extern std::array<int16_t, 6> DefScala;

extern bool NotesFocused;  // the notes box is being typed in
extern bool AutoOpen;      // the command line named a folder
extern bool ReadoutOpen;   // the slice-coordinates window is shown
extern bool PrinterExists;

extern QString TempFolder;       // private temporary folder of this run, with trailing separator
extern QString FavoritesFolder;  // with trailing separator
extern QString NewLine;          // carriage return and line feed

extern float TwipsPerPixelX;    // screen twips per pixel, read once at start-up
extern int32_t TwipsPerPixelY;  // the same, nearest integer
extern int16_t BaseFontSize;

extern QStringList Toolbar1Tips;  // element i = tooltip of button i (element 0 empty)
extern QStringList Toolbar2Tips;

extern int32_t SlikaSize;        // cell size in pixels of the last layout
extern WindowRec SavedWinRec;    // window 0's parked record while one window is shown
extern int16_t SavedWinIndex;    // index of the enlarged window
extern QString TypedKeys;        // the last typed characters

// Sets every global above to its value before the main window loads.
void ResetShellState();
