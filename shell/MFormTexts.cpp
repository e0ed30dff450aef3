// The main window's texts: applying the current texts (colLangText) to its
// toolbars, study list, tabs, option labels and menus and to the print and
// tools panels, and making the built-in English texts current. A key the
// texts lack leaves its control's text as it was; a key whose text is empty
// empties the control.
#include "shell/MForm.h"

#include "annotate/PrintPanel.h"
#include "annotate/ToolsPanel.h"
#include "platform/TabStrip.h"
#include "shell/MenuDecisions.h"
#include "shell/Menus.h"
#include "shell/ShellState.h"
#include "shell/ToolbarTipTexts.h"
#include "shell/Toolbars.h"
#include "texts/LanguageChoice.h"
#include "texts/TextCollection.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kStudyHeaderKey = 6;  // the study list's second column, "Study"
constexpr int kStudyColumn = 1;
constexpr int kFirstTabKey = 19;    // tabs 1 to 3: x19 to x21
constexpr int kTabCount = 3;
constexpr int kFirstLabelKey = 27;  // labTxt(12) down to labTxt(0): x27 to x39

bool IsToolbar(const Toolbars::ToolbarButton& row, const char* name) { return qstrcmp(row.Toolbar, name) == 0; }

// Every keyed button of the toolbar named name: its key's text as tooltip.
void ApplyToolbarTexts(QToolBar& toolbar, const char* name) {
    for (const Toolbars::ToolbarButton& row : Toolbars::Buttons()) {
        if (row.TextKey == 0 || !IsToolbar(row, name)) continue;
        QString text;
        if (!colLangText.TryGetText(row.TextKey, text)) continue;
        if (QAction* button = Toolbars::Button(toolbar, row.Button)) Toolbars::SetButtonTip(*button, text);
    }
}

void ApplyStudyHeaderText(QTreeWidget& list) {
    QString text;
    if (colLangText.TryGetText(kStudyHeaderKey, text) && kStudyColumn < list.columnCount()) {
        list.headerItem()->setText(kStudyColumn, text);
    }
}

void ApplyTabTexts(TabStrip& tabs) {
    for (int tab = 1; tab <= kTabCount; ++tab) {
        QString text;
        if (colLangText.TryGetText(kFirstTabKey + tab - 1, text)) tabs.SetTabCaption(tab, text);
    }
}

// The hidden labels DoText reads: x27 to labTxt(12), ..., x39 to labTxt(0).
void ApplyOptionLabelTexts(MForm& form) {
    for (int k = MenuDecisions::kToggleLabels - 1; k >= 0; --k) {
        QString text;
        const int key = kFirstLabelKey + (MenuDecisions::kToggleLabels - 1 - k);
        if (form.labTxt[k] && colLangText.TryGetText(key, text)) form.labTxt[k]->setText(text);
    }
}

// Every keyed menu entry and menu title, in the order of the keys.
void ApplyMenuTexts(MForm& form) {
    QList<const Menus::MenuEntry*> keyed;
    for (const Menus::MenuEntry& entry : Menus::Entries()) {
        if (entry.TextKey > 0) keyed.append(&entry);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Menus::MenuEntry* a, const Menus::MenuEntry* b) { return a->TextKey < b->TextKey; });
    for (const Menus::MenuEntry* entry : std::as_const(keyed)) {
        QString text;
        if (!colLangText.TryGetText(entry->TextKey, text)) continue;
        if (QAction* action = Menus::Entry(form, QLatin1String(entry->Menu), entry->Index)) action->setText(text);
    }
}

// The toolbar's buttons in order, each with its key and designed tooltip.
QList<ToolbarTipTexts::ButtonTip> TipSources(const QToolBar& toolbar, const char* name) {
    QList<ToolbarTipTexts::ButtonTip> buttons(toolbar.actions().size());
    for (const Toolbars::ToolbarButton& row : Toolbars::Buttons()) {
        if (!IsToolbar(row, name) || row.Button < 1 || row.Button > buttons.size()) continue;
        buttons[row.Button - 1] = {row.TextKey, QString::fromLatin1(row.ToolTip)};
    }
    return buttons;
}

}  // namespace

void MForm::LangChangeText() {
    ApplyToolbarTexts(*Toolbar1, "Toolbar1");
    ApplyStudyHeaderText(*ListView);
    ApplyToolbarTexts(*Toolbar2, "Toolbar2");
    ApplyTabTexts(*TabStrip1);
    ApplyToolbarTexts(*Toolbar3, "Toolbar3");
    ApplyOptionLabelTexts(*this);
    ApplyMenuTexts(*this);
    ctlPrint1->LangChangeText();
    ctlTools1->LangChangeText();

    Toolbar1Tips = ToolbarTipTexts::AfterTextChange(TipSources(*Toolbar1, "Toolbar1"), Toolbar1Tips, colLangText);
    Toolbar2Tips = ToolbarTipTexts::AfterTextChange(TipSources(*Toolbar2, "Toolbar2"), Toolbar2Tips, colLangText);
    // Applied again, not switched: with Show Tool Tips off the tooltips just
    // set are cleared, with it on they are set from the lists just made.
    ToggleOption(3, true);
}

void MForm::LangInitTextEng() {
    UseBuiltInEnglish();
    LangChangeText();
    // The option entries and buttons name their states in the new texts.
    DoText();
}
