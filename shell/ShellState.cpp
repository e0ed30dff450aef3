/*
 * Defines the shell's global options, paths, brightness presets, display factors and saved-window
 * fields with their start values. ResetShellState puts each of them back to those same values. The
 * two must be kept in step: a field added here needs its reset line, and start values such as 15
 * twips per pixel, font size 8 and SlikaSize 256 appear in both places.
 */
#include "shell/ShellState.h"

bool ShowRelated = false;
bool SoftImages = false;
bool TrackSlices = false;
bool ShowTips = false;
bool WinBlack = false;
bool LeftSideWorkspace = false;
bool TextOnImages = false;
bool MouseSlow = false;
bool ImagesFixed = false;
bool ExpertMode = false;

std::array<int16_t, 6> DefOfset{};
std::array<int16_t, 6> DefScala{};

bool NotesFocused = false;
bool AutoOpen = false;
bool ReadoutOpen = false;
bool PrinterExists = false;

QString TempFolder;
QString FavoritesFolder;
QString NewLine;

float TwipsPerPixelX = 15.0f;
int32_t TwipsPerPixelY = 15;
int16_t BaseFontSize = 8;

QStringList Toolbar1Tips;
QStringList Toolbar2Tips;

int32_t SlikaSize = 256;
WindowRec SavedWinRec;
int16_t SavedWinIndex = 0;
QString TypedKeys;

void ResetShellState() {
    ShowRelated = SoftImages = TrackSlices = ShowTips = WinBlack = false;
    LeftSideWorkspace = TextOnImages = MouseSlow = ImagesFixed = ExpertMode = false;
    DefOfset.fill(0);
    DefScala.fill(0);
    // ReadoutOpen is also cleared by frmReadout itself when that window closes.
    NotesFocused = AutoOpen = ReadoutOpen = PrinterExists = false;
    TempFolder.clear();
    FavoritesFolder.clear();
    NewLine.clear();
    TwipsPerPixelX = 15.0f;
    TwipsPerPixelY = 15;
    BaseFontSize = 8;
    Toolbar1Tips.clear();
    Toolbar2Tips.clear();
    SlikaSize = 256;
    // The saved record becomes a default-constructed WindowRec.
    SavedWinRec = WindowRec{};
    SavedWinIndex = 0;
    TypedKeys.clear();
}
