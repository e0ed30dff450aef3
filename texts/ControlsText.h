// modControlsText: a developer aid for bringing a window's texts into the
// keyed texts. Handed the controls of a window or panel and a first number,
// it gives every translatable text the next number and produces three lines
// per text:
//
//   colLangAddLines     colLangText.Add "Bold","x304"            (adds the English text)
//   colLangAssignLines  Toolbar1.Buttons(1).ToolTipText=colLangText("x304")
//   colLangFileLines    304::Bold                                (a language-pack line)
//
// The program never calls it, never reads the lines and writes no file; a
// developer runs it and takes the lines out of the three lists.
//
// This is the walk itself over a plain description of the controls; a panel
// describes its own controls (type, name, index, Tag, texts) to run it.
#pragma once

#include "texts/TextCollection.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Whose Tag decides whether a text is translated, and whose index shows in
// the generated line.
struct TextOwner {
    std::optional<int> Index;    // unset: not a member of a control array
    std::optional<QString> Tag;  // unset: the owner has no Tag property
};

// A tab of a tab strip, a button of a toolbar or a column header of a list
// view.
struct ControlItem : TextOwner {
    QString Caption;  // tab, button
    QString ToolTip;  // tab, button
    QString Text;     // column header
};

struct ControlDescription : TextOwner {
    // "Label", "Menu", "TabStrip", "Toolbar", "ListView", "TextBox",
    // "Frame", "OptionButton", "CheckBox", "CommandButton"; any other type is
    // skipped.
    QString TypeName;
    QString Name;
    QString Caption;
    QString ToolTip;
    QString Text;
    QList<ControlItem> Items;  // tabs, buttons or column headers
};

// The number the next registered text receives; after a walk, the next free
// number.
extern int16_t LangKeyNumber;
// The generated lines, each under "x" and the text's number. They collect
// over several walks and are never emptied.
extern TextCollection colLangAddLines;
extern TextCollection colLangAssignLines;
extern TextCollection colLangFileLines;

enum class TextWalkResult {
    Done,
    NumberInUse,     // a number already had lines: the walk stopped there
    NumberTooLarge,  // the number after 32767 was needed: the walk stopped
};

// Walks controls in their order, numbering from firstNumber. On an error the
// lines registered before it stay in the lists.
TextWalkResult CollectControlTexts(const QList<ControlDescription>& controls, int16_t firstNumber);

// Registers one text (the caller's copy; it becomes the pack line) under
// LangKeyNumber and raises the number, unless the text is empty, "-" (a menu
// separator), "Label1" (a label showing its default caption) or its owner is
// not translatable.
TextWalkResult AddLangText(const QString& assignLine, QString& text, const TextOwner& owner);

// False only when the owner's Tag is exactly "NoLang".
bool IsTranslatable(const TextOwner& owner);

// "(" index ")" for a member of a control array, else empty.
QString ControlIndexText(const TextOwner& owner);

// Empty lists and number 0 (for tests).
void ResetControlsTextState();
