// The commands that live in the menus themselves rather than in the command
// dispatcher: saving the active image as a BMP file, printer setup, the help
// page, favourites, moving the workspace panel and choosing a drawing tool.
#pragma once

#include "platform/AtomicFile.h"

#include <QImage>
#include <QString>

class MForm;

namespace MenuCommands {

// The active image window holds an image: the commands that need one (BMP,
// favourites, presets, the preset popup) do nothing otherwise.
bool ActiveWindowHasImage();

// File entry 2. On a window with an image: the save dialog in the image's
// folder on the image's name with "bmp"; the window's picture with
// everything drawn on it is saved as a 24-bit BMP under the chosen name. A
// cancelled dialog saves nothing; an existing file is replaced only when the
// user agrees; image, measurement and favourites files are never written
// over; a write that fails is told, naming the file and the reason.
void SaveImageAsBmp(MForm& form);

// Writes image as a 24-bit BMP file at path, whole or not at all.
AtomicFile::Result WriteBmp24(const QImage& image, const QString& path);

// File entry 4: the printer setup on the shared printer, when there is a printer.
void PrintSetupEntry(MForm& form);

// Help entry 0: the help page of the chosen language in the desktop's
// viewer, or the message that says why not.
void ShowHelp(MForm& form);
// Help entry 3 and the about box's web button: the same page; nothing is
// said when it does not open.
void OpenWebPage();

// Favorites entries 0 and 1: the favourites dialog in add mode (only for a
// window with an image) or delete mode, then the menu is built anew.
void AddToFavorites(MForm& form);
void DeleteFavorites(MForm& form);

// Workspace entry 1: the workspace panel changes sides and the choice is saved.
void ToggleWorkspaceSide(MForm& form);

// A drawing tool chosen from a toolbar button or the Tools menu: an open
// text annotation is committed first, then the tool is set and shown.
void ChooseDrawingTool(MForm& form, int command);

}  // namespace MenuCommands
