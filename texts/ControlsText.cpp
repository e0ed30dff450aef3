/*
 * Walks a list of control descriptions and turns every translatable text into three numbered lines
 * held in global collections. CollectControlTexts sets the starting number, CollectControl picks
 * the properties by control type, and Register builds the assignment line. AddLangText checks the
 * text, refuses a number that already has lines and raises LangKeyNumber. The collections are
 * shared across walks, so only ResetControlsTextState empties them.
 */
#include "texts/ControlsText.h"

#include <limits>

int16_t LangKeyNumber = 0;
TextCollection colLangAddLines;
TextCollection colLangAssignLines;
TextCollection colLangFileLines;

namespace {

// Property pieces of the assignment lines. Captions of the button-like
// controls are written in lower case, as their designer spelled them.
const QString kCaption = QStringLiteral(".Caption=colLangText(");
const QString kButtonCaption = QStringLiteral(".caption=colLangText(");
const QString kToolTip = QStringLiteral(".ToolTipText=colLangText(");
const QString kText = QStringLiteral(".text=colLangText(");

QString NumberKey(int number) { return LangTextCollection::KeyOf(number); }

// Reads LangKeyNumber at call time, so the line carries the number AddLangText is about to use.
QString AssignLine(const QString& controlPart, const QString& propertyPiece) {
    return controlPart + propertyPiece + QStringLiteral("\"x") + QString::number(LangKeyNumber) +
           QStringLiteral("\")");
}

// Registers one property of an owner: builds its assignment line and hands a
// copy of the text on.
TextWalkResult Register(const QString& controlPart, const QString& propertyPiece, const QString& value,
                        const TextOwner& owner) {
    // A copy, because AddLangText rewrites the text it is given into the pack line.
    QString text = value;
    return AddLangText(AssignLine(controlPart, propertyPiece), text, owner);
}

bool IsButtonLike(const QString& type) {
    return type == QLatin1String("Frame") || type == QLatin1String("OptionButton") ||
           type == QLatin1String("CheckBox") || type == QLatin1String("CommandButton");
}

// The collection name under which a control keeps its items.
QString ItemsName(const QString& type) {
    if (type == QLatin1String("TabStrip")) return QStringLiteral(".Tabs");
    if (type == QLatin1String("Toolbar")) return QStringLiteral(".Buttons");
    // Reached only for ListView, since CollectControl sends no other type here.
    return QStringLiteral(".ColumnHeaders");
}

TextWalkResult CollectItems(const ControlDescription& control) {
    const bool headers = control.TypeName == QLatin1String("ListView");
    for (const ControlItem& item : control.Items) {
        // The item's own index follows the items name; the control's index is not part of the
        // line.
        const QString part = control.Name + ItemsName(control.TypeName) + ControlIndexText(item);
        if (headers) {
            // List-view column headers carry only Text. Tabs and toolbar buttons register Caption
            // and then ToolTip, each checked against the item's own Tag.
            if (const auto r = Register(part, kText, item.Text, item); r != TextWalkResult::Done) return r;
            continue;
        }
        if (const auto r = Register(part, kCaption, item.Caption, item); r != TextWalkResult::Done) return r;
        if (const auto r = Register(part, kToolTip, item.ToolTip, item); r != TextWalkResult::Done) return r;
    }
    return TextWalkResult::Done;
}

TextWalkResult CollectControl(const ControlDescription& control) {
    const QString& type = control.TypeName;
    const QString part = control.Name + ControlIndexText(control);
    if (type == QLatin1String("Label") || type == QLatin1String("Menu")) {
        return Register(part, kCaption, control.Caption, control);
    }
    if (type == QLatin1String("TextBox")) return Register(part, kText, control.Text, control);
    if (type == QLatin1String("TabStrip") || type == QLatin1String("Toolbar") || type == QLatin1String("ListView")) {
        return CollectItems(control);
    }
    if (IsButtonLike(type)) {
        if (const auto r = Register(part, kButtonCaption, control.Caption, control); r != TextWalkResult::Done) {
            return r;
        }
        return Register(part, kToolTip, control.ToolTip, control);
    }
    // Any other type adds nothing and the walk goes on.
    return TextWalkResult::Done;
}

}  // namespace

bool IsTranslatable(const TextOwner& owner) { return !owner.Tag || *owner.Tag != QLatin1String("NoLang"); }

QString ControlIndexText(const TextOwner& owner) {
    if (!owner.Index) return {};
    return QStringLiteral("(") + QString::number(*owner.Index) + QStringLiteral(")");
}

TextWalkResult AddLangText(const QString& assignLine, QString& text, const TextOwner& owner) {
    // A skipped text uses no number and still counts as Done.
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("Label1") || !IsTranslatable(owner)) {
        return TextWalkResult::Done;
    }
    const int number = LangKeyNumber;
    const QString key = NumberKey(number);
    // A key already held by any of the three lists stops the walk without adding lines or raising
    // the number.
    if (colLangAddLines.Contains(key) || colLangAssignLines.Contains(key) || colLangFileLines.Contains(key)) {
        return TextWalkResult::NumberInUse;
    }
    // The add line takes the text as given; only then is the text prefixed, so with number 304 and
    // "Bold" the pack line becomes "304::Bold".
    colLangAddLines.Add(key, QStringLiteral("colLangText.Add \"") + text + QStringLiteral("\",\"") + key +
                                 QStringLiteral("\""));
    text = QString::number(number) + QStringLiteral("::") + text;
    colLangAssignLines.Add(key, assignLine);
    colLangFileLines.Add(key, text);
    // The number is a 16-bit value: the text that takes the last one is
    // registered, but there is no number after it.
    if (number == std::numeric_limits<int16_t>::max()) return TextWalkResult::NumberTooLarge;
    LangKeyNumber = static_cast<int16_t>(number + 1);
    return TextWalkResult::Done;
}

TextWalkResult CollectControlTexts(const QList<ControlDescription>& controls, int16_t firstNumber) {
    // Only the number is set here; lines from earlier walks stay.
    LangKeyNumber = firstNumber;
    for (const ControlDescription& control : controls) {
        if (const auto r = CollectControl(control); r != TextWalkResult::Done) return r;
    }
    return TextWalkResult::Done;
}

void ResetControlsTextState() {
    LangKeyNumber = 0;
    colLangAddLines = TextCollection();
    colLangAssignLines = TextCollection();
    colLangFileLines = TextCollection();
}
