// The five view options, one row each: the flag, the stored setting (key
// and default) and the menu entry that switches it. Start-up reads every
// row (shell/StartupSettings) and brings each into effect (Form_Load),
// ToggleOption flips and saves a row's flag, and the menus run and check
// the entries from here; what switching an option does besides is
// ToggleOption's (shell/Commands).
//
// A new view option is one row here, its flag (shell/ShellState), its menu
// entry's caption (shell/Menus) and what switching it does.
#pragma once

#include "shell/ShellState.h"

#include <QString>

#include <array>

namespace ViewOptions {

// The options by number, as ToggleOption takes them.
enum Option : int { kShowRelated, kSoftImages, kTrackSlices, kShowTips, kWinBlack, kCount };

struct ViewOption {
    bool* Flag;
    const char* Key;  // its setting (section "Settings", "True"/"False")
    bool Default;     // what a missing or unreadable setting gives
    const char* Menu;  // the entry that switches it: its menu and index
    int Entry;
    bool CheckMark;  // the entry shows the flag with a check mark; otherwise its caption names the state (DoText)
};

inline constexpr std::array<ViewOption, kCount> kOptions{{
    {&ShowRelated, "ShowRelated", true, "mnuView", 0, true},
    {&SoftImages, "SoftImages", true, "mnuView", 1, true},
    {&TrackSlices, "TrackSlices", true, "mnuView", 2, true},
    {&ShowTips, "ShowTips", true, "mnuWorkspace", 5, true},
    {&WinBlack, "WinBlack", true, "mnuWorkspace", 0, false},
}};

inline QString KeyOf(const ViewOption& option) { return QString::fromLatin1(option.Key); }

// The option that entry index of menu switches, or -1.
int OfMenuEntry(const QString& menu, int index);

}  // namespace ViewOptions
