// The settings the main window reads when it loads and writes when it
// closes, through the per-user settings store (section "Settings", every
// value text, Booleans "True"/"False"). A missing key, or a value that does
// not parse, gives the default declared with its key below; each key and
// default is written only there, and every reader and writer uses it.
//
// Declared elsewhere, beside what they belong to: MType (annotate/ToolTable),
// LangFilePath (texts/LanguageChoice), the five view options
// (shell/ViewOptions), MColor and the drawing-tool font and line keys
// (annotate/ToolsSettings).
#pragma once

#include "shell/Presets.h"
#include "shell/ViewOptions.h"

#include <QList>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

namespace StartupSettings {

// ---- the keys and their defaults ---------------------------------------------

// The window's placement, written at closing: position and size in twips
// (only in the normal state) and the state (0 normal, 1 minimised, 2
// maximised). Not saved: below 0.
inline const QString kMainLeftKey = QStringLiteral("MainLeft");
inline const QString kMainTopKey = QStringLiteral("MainTop");
inline const QString kMainWidthKey = QStringLiteral("MainWidth");
inline const QString kMainHeightKey = QStringLiteral("MainHeight");
inline const QString kMainStateKey = QStringLiteral("MainState");
constexpr int kNotSaved = -1;

// The toggles of F3, F2 and F4 and the expert mode, written at closing.
inline const QString kMouseSlowKey = QStringLiteral("Option1");
inline const QString kImagesFixedKey = QStringLiteral("Option2");
inline const QString kTextOnImagesKey = QStringLiteral("Option3");
inline const QString kExpertModeKey = QStringLiteral("ExpertMode");
constexpr bool kDefaultMouseSlow = false;
constexpr bool kDefaultImagesFixed = true;
constexpr bool kDefaultTextOnImages = true;
constexpr bool kDefaultExpertMode = false;

// Preset slot 0 to 4 (the Presets menu): "DefOfset<slot>", "DefScala<slot>";
// unsaved slots are automatic.
QString PresetOffsetKey(int slot);
QString PresetDivisorKey(int slot);
constexpr Presets::Stored kDefaultPreset = Presets::kAutomatic;

// The Workspace menu's panel side.
inline const QString kLeftSideWorkspaceKey = QStringLiteral("LeftSideWorkspace");
constexpr bool kDefaultLeftSideWorkspace = false;

// The side tab, on every tab click.
inline const QString kTabStripKey = QStringLiteral("TabStrip");
constexpr int kDefaultTabStrip = 3;

// The quick guide's "do not show again" box.
inline const QString kQuickGuideKey = QStringLiteral("QuickGuide");
constexpr bool kDefaultQuickGuide = false;

// The open-patient dialog's folder (also written at start-up for a
// command-line folder; default empty) and its "open all" box.
inline const QString kCurrentFolderKey = QStringLiteral("CurrentFolder");
inline const QString kOpenAllKey = QStringLiteral("OpenAll");
constexpr bool kDefaultOpenAll = true;

// ---- reading and writing --------------------------------------------------------

// The window's placement as saved: position and size in twips, and its
// state. A value below 0 was never saved and is not applied.
struct SavedPlacement {
    int Left = kNotSaved;
    int Top = kNotSaved;
    int Width = kNotSaved;
    int Height = kNotSaved;
    int State = kNotSaved;  // 2 maximised; any other value of 0 or more: normal
};
SavedPlacement ReadPlacement();

// The options and presets read at load. ReadOptions fills every field;
// the defaults are the declarations above, not these zeros.
struct SavedOptions {
    int16_t MType{};
    bool MouseSlow{};
    bool ImagesFixed{};
    bool TextOnImages{};
    bool ExpertMode{};
    std::array<bool, ViewOptions::kCount> ViewOptions{};  // by option number
    std::array<int16_t, Presets::kSlots> DefOfset{};
    std::array<int16_t, Presets::kSlots> DefScala{};
    bool LeftSideWorkspace{};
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

// A switched view option's flag; a preset slot's offset and divisor.
void SaveViewOption(int option, bool value);
void SavePreset(int slot, Presets::Stored stored);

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
