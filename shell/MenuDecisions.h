// The decisions behind the menus and toolbars, without widgets: which of the
// toggle labels names each option's state, how presets are numbered, the
// preset popup's hit test, the names the save dialog and the favourites
// dialog suggest, the files a BMP must never overwrite and which help page
// goes with the chosen language.
#pragma once

#include "viewer/ImageWindowCount.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>

struct WindowRec;

namespace MenuDecisions {

// ---- DoText ------------------------------------------------------------------

constexpr int kToggleLabels = 13;  // labTxt(0) to labTxt(12)

// The options whose state DoText names.
struct ToggleStates {
    bool LeftSideWorkspace = false;
    bool WinBlack = false;
    bool ImagesFixed = false;
    int WindowCount = kImageWindows;
    bool MouseSlow = false;
    bool TextOnImages = false;
};

// The six texts DoText shows, each taken from one of a pair of labels.
struct ToggleTexts {
    QString WorkspacePosition;  // Workspace entry 1
    QString WorkspaceColour;    // Workspace entry 0
    QString Paging;             // Tools entry 1, Toolbar2 button 2
    QString Layout;             // Tools entry 0, Toolbar2 button 1
    QString MouseSpeed;         // Tools entry 2, Toolbar2 button 3
    QString TextOverlay;        // Tools entry 3, Toolbar2 button 4
};

// labels holds the captions of labTxt(0) to labTxt(12).
ToggleTexts DoTextTexts(const ToggleStates& states, const std::array<QString, kToggleLabels>& labels);

// ---- presets -------------------------------------------------------------------

constexpr int kPresetSlots = 5;

// The Presets menu's entry index (0 to 4) saves into slot 4 - index, so the
// entry for "Preset n" (index n - 1) saves slot 5 - n.
constexpr int PresetSlotOfMenuEntry(int index) { return kPresetSlots - 1 - index; }

// Toolbar4's buttons 2 to 6 apply the preset slot 6 - button (DoCommand 16 - button).
constexpr int CommandOfPresetToolbarButton(int button) { return 16 - button; }
constexpr int PresetSlotOfToolbarButton(int button) { return 6 - button; }

// The preset button (2 to 6) whose rectangle holds the point strictly inside
// (on no edge), trying the buttons in order; 0 when none does.
// buttonRects[k] is the rectangle of button k + 2, in the point's coordinates.
int PresetPopupButton(const QList<QRect>& buttonRects, double x, double y);

// The Presets menu entry that the popup over preset button b offers.
constexpr int PresetMenuEntryOfToolbarButton(int button) { return button - 2; }

// ---- Save Image as BMP -----------------------------------------------------------

// The image file name with its last three characters replaced by "bmp".
QString SuggestedBmpName(const QString& imageFileName);

// True for a name that must never receive a BMP: an image (".ima", ".ami"),
// a measurement (".lqm") or a favourite (".fav") file, in any letter case.
bool IsProtectedFromBmp(const QString& path);

// ---- favourites -------------------------------------------------------------------

// The name Add to Favorites suggests: patient number, "-", study, "-", image,
// one blank and the patient name (the two indices as plain decimal text).
QString SuggestedFavoriteName(const WindowRec& rec);

// ---- help -----------------------------------------------------------------------------

// The help page of the program folder: the Serbian one when the chosen
// language pack is Serbian, else the English one.
QString HelpFilePath(const QString& programFolder, const QString& langFilePath);

}  // namespace MenuDecisions
