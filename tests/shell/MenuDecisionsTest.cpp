// The decisions behind the menus and toolbars, without a window: which label
// each option's state shows, preset numbering, the preset popup's hit test,
// the names offered by the save and favourites dialogs, the files a BMP never
// overwrites and the help page of a language.
#include "shell/MenuDecisions.h"

#include "viewer/WindowRec.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using MenuDecisions::ToggleStates;
using MenuDecisions::ToggleTexts;

std::array<QString, MenuDecisions::kToggleLabels> Labels() {
    std::array<QString, MenuDecisions::kToggleLabels> labels;
    for (int k = 0; k < MenuDecisions::kToggleLabels; ++k) labels[k] = QStringLiteral("label %1").arg(k);
    return labels;
}

// Each state switched on alone, and off: the pair's label that names it.
TEST(DoTextTexts, EachStateShowsOneLabelOfItsPair) {
    struct Case {
        const char* name;
        void (*set)(ToggleStates&, bool);
        QString ToggleTexts::*text;
        int whenTrue;
        int whenFalse;
    };
    const Case cases[] = {
        {"LeftSideWorkspace", [](ToggleStates& s, bool v) { s.LeftSideWorkspace = v; }, &ToggleTexts::WorkspacePosition,
         1, 0},
        {"WinBlack", [](ToggleStates& s, bool v) { s.WinBlack = v; }, &ToggleTexts::WorkspaceColour, 2, 3},
        {"ImagesFixed", [](ToggleStates& s, bool v) { s.ImagesFixed = v; }, &ToggleTexts::Paging, 4, 5},
        {"WindowCount > 1", [](ToggleStates& s, bool v) { s.WindowCount = v ? 4 : 1; }, &ToggleTexts::Layout, 6, 7},
        {"MouseSlow", [](ToggleStates& s, bool v) { s.MouseSlow = v; }, &ToggleTexts::MouseSpeed, 8, 9},
        {"TextOnImages", [](ToggleStates& s, bool v) { s.TextOnImages = v; }, &ToggleTexts::TextOverlay, 10, 11},
    };
    const auto labels = Labels();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool on : {true, false}) {
            // Every other state opposite, so a text taken from the wrong
            // state would show.
            ToggleStates states{!on, !on, !on, on ? 1 : 4, !on, !on};
            c.set(states, on);
            EXPECT_EQ(MenuDecisions::DoTextTexts(states, labels).*c.text, labels[on ? c.whenTrue : c.whenFalse]) << on;
        }
    }
}

TEST(DoTextTexts, TheLanguagePackLabelIsShownNowhere) {
    auto labels = Labels();
    labels[12] = QStringLiteral("Language Pack");
    for (int windows : {1, 4}) {
        for (bool flag : {false, true}) {
            const ToggleTexts t =
                MenuDecisions::DoTextTexts({flag, flag, flag, windows, flag, flag}, labels);
            for (const QString& text :
                 {t.WorkspacePosition, t.WorkspaceColour, t.Paging, t.Layout, t.MouseSpeed, t.TextOverlay}) {
                EXPECT_NE(text, labels[12]);
            }
        }
    }
}

// "Save ... to Preset n" is entry n - 1 and saves the slot that Toolbar4
// button n + 1 applies.
TEST(PresetNumbering, MenuEntryForPresetNSavesTheSlotOfButtonNPlusOne) {
    const int expectedSlot[] = {4, 3, 2, 1, 0};  // presets 1 to 5
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const int slot = MenuDecisions::PresetSlotOfMenuEntry(n - 1);
        EXPECT_EQ(slot, expectedSlot[n - 1]);
        EXPECT_EQ(slot, 5 - n);
        EXPECT_EQ(MenuDecisions::PresetSlotOfToolbarButton(n + 1), slot);
        // The dispatcher's preset codes 10 to 14 apply slot code - 10.
        EXPECT_EQ(MenuDecisions::CommandOfPresetToolbarButton(n + 1) - 10, slot);
        EXPECT_EQ(MenuDecisions::PresetMenuEntryOfToolbarButton(n + 1), n - 1);
    }
}

TEST(PresetPopupButton, OnlyAPointStrictlyInsideAPresetButtonHits) {
    // Buttons 2 to 6, 23 pixels wide, side by side from x = 23.
    QList<QRect> rects;
    for (int k = 0; k < 5; ++k) rects.append(QRect(23 * (k + 1), 0, 23, 22));
    const struct {
        double x, y;
        int button;
    } cases[] = {
        {30, 10, 2},   {75, 10, 4},   {130, 10, 6},  // inside
        {10, 10, 0},   {150, 10, 0},                // over buttons 1 and 7
        {23, 10, 0},   {46, 10, 0},                 // on a left or a shared edge
        {75, 0, 0},    {75, 22, 0},                 // on the top or bottom edge
        {46.5, 10, 3}, {45.5, 10, 2},               // fractions beside a shared edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuDecisions::PresetPopupButton(rects, c.x, c.y), c.button) << c.x << ", " << c.y;
    }
    EXPECT_EQ(MenuDecisions::PresetPopupButton({}, 30, 10), 0);
}

TEST(SuggestedBmpName, TheLastThreeCharactersBecomeBmp) {
    EXPECT_EQ(MenuDecisions::SuggestedBmpName(QStringLiteral("P4272-0-1.ima")), QStringLiteral("P4272-0-1.bmp"));
    EXPECT_EQ(MenuDecisions::SuggestedBmpName(QStringLiteral("X.AMI")), QStringLiteral("X.bmp"));
    EXPECT_EQ(MenuDecisions::SuggestedBmpName(QStringLiteral("ab")), QStringLiteral("bmp"));
    EXPECT_EQ(MenuDecisions::SuggestedBmpName(QString()), QStringLiteral("bmp"));
}

TEST(IsProtectedFromBmp, ImagesMeasurementsAndFavouritesInAnyLetterCase) {
    for (const char* path : {"X.ima", "/data/P-0-1.IMA", "y.Ami", "x.lqm", "f/Fav.FAV"}) {
        EXPECT_TRUE(MenuDecisions::IsProtectedFromBmp(QString::fromLatin1(path))) << path;
    }
    for (const char* path : {"X.bmp", "X.ima.bmp", "ima", "/data/lqm/x.txt", "X"}) {
        EXPECT_FALSE(MenuDecisions::IsProtectedFromBmp(QString::fromLatin1(path))) << path;
    }
}

TEST(SuggestedFavoriteName, NumberStudyImageAndName) {
    auto rec = std::make_unique<WindowRec>();
    rec->HeaderText[0] = QStringLiteral("SAMPLE ANNA");
    rec->HeaderText[1] = QStringLiteral("4272");
    rec->CurStudy = 2;
    rec->CurImage = 11;
    EXPECT_EQ(MenuDecisions::SuggestedFavoriteName(*rec), QStringLiteral("4272-2-11 SAMPLE ANNA"));
}

TEST(HelpFilePath, TheSerbianPageGoesWithASerbianPackInAnyLetterCase) {
    const QString folder = QStringLiteral("/opt/vantorel");
    const QString english = QStringLiteral("/opt/vantorel/help/vantorel_help.html");
    const QString serbian = QStringLiteral("/opt/vantorel/help/vantorel_uputstvo.html");
    EXPECT_EQ(MenuDecisions::HelpFilePath(folder, QStringLiteral("/opt/vantorel/Lang/SrPsKi.txt")), serbian);
    EXPECT_EQ(MenuDecisions::HelpFilePath(folder, QStringLiteral("/opt/vantorel/Lang/srpski latinica.txt")), serbian);
    EXPECT_EQ(MenuDecisions::HelpFilePath(folder, QStringLiteral("English")), english);
    EXPECT_EQ(MenuDecisions::HelpFilePath(folder, QString()), english);
    // Only the pack's own name counts, not a folder it stands in.
    EXPECT_EQ(MenuDecisions::HelpFilePath(folder, QStringLiteral("/home/srpski/Lang/Deutsch.txt")), english);
}

}  // namespace
