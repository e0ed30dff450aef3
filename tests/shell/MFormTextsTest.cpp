// The texts on the real main window: no texts yet, the built-in English
// texts, language packs (full, partial, with empty texts or markup), and the
// tooltips of the toolbars with Show Tool Tips off and on again; the
// open-patient and favourites dialogs take their texts when they load.
#include "annotate/FavoritesDialog.h"
#include "annotate/PrintPanel.h"
#include "annotate/ToolsPanel.h"
#include "platform/TabStrip.h"
#include "shell/ShellState.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ShownToolTip.h"
#include "texts/AboutForm.h"
#include "texts/BuiltInEnglish.h"
#include "texts/HelpForm.h"
#include "texts/LanguageChoice.h"
#include "texts/LanguagePack.h"
#include "viewer/OpenFormDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <ostream>
#include <vector>

// Texts in failure messages as text.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Where each of the main window's texts goes, copied from the text table:
// "tip:<toolbar>:<button>", "menu:<entry>", "tab:<n>", "header" (the study
// list's second column) and "label:<k>" (labTxt(k)).
struct Place {
    int Key;
    const char* Where;
};

const std::vector<Place> kMainWindowPlaces = {
    {1, "tip:1:2"},   {2, "tip:1:3"},   {3, "tip:1:5"},   {4, "tip:1:6"},   {5, "tip:1:8"},
    {6, "header"},
    {7, "tip:2:6"},   {8, "tip:2:7"},   {9, "tip:2:8"},   {10, "tip:2:10"}, {11, "tip:2:11"}, {12, "tip:2:13"},
    {13, "tip:2:14"}, {14, "tip:2:16"}, {15, "tip:2:17"}, {16, "tip:2:18"}, {17, "tip:2:19"}, {18, "tip:2:20"},
    {19, "tab:1"},    {20, "tab:2"},    {21, "tab:3"},
    {22, "tip:3:2"},  {23, "tip:3:4"},  {24, "tip:3:5"},  {25, "tip:3:7"},  {26, "tip:3:8"},
    {27, "label:12"}, {28, "label:11"}, {29, "label:10"}, {30, "label:9"},  {31, "label:8"},  {32, "label:7"},
    {33, "label:6"},  {34, "label:5"},  {35, "label:4"},  {36, "label:3"},  {37, "label:2"},  {38, "label:1"},
    {39, "label:0"},
    {40, "menu:mnuGlavni_0"},    {41, "menu:mnuFile_0"},      {42, "menu:mnuFile_2"},      {43, "menu:mnuFile_4"},
    {44, "menu:mnuFile_6"},      {45, "menu:mnuGlavni_1"},    {46, "menu:mnuView_0"},      {47, "menu:mnuView_1"},
    {48, "menu:mnuView_2"},      {49, "menu:mnuView_4"},      {50, "menu:mnuWorkspace_0"}, {51, "menu:mnuWorkspace_1"},
    {52, "menu:mnuWorkspace_3"}, {53, "menu:mnuWorkspace_5"}, {54, "menu:mnuView_6"},      {55, "menu:mnuPreset_0"},
    {56, "menu:mnuPreset_1"},    {57, "menu:mnuPreset_2"},    {58, "menu:mnuPreset_3"},    {59, "menu:mnuPreset_4"},
    {60, "menu:mnuPreset_5"},    {61, "menu:mnuGlavni_2"},    {62, "menu:mnuTools_0"},     {63, "menu:mnuTools_1"},
    {64, "menu:mnuTools_2"},     {65, "menu:mnuTools_3"},     {66, "menu:mnuTools_5"},     {67, "menu:mnuTools_6"},
    {68, "menu:mnuTools_7"},     {69, "menu:mnuTools_9"},     {70, "menu:mnuTools_10"},    {71, "menu:mnuTools_12"},
    {72, "menu:mnuTools_13"},    {73, "menu:mnuTools_15"},    {74, "menu:mnuTools_16"},    {75, "menu:mnuTools_17"},
    {76, "menu:mnuGlavni_3"},    {77, "menu:mnuFav_0"},       {78, "menu:mnuFav_1"},       {79, "menu:mnuGlavni_4"},
    {80, "menu:mnuHelp_0"},      {81, "menu:mnuHelp_1"},      {82, "menu:mnuHelp_3"},      {84, "menu:mnuHelp_6"},
};

// A pack whose every main-window and panel text is "T<key>".
TextCollection MarkedPack() {
    TextCollection texts;
    for (const BuiltInText& row : BuiltInEnglishTable()) {
        texts.Add(QString::fromLatin1(row.Key), QLatin1Char('T') + QString::fromLatin1(row.Key).mid(1));
    }
    return texts;
}

TextCollection Pack(std::initializer_list<std::pair<int, const char*>> rows) {
    TextCollection texts;
    for (const auto& [number, text] : rows) texts.Add(LangTextCollection::KeyOf(number), QString::fromUtf8(text));
    return texts;
}

class MainWindowTexts : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(packs_.isValid());
        StartForm();  // the start-up stages are not what these tests are about
    }

    // Writes texts as a language pack, makes it current as loading a
    // language file does, and applies it to the main window.
    void ApplyPack(const TextCollection& texts) {
        const QString path = packs_.filePath(QStringLiteral("pack%1.txt").arg(++packCount_));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(LanguagePackBytes(texts));
        file.close();
        ASSERT_EQ(UseLanguagePack(path), PackOutcome::Loaded);
        Form().LangChangeText();
    }

    QToolBar* Toolbar(int number) {
        switch (number) {
            case 1: return Form().Toolbar1;
            case 2: return Form().Toolbar2;
            case 3: return Form().Toolbar3;
            default: return Form().Toolbar4;
        }
    }
    QAction* Button(int toolbar, int button) { return Toolbar(toolbar)->actions().at(button - 1); }
    QAction* Entry(const QString& name) { return Form().findChild<QAction*>(name); }

    // The text a place shows now; a tooltip as Qt would render it.
    QString TextAt(const QString& where) {
        const QStringList part = where.split(QLatin1Char(':'));
        if (part[0] == QLatin1String("tip")) return ShownToolTip(Button(part[1].toInt(), part[2].toInt())->toolTip());
        if (part[0] == QLatin1String("menu")) return Entry(part[1])->text();
        if (part[0] == QLatin1String("tab")) return Form().TabStrip1->TabCaption(part[1].toInt());
        if (part[0] == QLatin1String("label")) return Form().labTxt[part[1].toInt()]->text();
        return Form().ListView->headerItem()->text(1);
    }
    std::vector<QString> AllTexts() {
        std::vector<QString> texts;
        for (const Place& place : kMainWindowPlaces) texts.push_back(TextAt(QLatin1String(place.Where)));
        return texts;
    }

    // The tooltip a pointer resting on the button brings up; empty for none.
    QString HoveredTip(int toolbar, int button) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        QWidget* widget = Toolbar(toolbar)->widgetForAction(Button(toolbar, button));
        const QPoint at = widget->rect().center();
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()) : QString();
    }
    // Every button of Toolbar1 and Toolbar2 with a tooltip showing, by name.
    QStringList ButtonsShowingTips() {
        QStringList showing;
        for (int toolbar : {1, 2}) {
            for (int button = 1; button <= Toolbar(toolbar)->actions().size(); ++button) {
                if (!HoveredTip(toolbar, button).isEmpty()) showing << Button(toolbar, button)->objectName();
            }
        }
        return showing;
    }

    QTemporaryDir packs_;
    int packCount_ = 0;
};

TEST_F(MainWindowTexts, WithoutTextsEveryControlKeepsItsDesignedText) {
    const std::vector<QString> designed = AllTexts();
    EXPECT_EQ(TextAt("menu:mnuGlavni_0"), "&File");
    EXPECT_EQ(TextAt("tip:1:2"), "Prev Image");
    Form().LangChangeText();
    EXPECT_EQ(AllTexts(), designed);

    // The dialogs open with their designed texts too.
    QPointer<OpenForm> dialog = new OpenForm(&Form());
    dialog->Form_Load();
    EXPECT_EQ(dialog->windowTitle(), "  Load Patient");
    EXPECT_EQ(dialog->Check2->text(), "Show all studies");
    EXPECT_EQ(dialog->Command3->text(), "Cancel");
    EXPECT_EQ(dialog->Command2->text(), "OK");
    delete dialog.data();
}

TEST_F(MainWindowTexts, EveryKeyReachesItsControlAndThePanelsTakeTheirOwn) {
    ApplyPack(MarkedPack());
    for (const Place& place : kMainWindowPlaces) {
        EXPECT_EQ(TextAt(QLatin1String(place.Where)), QStringLiteral("T%1").arg(place.Key)) << place.Where;
    }
    EXPECT_EQ(Form().ctlPrint1->PFButton[3]->text(), "T203");
    EXPECT_EQ(Form().ctlTools1->Check3->text(), "T300");
    // An option button has no key: it keeps the state text DoText gave it at
    // start-up until DoText runs again, which a pack alone does not do.
    EXPECT_EQ(TextAt("tip:2:1"), "EnlargeImage");
    EXPECT_EQ(TextAt("menu:mnuTools_0"), "T62");
}

TEST_F(MainWindowTexts, TheEnglishTextsNameTheOptionStatesAtOnce) {
    ApplyPack(MarkedPack());
    Form().LangInitTextEng();
    EXPECT_EQ(StoredText("LangFilePath"), "English");
    EXPECT_EQ(TextAt("tip:1:2"), "Prev Image");
    EXPECT_EQ(TextAt("menu:mnuTools_17"), "Freehand");
    EXPECT_EQ(TextAt("label:6"), "EnlargeImage");
    // Four windows are shown: the layout entry and button offer to enlarge,
    // in the label's words (x33), not with the entry's own text (x62).
    EXPECT_EQ(TextAt("menu:mnuTools_0"), "EnlargeImage");
    EXPECT_EQ(TextAt("tip:2:1"), "EnlargeImage");
    EXPECT_EQ(TextAt("menu:mnuWorkspace_0"), WinBlack ? "Workspace Light" : "Workspace Black");
}

TEST_F(MainWindowTexts, APartialPackKeepsTheEarlierLanguageWhereItHasNoText) {
    ApplyPack(MarkedPack());
    ApplyPack(Pack({{1, "Vorheriges Bild"}, {19, "Notizen"}, {40, "&Datei"}, {500, "Alle Studien"}}));

    EXPECT_EQ(TextAt("tip:1:2"), "Vorheriges Bild");
    EXPECT_EQ(TextAt("tab:1"), "Notizen");
    EXPECT_EQ(TextAt("menu:mnuGlavni_0"), "&Datei");
    for (const Place& place : kMainWindowPlaces) {
        if (place.Key == 1 || place.Key == 19 || place.Key == 40) continue;
        EXPECT_EQ(TextAt(QLatin1String(place.Where)), QStringLiteral("T%1").arg(place.Key)) << place.Where;
    }
    // The print panel stops at its first missing key, the tools panel goes on.
    EXPECT_EQ(Form().ctlPrint1->PFButton[3]->text(), "T203");
    EXPECT_EQ(Form().ctlTools1->Check3->text(), "T300");

    // Show Tool Tips brings back the texts of both languages as they stand.
    Entry("mnuWorkspace_5")->trigger();
    ASSERT_FALSE(ShowTips);
    Entry("mnuWorkspace_5")->trigger();
    EXPECT_EQ(HoveredTip(1, 2), "Vorheriges Bild");
    EXPECT_EQ(HoveredTip(1, 3), "T2");

    // A dialog loaded now has the pack's texts, and the rest of the earlier ones.
    QPointer<OpenForm> dialog = new OpenForm(&Form());
    dialog->Form_Load();
    EXPECT_EQ(dialog->Check2->text(), "Alle Studien");
    EXPECT_EQ(dialog->Command3->text(), "Cancel");  // x501 was in no pack loaded since
    delete dialog.data();

    // The information windows are named after their Help entries as they stand.
    AboutForm about(&Form());
    EXPECT_EQ(about.windowTitle(), "  T84");
    HelpForm keys(&Form());
    EXPECT_EQ(keys.windowTitle(), "  T80");
}

TEST_F(MainWindowTexts, AnEmptyTextEmptiesItsControlAndLeavesNoTooltip) {
    ApplyPack(MarkedPack());
    ApplyPack(Pack({{1, ""}, {7, ""}, {22, ""}, {6, ""}, {20, ""}, {33, ""}, {41, ""}, {76, ""}}));
    EXPECT_EQ(TextAt("header"), "");
    EXPECT_EQ(TextAt("tab:2"), "");
    EXPECT_EQ(TextAt("label:6"), "");
    EXPECT_EQ(TextAt("menu:mnuFile_0"), "");
    EXPECT_EQ(TextAt("menu:mnuGlavni_3"), "");
    EXPECT_EQ(HoveredTip(1, 2), "");
    EXPECT_EQ(HoveredTip(2, 6), "");
    EXPECT_EQ(HoveredTip(3, 2), "");
    EXPECT_EQ(HoveredTip(1, 3), "T2");

    // The option button whose label is empty shows no tooltip either, also
    // after Show Tool Tips went off and on.
    Form().DoText();
    EXPECT_EQ(HoveredTip(2, 1), "");
    Entry("mnuWorkspace_5")->trigger();
    Entry("mnuWorkspace_5")->trigger();
    ASSERT_TRUE(ShowTips);
    EXPECT_EQ(HoveredTip(1, 2), "");
    EXPECT_EQ(HoveredTip(2, 1), "");
    EXPECT_EQ(HoveredTip(1, 3), "T2");

    // The dialogs' captions follow the emptied menu texts.
    QPointer<OpenForm> dialog = new OpenForm(&Form());
    dialog->Form_Load();
    EXPECT_EQ(dialog->windowTitle(), "  ");
    delete dialog.data();
}

TEST_F(MainWindowTexts, WithShowToolTipsOffALanguageChangeShowsNoTooltipUntilItIsOnAgain) {
    Form().LangInitTextEng();
    Entry("mnuWorkspace_5")->trigger();  // Show Tool Tips off
    ASSERT_FALSE(ShowTips);
    ASSERT_EQ(ButtonsShowingTips(), QStringList());

    TextCollection pack = MarkedPack();
    ApplyPack(pack);
    EXPECT_EQ(ButtonsShowingTips(), QStringList());
    Form().DoText();  // an option's text changes while tips are off
    EXPECT_EQ(ButtonsShowingTips(), QStringList());

    Entry("mnuWorkspace_5")->trigger();  // on again
    ASSERT_TRUE(ShowTips);
    EXPECT_EQ(HoveredTip(1, 2), "T1");
    EXPECT_EQ(HoveredTip(1, 8), "T5");
    EXPECT_EQ(HoveredTip(2, 6), "T7");
    EXPECT_EQ(HoveredTip(2, 20), "T18");
    // The option buttons name their states in the new texts.
    EXPECT_EQ(HoveredTip(2, 1), Form().labTxt[6]->text());
    EXPECT_EQ(Form().labTxt[6]->text(), "T33");
    // What the lists keep for the buttons: the new texts, the option
    // button's state text included.
    EXPECT_EQ(Toolbar1Tips.value(2), "T1");
    EXPECT_EQ(Toolbar2Tips.value(6), "T7");
    EXPECT_EQ(Toolbar2Tips.value(1), "T33");
}

TEST_F(MainWindowTexts, TextsThatLookLikeMarkupAreShownAsTheyStand) {
    ApplyPack(Pack({{1, "<b>Zur&uuml;ck</b>"}, {28, "<i>Text</i> an"}, {502, "<u>OK</u>"}, {604, "<b>Name</b>:"},
                    {200, "1 x 1"}, {201, "<i>2 x 2</i>"}}));
    EXPECT_EQ(HoveredTip(1, 2), "<b>Zur&uuml;ck</b>");
    EXPECT_EQ(Form().labTxt[11]->textFormat(), Qt::PlainText);
    EXPECT_EQ(ShownToolTip(Form().ctlPrint1->cmdPSize[1]->toolTip()), "<i>2 x 2</i>");

    frmFavorites favorites(&Form());
    EXPECT_EQ(favorites.Label1->text(), "<b>Name</b>:");
    EXPECT_EQ(favorites.Label1->textFormat(), Qt::PlainText);
}

}  // namespace
