/*
 * Reads and writes the main window's start-up and closing settings through SettingsStore, each
 * under the key and default declared in the header. ReadPlacement and ReadOptions gather the saved
 * values at load. The Save functions write them back at closing or when an option changes.
 * ApplySavedPlacement turns saved twips into a pixel rectangle field by field, and ClampToScreens
 * moves and shrinks a rectangle so it lies on one screen.
 */
#include "shell/StartupSettings.h"

#include "annotate/ToolTable.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "texts/LanguageChoice.h"

#include <algorithm>
#include <charconv>

namespace StartupSettings {

namespace {

// Every 16-bit setting, such as MType and the preset values, is read through here, narrowed by
// Numbers::SaturateToInt16 rather than by a plain cast.
int16_t ReadInt16(const QString& key, int16_t defaultValue) {
    return Numbers::SaturateToInt16(SettingsStore::GetInt(key, defaultValue));
}

// A single-precision number as the shortest decimal text that reads back
// as the same number, with "." whatever the locale.
QString SingleText(float value) {
    // std::to_chars with no format gives the shortest text that reads back exactly and ignores the
    // locale, so 1234.5f becomes "1234.5"; any float's shortest form fits well within 32 chars.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

// A factor of zero or below falls back to 15 twips per pixel instead of dividing by it: 1500 twips
// then give 100 pixels.
int ToPixels(int twips, double twipsPerPixel) {
    return Numbers::RoundToInt32(twips / (twipsPerPixel > 0 ? twipsPerPixel : 15.0));
}

}  // namespace

// A missing key gives kNotSaved (-1), which ApplySavedPlacement and HasSavedPlacement read as
// never saved.
SavedPlacement ReadPlacement() {
    SavedPlacement saved;
    saved.Left = SettingsStore::GetInt(kMainLeftKey, kNotSaved);
    saved.Top = SettingsStore::GetInt(kMainTopKey, kNotSaved);
    saved.Width = SettingsStore::GetInt(kMainWidthKey, kNotSaved);
    saved.Height = SettingsStore::GetInt(kMainHeightKey, kNotSaved);
    saved.State = SettingsStore::GetInt(kMainStateKey, kNotSaved);
    return saved;
}

// Slot 3 gives "DefOfset3" and "DefScala3"; ReadOptions and SavePreset both build their keys here,
// so reading and writing use the same names.
QString PresetOffsetKey(int slot) { return QStringLiteral("DefOfset%1").arg(slot); }
QString PresetDivisorKey(int slot) { return QStringLiteral("DefScala%1").arg(slot); }

SavedOptions ReadOptions() {
    using SettingsStore::GetBool;
    SavedOptions o;
    o.MType = ReadInt16(ToolTable::kMTypeKey, ToolTable::kDefaultMType);
    o.MouseSlow = GetBool(kMouseSlowKey, kDefaultMouseSlow);
    o.ImagesFixed = GetBool(kImagesFixedKey, kDefaultImagesFixed);
    o.TextOnImages = GetBool(kTextOnImagesKey, kDefaultTextOnImages);
    o.ExpertMode = GetBool(kExpertModeKey, kDefaultExpertMode);
    // The array is indexed by option number, the same index SaveViewOption takes; each option
    // falls back to its own row's default.
    for (int option = 0; option < ViewOptions::kCount; ++option) {
        const ViewOptions::ViewOption& row = ViewOptions::kOptions[option];
        o.ViewOptions[option] = GetBool(ViewOptions::KeyOf(row), row.Default);
    }
    // A slot whose keys were never saved reads as kDefaultPreset, the automatic preset.
    for (int slot = 0; slot < Presets::kSlots; ++slot) {
        o.DefOfset[slot] = ReadInt16(PresetOffsetKey(slot), kDefaultPreset.DefOfset);
        o.DefScala[slot] = ReadInt16(PresetDivisorKey(slot), kDefaultPreset.DefScala);
    }
    o.LeftSideWorkspace = GetBool(kLeftSideWorkspaceKey, kDefaultLeftSideWorkspace);
    return o;
}

void SaveWindowState(int state) { SettingsStore::SaveInt(kMainStateKey, state); }

// Each value is written as decimal text through SingleText, with "." whatever the locale.
void SavePlacement(float leftTwips, float topTwips, float widthTwips, float heightTwips) {
    SettingsStore::SaveText(kMainLeftKey, SingleText(leftTwips));
    SettingsStore::SaveText(kMainTopKey, SingleText(topTwips));
    SettingsStore::SaveText(kMainWidthKey, SingleText(widthTwips));
    SettingsStore::SaveText(kMainHeightKey, SingleText(heightTwips));
}

void SaveClosingOptions(bool mouseSlow, bool imagesFixed, bool textOnImages, bool expertMode) {
    SettingsStore::SaveBool(kMouseSlowKey, mouseSlow);
    SettingsStore::SaveBool(kImagesFixedKey, imagesFixed);
    SettingsStore::SaveBool(kTextOnImagesKey, textOnImages);
    SettingsStore::SaveBool(kExpertModeKey, expertMode);
}

int ReadTabStrip() { return SettingsStore::GetInt(kTabStripKey, kDefaultTabStrip); }

void SaveTabStrip(int tab) { SettingsStore::SaveInt(kTabStripKey, tab); }

QString ReadLangFilePath() { return SettingsStore::GetText(kLangFilePathKey); }

bool ReadQuickGuide() { return SettingsStore::GetBool(kQuickGuideKey, kDefaultQuickGuide); }

void SaveLeftSideWorkspace(bool left) { SettingsStore::SaveBool(kLeftSideWorkspaceKey, left); }
void SaveQuickGuide(bool doNotShow) { SettingsStore::SaveBool(kQuickGuideKey, doNotShow); }

void SaveCurrentFolder(const QString& folder) { SettingsStore::SaveText(kCurrentFolderKey, folder); }

// An option number outside 0 to kCount - 1 is ignored, so kOptions is never indexed out of range.
void SaveViewOption(int option, bool value) {
    if (option < 0 || option >= ViewOptions::kCount) return;
    SettingsStore::SaveBool(ViewOptions::KeyOf(ViewOptions::kOptions[option]), value);
}

void SavePreset(int slot, Presets::Stored stored) {
    SettingsStore::SaveInt(PresetOffsetKey(slot), stored.DefOfset);
    SettingsStore::SaveInt(PresetDivisorKey(slot), stored.DefScala);
}

// Each saved field is applied on its own: with 15 twips per pixel, a saved Left of 1500 moves the
// left edge to 100, and unsaved fields keep start's values. moveLeft keeps the width and setWidth
// keeps the left edge, so the order of these steps does not change the result.
QRect ApplySavedPlacement(const QRect& start, const SavedPlacement& saved, double twipsPerPixelX,
                          double twipsPerPixelY) {
    QRect rect = start;
    if (saved.Left >= 0) rect.moveLeft(ToPixels(saved.Left, twipsPerPixelX));
    if (saved.Top >= 0) rect.moveTop(ToPixels(saved.Top, twipsPerPixelY));
    if (saved.Width >= 0) rect.setWidth(ToPixels(saved.Width, twipsPerPixelX));
    if (saved.Height >= 0) rect.setHeight(ToPixels(saved.Height, twipsPerPixelY));
    return rect;
}

// Only the four geometry fields count; a saved State alone does not.
bool HasSavedPlacement(const SavedPlacement& saved) {
    return saved.Left >= 0 || saved.Top >= 0 || saved.Width >= 0 || saved.Height >= 0;
}

// The overlap area is computed in 64 bits so that large rectangles cannot overflow int. A strictly
// larger area is needed to switch screens, so on a tie the earlier screen wins, and with no
// overlap the first screen stays.
QRect ClampToScreens(const QRect& window, const QList<QRect>& screens) {
    if (screens.isEmpty()) return window;
    QRect screen = screens.front();
    qint64 bestOverlap = 0;
    for (const QRect& candidate : screens) {
        const QRect overlap = candidate.intersected(window);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > bestOverlap) {
            bestOverlap = area;
            screen = candidate;
        }
    }
    QRect rect = window;
    // The size is clamped first, to between 1 pixel and the screen's size, so each position range
    // below has its low end at or under its high end. For example, a window 2000 wide at x 0 on a
    // screen 1920 wide becomes 1920 wide, and its left edge is pinned to 0.
    rect.setWidth(std::clamp(rect.width(), 1, std::max(1, screen.width())));
    rect.setHeight(std::clamp(rect.height(), 1, std::max(1, screen.height())));
    rect.moveLeft(std::clamp(rect.left(), screen.left(), screen.left() + screen.width() - rect.width()));
    rect.moveTop(std::clamp(rect.top(), screen.top(), screen.top() + screen.height() - rect.height()));
    return rect;
}

}  // namespace StartupSettings
