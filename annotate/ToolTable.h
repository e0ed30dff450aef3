// The right-drag drawing tools, one row each: every number by which the
// rest of the program reaches a tool (its `MType`, its DoCommand code, its
// button on the tool strip Toolbar2 and on the preset toolbar Toolbar4, its
// Tools menu entry) and the texts and picture its button and entry show.
// The dispatcher, the toolbars, the menus, the tools panel and the mouse
// handlers look a tool up here instead of keeping these numbers themselves;
// what a tool draws lives in annotate/DrawingTools.
//
// A new tool is one row here plus its drawing code (and its picture and
// texts, which are named here).
#pragma once

#include "annotate/Shapes.h"

#include <QString>

#include <array>
#include <cstdint>

namespace ToolTable {

// A number space the tool has no place in.
constexpr int kNone = -1;

struct Tool {
    int16_t MType;            // the current-tool value; also the kind of shape it stores (ShapeKind)
    const char* Name;         // the designed caption and tooltip of its button and menu entry
    const char* Picture;      // the toolbar picture (shell/ToolbarPictures)
    int Command;              // its DoCommand code
    int Toolbar2Button;       // its tool-strip button, 1-based with separators
    int TipTextKey;           // the text key "x<n>" of that button's tooltip
    int ToolsMenuEntry;       // its index in the Tools menu, or kNone
    int MenuTextKey;          // the text key of that entry's caption; 0 without an entry
    int PresetToolbarButton;  // its button on the preset toolbar, or kNone
};

// In MType order: row k is the tool MType k.
inline constexpr std::array<Tool, 5> kTools{{
    {ShapeKind::Line, "Line", "Line", 7, 16, 14, 15, 73, kNone},
    {ShapeKind::Circle, "Circle", "Circle", 8, 17, 15, 16, 74, kNone},
    {ShapeKind::Text, "Text", "Text", 15, 18, 16, kNone, 0, 1},
    {ShapeKind::Freehand, "Freehand", "Freehand", 9, 19, 17, 17, 75, 7},
    {ShapeKind::Arrow, "Arrow", "Arrow", 16, 20, 18, kNone, 0, kNone},
}};

// The tool that a mouse release commits only when its text box closes,
// never at the release itself.
constexpr int16_t kTextTool = ShapeKind::Text;

// The stored current tool (section "Settings"): written whenever a tool is
// chosen, read at start-up.
inline const QString kMTypeKey = QStringLiteral("MType");
constexpr int16_t kDefaultMType = ShapeKind::Line;

// Lookups; nullptr where no tool has that number.
const Tool* ByMType(int mType);
const Tool* ByCommand(int command);
const Tool* ByToolbar2Button(int button);
const Tool* ByToolsMenuEntry(int entry);
const Tool* ByPresetToolbarButton(int button);

}  // namespace ToolTable
