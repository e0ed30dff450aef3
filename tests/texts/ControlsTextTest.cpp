/*
 * Tests the walk that gives each translatable control text a number "x<n>" and records three lines
 * per text: an assignment line, a colLangText.Add line and a file line "n::text". Panel() holds
 * one control of every kind beside the texts that must be passed over, so a single walk checks
 * both numbering order and skipping. Further tests cover a walk that meets a number already used,
 * the 16-bit upper bound and the owner rules. The walk's state (LangKeyNumber and the three
 * colLang*Lines collections) is global, so the fixture resets it before and after each test.
 */
#include "texts/ControlsText.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Lines = std::vector<std::pair<QString, QString>>;

// Flattens a collection into key/text pairs in Entries() order, so one EXPECT_EQ compares whole
// collections, order included.
Lines LinesOf(const TextCollection& list) {
    Lines lines;
    for (const TextCollection::Entry& entry : list.Entries()) lines.emplace_back(entry.Key, entry.Text);
    return lines;
}

// Without an index the control is not part of an array, and its expected lines carry no "(n)"
// after the name.
ControlDescription Control(const char* type, const char* name, std::optional<int> index = std::nullopt) {
    ControlDescription control;
    control.TypeName = QString::fromLatin1(type);
    control.Name = QString::fromLatin1(name);
    control.Index = index;
    return control;
}

// Text defaults to empty, and empty texts get no number, so an item built without it adds nothing
// through Text.
ControlItem Item(int index, const char* caption, const char* toolTip, const char* text = "") {
    ControlItem item;
    item.Index = index;
    item.Caption = QString::fromLatin1(caption);
    item.ToolTip = QString::fromLatin1(toolTip);
    item.Text = QString::fromLatin1(text);
    return item;
}

// A panel with one of every kind of control, and the texts that must not
// get a number: a separator, a default label caption, "NoLang" owners, empty
// texts, a type the walk does not know.
QList<ControlDescription> Panel() {
    QList<ControlDescription> panel;
    ControlDescription label = Control("Label", "Label2", 0);
    label.Caption = QStringLiteral("Brightness");
    // A Label's tooltip is passed over; only its caption becomes x300.
    label.ToolTip = QStringLiteral("labels give no tooltip");
    panel.append(label);

    ControlDescription untouched = Control("Label", "Label1");
    // A caption equal to the control's own name counts as the default caption and gets no number.
    untouched.Caption = QStringLiteral("Label1");
    panel.append(untouched);

    ControlDescription separator = Control("Menu", "mnuTools", 4);
    // "-" marks a menu separator: mnuTools(4) gets no line and x301 goes to mnuTools(5).
    separator.Caption = QStringLiteral("-");
    panel.append(separator);

    ControlDescription menu = Control("Menu", "mnuTools", 5);
    menu.Caption = QStringLiteral("Reload Image");
    panel.append(menu);

    ControlDescription check = Control("CheckBox", "Check1");
    check.Caption = QStringLiteral("Transparent");
    panel.append(check);

    ControlDescription lock = Control("CommandButton", "cmd12");
    lock.ToolTip = QStringLiteral("Lock 1-2");
    panel.append(lock);

    ControlDescription toolbar = Control("Toolbar", "Toolbar1");
    // Item 1 has an empty caption, so only its tooltip is numbered (x304); item 2 gives two
    // numbers, caption before tooltip (x305, x306).
    toolbar.Items = {Item(1, "", "Bold"), Item(2, "I", "Italic"), Item(3, "U", "Underline")};
    // The item's own Tag keeps both of item 3's texts out, although the toolbar itself has no Tag.
    toolbar.Items[2].Tag = QStringLiteral("NoLang");
    panel.append(toolbar);

    ControlDescription tabs = Control("TabStrip", "TabStrip1");
    // Tab 1 has an empty tooltip and gives one number (x307); tab 2 gives two (x308, x309).
    tabs.Items = {Item(1, "Notes", ""), Item(2, "Set", "Settings")};
    panel.append(tabs);

    ControlDescription list = Control("ListView", "ListView");
    // For a ListView only an item's Text counts, written as ColumnHeaders(n).text; item 2's
    // caption and tooltip get no number, and item 1 is empty throughout.
    list.Items = {Item(1, "", "", ""), Item(2, "ignored", "ignored", "Study")};
    panel.append(list);

    ControlDescription noLangBox = Control("TextBox", "txtPP", 0);
    noLangBox.Tag = QStringLiteral("NoLang");
    noLangBox.Text = QStringLiteral("kept out");
    panel.append(noLangBox);

    // Only the exact Tag "NoLang" keeps a text out.
    ControlDescription box = Control("TextBox", "Text2");
    box.Tag = QStringLiteral("nolang");
    box.Text = QStringLiteral("Name:");
    panel.append(box);

    ControlDescription picture = Control("PictureBox", "Picture1");
    // PictureBox is not a kind the walk handles, so even a non-empty caption is left out.
    picture.Caption = QStringLiteral("unknown type");
    panel.append(picture);

    ControlDescription frame = Control("Frame", "Frame1", 2);
    // The quotes go into the Add line as they stand, as the expected lines built from texts below
    // show.
    frame.Caption = QStringLiteral("Colour \"A\"");
    frame.ToolTip = QStringLiteral("Pick a colour");
    panel.append(frame);
    return panel;
}

class ControlsTextTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps each test from seeing or leaving behind another's numbers and
    // lines.
    void SetUp() override { ResetControlsTextState(); }
    void TearDown() override { ResetControlsTextState(); }
};

TEST_F(ControlsTextTest, WalkNumbersEveryTranslatableTextAndWritesItsThreeLines) {
    // Fourteen texts numbered from 300 take 300 to 313, so LangKeyNumber ends one past the last,
    // at 314.
    ASSERT_EQ(CollectControlTexts(Panel(), 300), TextWalkResult::Done);
    EXPECT_EQ(LangKeyNumber, 314);

    // Each line is the owner name, "(index)" when it has one, then the property; the property's
    // spelling depends on the kind ("caption" for CheckBox, Frame and the TextBox's "text",
    // "Caption" for Label and Menu).
    const Lines assign = {
        {"x300", "Label2(0).Caption=colLangText(\"x300\")"},
        {"x301", "mnuTools(5).Caption=colLangText(\"x301\")"},
        {"x302", "Check1.caption=colLangText(\"x302\")"},
        {"x303", "cmd12.ToolTipText=colLangText(\"x303\")"},
        {"x304", "Toolbar1.Buttons(1).ToolTipText=colLangText(\"x304\")"},
        {"x305", "Toolbar1.Buttons(2).Caption=colLangText(\"x305\")"},
        {"x306", "Toolbar1.Buttons(2).ToolTipText=colLangText(\"x306\")"},
        {"x307", "TabStrip1.Tabs(1).Caption=colLangText(\"x307\")"},
        {"x308", "TabStrip1.Tabs(2).Caption=colLangText(\"x308\")"},
        {"x309", "TabStrip1.Tabs(2).ToolTipText=colLangText(\"x309\")"},
        {"x310", "ListView.ColumnHeaders(2).text=colLangText(\"x310\")"},
        {"x311", "Text2.text=colLangText(\"x311\")"},
        {"x312", "Frame1(2).caption=colLangText(\"x312\")"},
        {"x313", "Frame1(2).ToolTipText=colLangText(\"x313\")"},
    };
    EXPECT_EQ(LinesOf(colLangAssignLines), assign);

    // The texts in walk order: text i carries number 300 + i in both the Add and the file lines
    // built below.
    const QStringList texts = {"Brightness", "Reload Image", "Transparent", "Lock 1-2", "Bold", "I", "Italic",
                               "Notes", "Set", "Settings", "Study", "Name:", "Colour \"A\"", "Pick a colour"};
    Lines add, file;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString number = QString::number(300 + i);
        add.emplace_back("x" + number, "colLangText.Add \"" + texts[i] + "\",\"x" + number + "\"");
        file.emplace_back("x" + number, number + "::" + texts[i]);
    }
    EXPECT_EQ(LinesOf(colLangAddLines), add);
    EXPECT_EQ(LinesOf(colLangFileLines), file);
}

TEST_F(ControlsTextTest, WalksCollectWhileTheirNumbersDoNotOverlap) {
    ControlDescription one = Control("Label", "Label3");
    one.Caption = QStringLiteral("one");
    ControlDescription two = Control("Label", "Label4");
    two.Caption = QStringLiteral("two");

    // Numbers 800 and 801, then a second walk at 820: gaps are allowed, and three file lines exist
    // afterwards.
    ASSERT_EQ(CollectControlTexts({one, two}, 800), TextWalkResult::Done);
    ASSERT_EQ(CollectControlTexts({one}, 820), TextWalkResult::Done);
    EXPECT_EQ(colLangFileLines.Count(), 3);

    // Number 800 has lines already: the walk stops there, keeping what it
    // registered before (799) and adding nothing for the clash.
    EXPECT_EQ(CollectControlTexts({one, two, one}, 799), TextWalkResult::NumberInUse);
    EXPECT_EQ(LangKeyNumber, 800);
    EXPECT_EQ(LinesOf(colLangFileLines),
              (Lines{{"x800", "800::one"}, {"x801", "801::two"}, {"x820", "820::one"}, {"x799", "799::one"}}));
    // Add and assignment lines stay in step with the file lines: the three earlier entries plus
    // the one for 799.
    EXPECT_EQ(colLangAddLines.Count(), 4);
    EXPECT_EQ(colLangAssignLines.Count(), 4);
}

TEST_F(ControlsTextTest, TheLastSixteenBitNumberIsGivenAndTheWalkThenStops) {
    ControlDescription toolbar = Control("Toolbar", "Toolbar1");
    toolbar.Items = {Item(1, "a", "b"), Item(2, "c", "d")};
    // "a" takes 32766 and "b" 32767; "c" would need 32768, which a signed 16-bit number cannot
    // hold, so the walk stops before it.
    EXPECT_EQ(CollectControlTexts({toolbar}, 32766), TextWalkResult::NumberTooLarge);
    EXPECT_EQ(LangKeyNumber, 32767);
    EXPECT_EQ(LinesOf(colLangFileLines), (Lines{{"x32766", "32766::a"}, {"x32767", "32767::b"}}));
}

TEST_F(ControlsTextTest, OwnerRules) {
    // Only the exact Tag "NoLang" makes an owner untranslatable; no tag, an empty tag or "NOLANG"
    // leave it translatable whatever its index.
    EXPECT_TRUE(IsTranslatable(TextOwner{}));
    EXPECT_TRUE(IsTranslatable(TextOwner{std::nullopt, QString()}));
    EXPECT_TRUE(IsTranslatable(TextOwner{std::nullopt, QStringLiteral("NOLANG")}));
    EXPECT_FALSE(IsTranslatable(TextOwner{3, QStringLiteral("NoLang")}));
    // ControlIndexText gives "(n)" when the owner has an index, and an empty string otherwise.
    EXPECT_EQ(ControlIndexText(TextOwner{}), QString());
    EXPECT_EQ(ControlIndexText(TextOwner{0, std::nullopt}), QStringLiteral("(0)"));
    EXPECT_EQ(ControlIndexText(TextOwner{12, std::nullopt}), QStringLiteral("(12)"));
}

}  // namespace
