// The settings the main window reads when it loads and writes when it
// closes, through the per-user settings store (section "Settings", every
// value text, Booleans "True"/"False"). A missing key, or a value that does
// not parse, gives the default listed here.
//
//   key                                   default  written by
//   MainLeft, MainTop, MainWidth,          -1      closing, only in the normal state (twips)
//     MainHeight
//   MainState                              -1      closing (0 normal, 1 minimised, 2 maximised)
//   MType                                   0      the drawing-tool commands
//   Option1 (MouseSlow)                   False    closing
//   Option2 (ImagesFixed)                 True     closing
//   Option3 (TextOnImages)                True     closing
//   ShowRelated, SoftImages, TrackSlices, True     the view options when switched
//     ShowTips, WinBlack
//   ExpertMode                            False    closing
//   DefOfset0 .. DefOfset4                  0      the Presets menu
//   DefScala0 .. DefScala4                 -1      the Presets menu (negative: automatic)
//   LeftSideWorkspace                     False    the Workspace menu
//   TabStrip                                3      the side tabs, on every tab click
//   LangFilePath                          empty    the language texts and chooser
//   CurrentFolder                         empty    start-up with a command-line folder,
//                                                  the open-patient dialog
//   QuickGuide                            False    the quick guide
//
// OpenAll, MColor and the drawing-tool font and line keys belong to the
// open-patient dialog and the tools panel, which read and write them.
#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

namespace StartupSettings {

// The window's placement as saved: position and size in twips, and its
// state. A value below 0 was never saved and is not applied.
struct SavedPlacement {
    int Left = -1;
    int Top = -1;
    int Width = -1;
    int Height = -1;
    int State = -1;  // 2 maximised; any other value of 0 or more: normal
};
SavedPlacement ReadPlacement();

// The view options and presets read at load.
struct SavedOptions {
    int16_t MType = 0;
    bool MouseSlow = false;    // Option1
    bool ImagesFixed = true;   // Option2
    bool TextOnImages = true;  // Option3
    bool ShowRelated = true;
    bool SoftImages = true;
    bool TrackSlices = true;
    bool ExpertMode = false;
    bool ShowTips = true;
    bool WinBlack = true;
    std::array<int16_t, 5> DefOfset{0, 0, 0, 0, 0};
    std::array<int16_t, 5> DefScala{-1, -1, -1, -1, -1};
    bool LeftSideWorkspace = false;
};
SavedOptions ReadOptions();

// Closing: the window state always, the placement only when it was normal.
void SaveWindowState(int state);
void SavePlacement(float leftTwips, float topTwips, float widthTwips, float heightTwips);
void SaveClosingOptions(bool mouseSlow, bool imagesFixed, bool textOnImages, bool expertMode);

// The start-up stages' keys.
int ReadTabStrip();
void SaveTabStrip(int tab);
QString ReadLangFilePath();
bool ReadQuickGuide();
void SaveQuickGuide(bool doNotShow);  // the quick guide's box, at once
void SaveCurrentFolder(const QString& folder);

// The Workspace menu's side of the workspace panel.
void SaveLeftSideWorkspace(bool left);

// The window's rectangle in pixels: start with the saved position and size
// applied where they were saved (twips divided by the screen factors, to the
// nearest pixel).
QRect ApplySavedPlacement(const QRect& start, const SavedPlacement& saved, double twipsPerPixelX,
                          double twipsPerPixelY);
bool HasSavedPlacement(const SavedPlacement& saved);

// A window rectangle moved and, where it must be, shrunk so that it lies on
// one of the screens (their available areas): the screen it overlaps most,
// or the first screen when it overlaps none. Without screens it is returned
// unchanged.
QRect ClampToScreens(const QRect& window, const QList<QRect>& screens);

}  // namespace StartupSettings
