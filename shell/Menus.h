// The main window's menu bar: five menus (File, View with its Workspace and
// Presets submenus, Tools, Favorites, Help) built from one table. Every
// entry is a QAction named after its menu and index ("mnuView_0"); the
// menus are named "mnuFile", "mnuView", "mnuWorkspace", "mnuPreset",
// "mnuTools", "mnuFav" and "mnuHelp", and their titles in the bar
// "mnuGlavni_0" to "mnuGlavni_4". Each menu has one handler that acts on the
// clicked entry's index; DoText keeps the captions of the toggle entries in
// step with the options.
#pragma once

#include <QList>
#include <QString>

class MForm;
class QAction;
class QMenu;

namespace Menus {

// One row of the menu table.
struct MenuEntry {
    const char* Menu;      // the menu the entry belongs to
    int Index;             // its index in that menu
    const char* Caption;   // the designer caption; "-" is a separator line
    int TextKey;           // the caption's text key "x<TextKey>"; 0: none
    const char* Shortcut;  // portable key text ("Ctrl+O", "F1"); empty: none
    const char* Submenu;   // the menu this entry opens; nullptr: none
    bool HiddenAtStart;
    // What the entry does; nullptr: nothing of its own. The entries of the
    // view options (shell/ViewOptions) switch their option and show its
    // check mark; the drawing tools' entries (annotate/ToolTable) choose
    // their tool.
    void (*Command)(MForm& form);
};

// The table, menu by menu, each in index order. The menu titles are the
// entries of "mnuGlavni".
const QList<MenuEntry>& Entries();

// Builds the menu bar and the hidden toggle labels labTxt of form; once,
// while the main window is constructed.
void Build(MForm& form);

// The entry of a menu, or nullptr.
QAction* Entry(const MForm& form, const QString& menu, int index);
// A menu by name ("mnuTools"), or nullptr.
QMenu* Menu(const MForm& form, const QString& name);

// The menus' handlers; each runs the entry with that index of its menu.
void mnuFile_Click(MForm& form, int index);       // the notes are saved first
void mnuView_Click(MForm& form, int index);
void mnuWorkspace_Click(MForm& form, int index);  // DoText after the entries that switch
void mnuPreset_Click(MForm& form, int index);
void mnuTools_Click(MForm& form, int index);      // DoText after every entry
void mnuFav_Click(MForm& form, int index);        // notes saved, focus to the active window first
void mnuHelp_Click(MForm& form, int index);

// Runs the handler of the entry's menu with the entry's index.
void Click(MForm& form, const QString& menu, int index);

// The captions of the toggle entries and the tooltips of Toolbar2's first
// four buttons name the current state of their options.
void DoText(MForm& form);

// The check mark of a view option on its menu entry (shell/ViewOptions);
// an option whose entry has none is left alone.
void ShowOptionCheck(MForm& form, int option, bool checked);

// Shows the Language entry and its separator when the program folder has
// language packs; nothing hides them again.
void LangMakeMenu(MForm& form);

}  // namespace Menus
