/*
 * Builds the menu bar from one table of entries and routes each entry's click to its command.
 * kFixedEntries lists each menu's rows by menu name and index, MakeEntries inserts the drawing
 * tools after the last Tools row, and Build walks that table from the bar titles down through
 * submenus, naming each action menu_index so Entry can find it again with findChild. A click runs
 * Click, then the menu's handler, then RunEntry, which prefers a view option over the table's
 * command. The Workspace and Tools handlers then call DoText, which reads the hidden labTxt labels
 * Build creates to name each option's state.
 */
#include "shell/Menus.h"

#include "annotate/NotesPanel.h"
#include "annotate/ToolTable.h"
#include "shell/MForm.h"
#include "shell/MenuCommands.h"
#include "shell/MenuDecisions.h"
#include "shell/MenuServices.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "shell/Toolbars.h"
#include "shell/ViewOptions.h"
#include "texts/LanguageChoice.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace Menus {

namespace {


void SavePresetOfEntry(MForm& form, int index) {
    // Saves only when the active window holds an image; menu index 0 saves slot 4 and index 4
    // saves slot 0.
    if (MenuCommands::ActiveWindowHasImage()) form.SavePreset(MenuDecisions::PresetSlotOfMenuEntry(index));
}

// Each row is menu name, index within that menu, designer caption, text key (0 for none),
// shortcut, submenu name or null, hidden at start, command or null. The caption "-" makes a
// separator; a null command leaves the click to a view option or to nothing.
const QList<MenuEntry> kFixedEntries = {
    // The menu titles in the bar.
    {"mnuGlavni", 0, "&File", 40, "", "mnuFile", false, nullptr},
    {"mnuGlavni", 1, "&View", 45, "", "mnuView", false, nullptr},
    {"mnuGlavni", 2, "&Tools", 61, "", "mnuTools", false, nullptr},
    {"mnuGlavni", 3, "F&avorites", 76, "", "mnuFav", false, nullptr},
    {"mnuGlavni", 4, "&Help", 79, "", "mnuHelp", false, nullptr},

    {"mnuFile", 0, "Load Patient", 41, "Ctrl+O", nullptr, false, [](MForm& f) { f.cmdNovi_Click(0); }},
    {"mnuFile", 1, "-", 0, "", nullptr, false, nullptr},
    {"mnuFile", 2, "Save Image as BMP", 42, "", nullptr, false, MenuCommands::SaveImageAsBmp},
    {"mnuFile", 3, "-", 0, "", nullptr, false, nullptr},
    {"mnuFile", 4, "Print Setup", 43, "", nullptr, false, MenuCommands::PrintSetupEntry},
    {"mnuFile", 5, "-", 0, "", nullptr, false, nullptr},
    {"mnuFile", 6, "E&xit", 44, "", nullptr, false, [](MForm& f) { f.close(); }},

    // Entries that switch a view option run through shell/ViewOptions.
    {"mnuView", 0, "Show Saved Measurements", 46, "Ctrl+A", nullptr, false, nullptr},
    {"mnuView", 1, "Soft Image", 47, "", nullptr, false, nullptr},
    {"mnuView", 2, "Active Track Slice", 48, "Ctrl+T", nullptr, false, nullptr},
    {"mnuView", 3, "-", 0, "", nullptr, false, nullptr},
    {"mnuView", 4, "Workspace", 49, "", "mnuWorkspace", false, nullptr},
    {"mnuView", 5, "-", 0, "", nullptr, false, nullptr},
    {"mnuView", 6, " Brightness and Contrast Presets", 54, "", "mnuPreset", false, nullptr},

    {"mnuWorkspace", 0, "Workspace Light", 50, "", nullptr, false, nullptr},
    {"mnuWorkspace", 1, "Workspace Position Left", 51, "", nullptr, false, MenuCommands::ToggleWorkspaceSide},
    {"mnuWorkspace", 2, "-", 0, "", nullptr, true, nullptr},
    {"mnuWorkspace", 3, "Language", 52, "", nullptr, true,
     [](MForm& f) { StartupDialogs::ShowLanguageChooser(&f); }},
    {"mnuWorkspace", 4, "-", 0, "", nullptr, false, nullptr},
    {"mnuWorkspace", 5, "Show Tool Tips", 53, "", nullptr, false, nullptr},

    {"mnuPreset", 0, "Save Brightness and Contrast to Preset 1", 55, "", nullptr, false,
     [](MForm& f) { SavePresetOfEntry(f, 0); }},
    {"mnuPreset", 1, "Save Brightness and Contrast to Preset 2", 56, "", nullptr, false,
     [](MForm& f) { SavePresetOfEntry(f, 1); }},
    {"mnuPreset", 2, "Save Brightness and Contrast to Preset 3", 57, "", nullptr, false,
     [](MForm& f) { SavePresetOfEntry(f, 2); }},
    {"mnuPreset", 3, "Save Brightness and Contrast to Preset 4", 58, "", nullptr, false,
     [](MForm& f) { SavePresetOfEntry(f, 3); }},
    {"mnuPreset", 4, "Save Brightness and Contrast to Preset 5", 59, "", nullptr, false,
     [](MForm& f) { SavePresetOfEntry(f, 4); }},
    {"mnuPreset", 5, "Reset All Presets", 60, "", nullptr, false,
     [](MForm& f) {
         // Resets only when the active window holds an image, the same check the save entries
         // make.
         if (MenuCommands::ActiveWindowHasImage()) f.ResetPresets();
     }},

    {"mnuTools", 0, "Enlarge Image", 62, "F1", nullptr, false, [](MForm& f) { f.ToggleLayout(); }},
    {"mnuTools", 1, "Images Fixed/Serial", 63, "F2", nullptr, false, [](MForm& f) { f.ToggleFixedWindow(); }},
    {"mnuTools", 2, "Mouse Speed Slow/Fast", 64, "F3", nullptr, false, [](MForm& f) { f.ToggleMouseSpeed(); }},
    {"mnuTools", 3, "Text on Images (On/Off)", 65, "F4", nullptr, false,
     [](MForm& f) { f.ToggleTextOverlay(); }},
    {"mnuTools", 4, "-", 0, "", nullptr, false, nullptr},
    {"mnuTools", 5, "Reload Image", 66, "F5", nullptr, false, [](MForm& f) { f.DoCommand(6); }},
    {"mnuTools", 6, "Clear Window", 67, "", nullptr, false, [](MForm& f) { f.DoCommand(4); }},
    {"mnuTools", 7, "Clear All Windows", 68, "", nullptr, false, [](MForm& f) { f.DoCommand(5); }},
    {"mnuTools", 8, "-", 0, "", nullptr, false, nullptr},
    {"mnuTools", 9, "Send Image to Print Form", 69, "Ctrl+W", nullptr, false,
     [](MForm& f) { f.PrintPanelGetImage(); }},
    {"mnuTools", 10, "Save Measurement", 70, "Ctrl+S", nullptr, false, [](MForm& f) { f.SaveMeasurement(); }},
    {"mnuTools", 11, "-", 0, "", nullptr, false, nullptr},
    {"mnuTools", 12, "Undo Line", 71, "Ctrl+Z", nullptr, false, [](MForm& f) { f.DoCommand(0); }},
    {"mnuTools", 13, "Clear All Lines", 72, "", nullptr, false, [](MForm& f) { f.DoCommand(1); }},
    {"mnuTools", 14, "-", 0, "", nullptr, false, nullptr},
    // The drawing tools' entries follow, from annotate/ToolTable.

    // Entries from index 3 on are the favourites, added by MakeFavMenu.
    {"mnuFav", 0, "Add to Favorites", 77, "", nullptr, false, MenuCommands::AddToFavorites},
    {"mnuFav", 1, "Delete Favorites", 78, "", nullptr, false, MenuCommands::DeleteFavorites},
    {"mnuFav", 2, "-", 0, "", nullptr, false, nullptr},

    // The Help menu has no entry 4.
    {"mnuHelp", 0, "Help", 80, "", nullptr, false, MenuCommands::ShowHelp},
    {"mnuHelp", 1, "Quick Guide", 81, "", nullptr, false,
     [](MForm& f) { MenuServices::Current().ShowQuickGuide(f); }},
    {"mnuHelp", 2, "-", 0, "", nullptr, false, nullptr},
    {"mnuHelp", 3, "Vantorel Online", 82, "", nullptr, false, [](MForm&) { MenuCommands::OpenWebPage(); }},
    {"mnuHelp", 5, "-", 0, "", nullptr, false, nullptr},
    {"mnuHelp", 6, "About", 84, "", nullptr, false,
     [](MForm& f) { MenuServices::Current().ShowAbout(f); }},
};

// The menu table: the fixed entries with the drawing tools' entries of the
// Tools menu after its last fixed one, in their index order.
QList<MenuEntry> MakeEntries() {
    QList<MenuEntry> entries;
    for (qsizetype k = 0; k < kFixedEntries.size(); ++k) {
        entries.append(kFixedEntries[k]);
        // lastOfTools holds for the Tools row whose next row belongs to another menu or that ends
        // the table; here that is the separator at index 14, so the tool rows start at 15.
        const bool lastOfTools = QLatin1String(kFixedEntries[k].Menu) == QLatin1String("mnuTools") &&
                                 (k + 1 == kFixedEntries.size() ||
                                  QLatin1String(kFixedEntries[k + 1].Menu) != QLatin1String("mnuTools"));
        if (!lastOfTools) continue;
        // Indices are tried without gaps: the first index for which ToolTable has no tool ends the
        // list, so any tool after a gap is never added.
        for (int index = kFixedEntries[k].Index + 1;; ++index) {
            const ToolTable::Tool* tool = ToolTable::ByToolsMenuEntry(index);
            if (!tool) break;
            // Tool rows carry no command; mnuTools_Click recognises them through ToolTable before
            // RunEntry is reached.
            entries.append({"mnuTools", index, tool->Name, tool->MenuTextKey, "", nullptr, false, nullptr});
        }
    }
    return entries;
}

// Built once at static initialisation from kFixedEntries, which is defined above it in this file
// and so is already filled.
const QList<MenuEntry> kEntries = MakeEntries();

// The toggle labels' designer texts, labTxt(0) to labTxt(12).
const std::array<const char*, MenuDecisions::kToggleLabels> kToggleLabelTexts = {
    "Workspace Position Right", "Workspace Position Left", "Workspace Light", "Workspace Black",
    "Images Serial",            "Images Fixed",            "EnlargeImage",    "Reduce Image",
    "Mouse Speed Fast",         "Mouse Speed Slow",        "Text on Images Off", "Text on Images On",
    "Language Pack",
};

// For example ("mnuTools", 3) gives "mnuTools_3"; AddEntry, BuildMenu, Build and Entry all depend
// on this one form.
QString EntryName(const QString& menu, int index) { return menu + QLatin1Char('_') + QString::number(index); }

const MenuEntry* FindEntry(const QString& menu, int index) {
    for (const MenuEntry& entry : kEntries) {
        // Returns the first row with that menu and index, or null when there is none, as for
        // mnuHelp 4.
        if (entry.Index == index && menu == QLatin1String(entry.Menu)) return &entry;
    }
    return nullptr;
}

// Runs the table's command of the entry, when it has one, or switches the
// view option the entry belongs to.
void RunEntry(MForm& form, const char* menu, int index) {
    const int option = ViewOptions::OfMenuEntry(QLatin1String(menu), index);
    // A view option wins: an entry that maps to one is toggled, and its table command, if any, is
    // not run.
    if (option >= 0) {
        form.ToggleOption(option, false);
        return;
    }
    const MenuEntry* entry = FindEntry(QLatin1String(menu), index);
    // No row, or a row without a command, makes the click do nothing.
    if (entry && entry->Command) entry->Command(form);
}

// The entry shows its view option's flag with a check mark.
bool HasCheckMark(const QString& menu, int index) {
    const int option = ViewOptions::OfMenuEntry(menu, index);
    return option >= 0 && ViewOptions::kOptions[option].CheckMark;
}

// The handler of each menu, by menu name.
void (*HandlerOf(const QString& menu))(MForm&, int) {
    // Built on the first call. mnuGlavni has no handler, since its rows only open menus; an
    // unknown name yields null and Click then does nothing.
    static const QList<std::pair<QString, void (*)(MForm&, int)>> handlers = {
        {QStringLiteral("mnuFile"), mnuFile_Click},   {QStringLiteral("mnuView"), mnuView_Click},
        {QStringLiteral("mnuWorkspace"), mnuWorkspace_Click}, {QStringLiteral("mnuPreset"), mnuPreset_Click},
        {QStringLiteral("mnuTools"), mnuTools_Click}, {QStringLiteral("mnuFav"), mnuFav_Click},
        {QStringLiteral("mnuHelp"), mnuHelp_Click},
    };
    for (const auto& [name, handler] : handlers) {
        if (name == menu) return handler;
    }
    return nullptr;
}

QAction* AddEntry(MForm& form, QMenu& menu, const MenuEntry& entry) {
    const QString menuName = QLatin1String(entry.Menu);
    QAction* action = nullptr;
    // The caption "-" is the only separator marker; a separator gets no text, shortcut, check mark
    // or click connection, but is still named and may start hidden.
    if (QLatin1String(entry.Caption) == QLatin1String("-")) {
        action = menu.addSeparator();
    } else {
        action = menu.addAction(QString::fromLatin1(entry.Caption));
        // An empty shortcut string (first character zero) sets none, as for every tool row.
        if (*entry.Shortcut) {
            // F1 to F5 show here but run through the key preview (shell/Keyboard).
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.Shortcut), QKeySequence::PortableText));
            // One stroke, one command: holding a key down does not repeat it.
            action->setAutoRepeat(false);
        }
        // Checkable only for an entry whose view option has CheckMark set; ShowOptionCheck sets
        // the mark itself later.
        action->setCheckable(HasCheckMark(menuName, entry.Index));
        const int index = entry.Index;
        // menuName and index are captured by value so the lambda outlives this call; form is the
        // connection's context, so the connection ends when form is destroyed.
        QObject::connect(action, &QAction::triggered, &form, [&form, menuName, index] { Click(form, menuName, index); });
    }
    action->setObjectName(EntryName(menuName, entry.Index));
    // The rows marked hidden at start, Workspace 2 and 3, stay hidden until LangMakeMenu finds a
    // language pack.
    action->setVisible(!entry.HiddenAtStart);
    return action;
}

// Builds the menu named name and, inside it, its submenus.
QMenu* BuildMenu(MForm& form, const QString& name, const QString& title, QWidget* parent) {
    // Each menu is owned by its parent, the bar or the enclosing menu, so nothing here deletes it.
    auto* menu = new QMenu(title, parent);
    menu->setObjectName(name);
    for (const MenuEntry& entry : kEntries) {
        if (name != QLatin1String(entry.Menu)) continue;
        if (entry.Submenu) {
            // Recursion on the submenu name, as View opens Workspace and Presets; the opener
            // action is named after its own row, such as mnuView_4, while the submenu carries the
            // submenu's name.
            QMenu* sub = BuildMenu(form, QLatin1String(entry.Submenu), QString::fromLatin1(entry.Caption), menu);
            QAction* opener = menu->addMenu(sub);
            opener->setObjectName(EntryName(name, entry.Index));
        } else {
            AddEntry(form, *menu, entry);
        }
    }
    return menu;
}

void SetEntryText(const MForm& form, const char* menu, int index, const QString& text) {
    // A missing entry is passed over without a word.
    if (QAction* action = Entry(form, QLatin1String(menu), index)) action->setText(text);
}

}  // namespace

const QList<MenuEntry>& Entries() { return kEntries; }

void Build(MForm& form) {
    QMenuBar* bar = form.menuBar();
    // Only mnuGlavni rows make bar menus, in table order; each row's Submenu field names the menu
    // to build, so row 0 builds mnuFile with the title "&File".
    for (const MenuEntry& title : kEntries) {
        if (QLatin1String(title.Menu) != QLatin1String("mnuGlavni")) continue;
        QMenu* menu = BuildMenu(form, QLatin1String(title.Submenu), QString::fromLatin1(title.Caption), bar);
        bar->addMenu(menu)->setObjectName(EntryName(QStringLiteral("mnuGlavni"), title.Index));
    }
    // Looked up by name, which works only once the bar's menus exist above.
    form.mnuFav = Menu(form, QStringLiteral("mnuFav"));

    for (int k = 0; k < MenuDecisions::kToggleLabels; ++k) {
        // Plain-text, hidden holders of the state captions: LangChangeText overwrites them from
        // the texts and DoText reads them back. form.labTxt needs room for kToggleLabels pointers.
        auto* label = new QLabel(QString::fromLatin1(kToggleLabelTexts[k]), form.FormArea);
        label->setObjectName(QStringLiteral("labTxt_%1").arg(k));
        label->setTextFormat(Qt::PlainText);
        label->hide();
        form.labTxt[k] = label;
    }
}

QAction* Entry(const MForm& form, const QString& menu, int index) {
    // The search covers every descendant of form and gives null before Build or for an index with
    // no entry.
    return form.findChild<QAction*>(EntryName(menu, index));
}

QMenu* Menu(const MForm& form, const QString& name) { return form.findChild<QMenu*>(name); }

void mnuFile_Click(MForm& form, int index) {
    // Notes are saved before any File command, such as loading a patient or exiting.
    form.ctlNotes1->SaveNotes();
    RunEntry(form, "mnuFile", index);
}

void mnuView_Click(MForm& form, int index) { RunEntry(form, "mnuView", index); }

void mnuWorkspace_Click(MForm& form, int index) {
    RunEntry(form, "mnuWorkspace", index);
    // After the language chooser too: new texts name no state until then.
    // After Show Tool Tips too: it gives Toolbar2's first buttons their
    // saved tooltips, which name no state.
    DoText(form);
}

void mnuPreset_Click(MForm& form, int index) { RunEntry(form, "mnuPreset", index); }

void mnuTools_Click(MForm& form, int index) {
    // Tool entries are matched by ToolTable first, so their indices never reach RunEntry.
    if (const ToolTable::Tool* tool = ToolTable::ByToolsMenuEntry(index)) {
        MenuCommands::ChooseDrawingTool(form, tool->Command);
    } else {
        RunEntry(form, "mnuTools", index);
    }
    // Runs after every Tools click, since Tools entries 0 to 3 switch states whose names it shows.
    DoText(form);
}

void mnuFav_Click(MForm& form, int index) {
    form.ctlNotes1->SaveNotes();
    FocusActiveImageWindow(form);
    // Indices 0 to 2 are the fixed Add, Delete and separator rows; from 3 on, an entry is a
    // favourite whose file name sits in the action's data.
    if (index < 3) {
        RunEntry(form, "mnuFav", index);
        return;
    }
    if (QAction* entry = Entry(form, QStringLiteral("mnuFav"), index)) {
        form.LoadFavorites(entry->data().toString());  // the file the entry was listed from
    }
}

void mnuHelp_Click(MForm& form, int index) { RunEntry(form, "mnuHelp", index); }

void Click(MForm& form, const QString& menu, int index) {
    if (auto handler = HandlerOf(menu)) handler(form, index);
}

void DoText(MForm& form) {
    std::array<QString, MenuDecisions::kToggleLabels> labels;
    for (int k = 0; k < MenuDecisions::kToggleLabels; ++k) {
        // A missing label leaves its caption empty, so a state that picks it shows an empty text.
        if (form.labTxt[k]) labels[k] = form.labTxt[k]->text();
    }
    MenuDecisions::ToggleStates states;
    states.LeftSideWorkspace = LeftSideWorkspace;
    states.WinBlack = WinBlack;
    states.ImagesFixed = ImagesFixed;
    states.WindowCount = WindowCount;
    states.MouseSlow = MouseSlow;
    states.TextOnImages = TextOnImages;
    const MenuDecisions::ToggleTexts texts = MenuDecisions::DoTextTexts(states, labels);

    // Only Workspace entries 0 and 1 and Tools entries 0 to 3 name a state, so only these six
    // captions are rewritten.
    SetEntryText(form, "mnuWorkspace", 1, texts.WorkspacePosition);
    SetEntryText(form, "mnuWorkspace", 0, texts.WorkspaceColour);
    SetEntryText(form, "mnuTools", 1, texts.Paging);
    SetEntryText(form, "mnuTools", 0, texts.Layout);
    SetEntryText(form, "mnuTools", 2, texts.MouseSpeed);
    SetEntryText(form, "mnuTools", 3, texts.TextOverlay);
    // Set whether or not tooltips are shown; the toolbars' tooltip filter
    // keeps them hidden while Show Tool Tips is off. The saved tooltips
    // follow, so that switching the option on brings these back.
    const QString tips[4] = {texts.Layout, texts.Paging, texts.MouseSpeed, texts.TextOverlay};
    // Toolbar2 buttons 1 to 4 take tips[0] to tips[3]. Toolbar2Tips is indexed by button number
    // and slot 0 is not written here; a list with button + 1 or fewer slots leaves that button's
    // saved tip as it was.
    for (int button = 1; button <= 4; ++button) {
        QAction* action = Toolbars::Button(*form.Toolbar2, button);
        if (action) Toolbars::SetButtonTip(*action, tips[button - 1]);
        if (button < Toolbar2Tips.size()) Toolbar2Tips[button] = tips[button - 1];
    }
}

void ShowOptionCheck(MForm& form, int option, bool checked) {
    // Options out of range, or without a check mark, are ignored.
    if (option < 0 || option >= ViewOptions::kCount) return;
    const ViewOptions::ViewOption& row = ViewOptions::kOptions[option];
    if (!row.CheckMark) return;
    // The entry is found from the menu and entry that the option's row names.
    if (QAction* action = Entry(form, QLatin1String(row.Menu), row.Entry)) action->setChecked(checked);
}

void LangMakeMenu(MForm& form) {
    const QString folder = LanguageFolder(MenuServices::ProgramFolder());
    // Only whether at least one pack is listed matters; with none, the Language separator and
    // entry stay hidden as Build left them.
    if (ListLanguagePacks(folder).isEmpty()) return;
    // Workspace indices 2 and 3 are the separator and Language rows marked hidden at start.
    for (int index : {2, 3}) {
        if (QAction* action = Entry(form, QStringLiteral("mnuWorkspace"), index)) action->setVisible(true);
    }
}

}  // namespace Menus

// ---- the main window's procedures kept here ---------------------------------

void MForm::LangMakeMenu() { Menus::LangMakeMenu(*this); }

void MForm::mnuFav_Click(int index) { Menus::mnuFav_Click(*this, index); }

void MForm::ShowOptionCheck(int option, bool checked) { Menus::ShowOptionCheck(*this, option, checked); }
