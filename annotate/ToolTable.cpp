/*
 * Finds tool rows in kTools by any of their numbers, returning the first match's address or
 * nullptr.
 */
#include "annotate/ToolTable.h"

namespace ToolTable {

namespace {

// The row whose column (a member pointer) holds number; kNone finds none.
const Tool* Find(int Tool::*column, int number) {
    // Without this, asking for kNone would match the first row lacking that number, such as the
    // Text row for ToolsMenuEntry.
    if (number == kNone) return nullptr;
    for (const Tool& tool : kTools) {
        if (tool.*column == number) return &tool;
    }
    return nullptr;
}

}  // namespace

const Tool* ByMType(int mType) {
    for (const Tool& tool : kTools) {
        if (tool.MType == mType) return &tool;
    }
    return nullptr;
}

const Tool* ByCommand(int command) { return Find(&Tool::Command, command); }
const Tool* ByToolbar2Button(int button) { return Find(&Tool::Toolbar2Button, button); }
const Tool* ByToolsMenuEntry(int entry) { return Find(&Tool::ToolsMenuEntry, entry); }
const Tool* ByPresetToolbarButton(int button) { return Find(&Tool::PresetToolbarButton, button); }

}  // namespace ToolTable
