// The pictures of the toolbar buttons, drawn by the program itself at any
// size (plain shapes on a 32 x 32 grid, clear from 16 pixels up).
//
// Each picture has a name and a place in one of the two image lists the
// toolbars draw from (1-based):
//   ImageList1, the navigation toolbars: 1 "PrevImage", 2 "NextImage",
//     3 "PrevStudy", 4 "NextStudy", 5 "LoadPatient".
//   ImageList2, the tool strip and the preset toolbar: 1 "FourWindows",
//     2 "OneWindow", 3 "ImagesFixed", 4 "ImagesSerial", 5 "TextOnImages",
//     6 "MouseFast", 7 "MouseSlow", 8 "Reload", 9 "ClearWindow",
//     10 "ClearAllWindows", 11 "SendImageToPrintForm", 12 "SaveMeasurements",
//     13 "UndoLine", 14 "ClearAllLines", 15 "Line", 16 "Circle", 17 "Text",
//     18 "Freehand", 19 "Arrow", 20 to 24 "Preset1" to "Preset5".
// The state pictures show the state: the layout (1 four windows, 2 one), the
// paging mode (3 fixed, 4 serial) and the drag speed (6 fast, 7 slow).
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

// The picture of this name; a null icon for a name that has none.
QIcon ToolbarPicture(const QString& name);

// The picture at a 1-based index of image list 1 or 2; null outside them.
QIcon ImageListPicture(int imageList, int index);

// The name of that picture; empty outside the lists.
QString ImageListPictureName(int imageList, int index);

// Every picture name, image list 1 first, each list in index order.
QStringList ToolbarPictureNames();
