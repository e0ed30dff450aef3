// The four toolbars of the workspace panel, built from one table: Toolbar1
// and Toolbar3 (navigation, in two orders), Toolbar2 (the tool strip) and
// Toolbar4 (text tool, the five presets, freehand; its right-button popup
// saves a preset). Button b of ToolbarN is the QAction named "ToolbarN_b"
// (1-based, separators included), so a toolbar's actions() in order are
// its buttons. Each toolbar has one handler that acts on the button's index.
#pragma once

#include <QList>
#include <QString>

class MForm;
class QAction;
class QToolBar;

namespace Toolbars {

// One row of the button table.
struct ToolbarButton {
    const char* Toolbar;  // "Toolbar1" to "Toolbar4"
    int Button;           // 1-based
    const char* Picture;  // ToolbarPicture name; nullptr: a separator
    int TextKey;          // the tooltip's text key "x<TextKey>"; 0: none
    const char* ToolTip;  // designer tooltip; empty: none
};

const QList<ToolbarButton>& Buttons();

// Fills the four toolbars of form; once, while the main window is constructed.
void Build(MForm& form);

// Button (1-based) of a toolbar, or nullptr.
QAction* Button(const QToolBar& toolbar, int button);

// Gives a button the tooltip text, shown as it stands (never as markup); an
// empty text gives the button no tooltip at all. Separators are left alone.
void SetButtonTip(QAction& button, const QString& text);

void Toolbar1_ButtonClick(MForm& form, int button);
void Toolbar2_ButtonClick(MForm& form, int button);
void Toolbar3_ButtonClick(MForm& form, int button);
void Toolbar4_ButtonClick(MForm& form, int button);

// A mouse button released over Toolbar4 at (x, y) in its own pixels: the
// right button over preset button b (2 to 6) of a window with an image
// offers the one Presets entry that saves the slot button b applies.
void Toolbar4_MouseUp(MForm& form, int button, int shift, double x, double y);

// Shows picture (1-based, of image list 2) on Toolbar2's button (1-based).
void SetToolbar2Picture(MForm& form, int button, int picture);

}  // namespace Toolbars
