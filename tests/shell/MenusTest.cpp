// The menus and toolbars on a shown main window whose image windows hold
// patients: entries and buttons triggered by name, the captions DoText keeps,
// presets saved and applied, the preset popup, tooltips switched off, Save
// Image as BMP, help, favourites and the drawing-tool choice.
#include "annotate/AnnotateState.h"
#include "annotate/Shapes.h"
#include "annotate/ToolTable.h"
#include "annotate/ToolsPanel.h"
#include "platform/DocumentLauncher.h"
#include "shell/MenuDecisions.h"
#include "shell/MenuServices.h"
#include "shell/ShellState.h"
#include "shell/ToolbarPictures.h"
#include "tests/shell/ShownWindowFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalAnswer.h"
#include "texts/AboutForm.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QUrl>

#include <cstring>
#include <optional>
#include <vector>

namespace {

using shelltest::kRampPatient;

// Test fixture over a shown main window whose helpers reach menu entries and toolbar buttons by
// object name, so each test can press a control the way a user would and then read what it shows.
class Menus : public shelltest::ShownWindow {
protected:
    // Searches every QAction child of the form by object name. A name that is not found is
    // recorded as a failed expectation that names it, and null is returned, so the test goes on
    // instead of stopping at the first missing control.
    QAction* Action(const char* name) {
        auto* action = form().findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    // Triggers only an action that was found, so a wrong name fails once through Action's
    // expectation rather than crashing on a null pointer.
    void Trigger(const char* name) {
        if (QAction* action = Action(name)) action->trigger();
    }
    // Gives an empty string for a missing entry, which then fails the comparison it is used in.
    QString Caption(const char* name) {
        QAction* action = Action(name);
        return action ? action->text() : QString();
    }
    // Button numbers count from 1, as in object names such as "Toolbar2_3", so button 1 is
    // actions().at(0). widgetForAction returns the tool button widget that receives the mouse
    // clicks and help events sent below.
    QWidget* ButtonWidget(QToolBar* toolbar, int button) {
        return toolbar->widgetForAction(toolbar->actions().at(button - 1));
    }
    // The text of labTxt[k]. DoText copies these label texts onto the toggle entries and
    // tool-strip tooltips, so comparing against Label(k) still holds whatever language is loaded.
    QString Label(int k) { return form().labTxt[k]->text(); }
};

// ---- the menu tree ----------------------------------------------------------------

TEST_F(Menus, TheBarHoldsFiveMenusWithTheirSubmenusShortcutsAndCheckMarks) {
    // Titles are collected in the order the menu bar holds them, so the comparison also checks the
    // order of the menus.
    QStringList titles;
    for (QAction* title : form().menuBar()->actions()) titles << title->text();
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Tools", "F&avorites", "&Help"}));
    EXPECT_EQ(Action("mnuView_4")->menu()->objectName(), QStringLiteral("mnuWorkspace"));
    EXPECT_EQ(Action("mnuView_6")->menu()->objectName(), QStringLiteral("mnuPreset"));
    EXPECT_EQ(form().mnuFav, form().findChild<QMenu*>(QStringLiteral("mnuFav")));

    // Each shortcut is parsed into a QKeySequence before the comparison, so the check does not
    // depend on how the key names are spelled.
    const std::pair<const char*, const char*> shortcuts[] = {
        {"mnuFile_0", "Ctrl+O"}, {"mnuView_0", "Ctrl+A"},  {"mnuView_2", "Ctrl+T"}, {"mnuTools_0", "F1"},
        {"mnuTools_5", "F5"},    {"mnuTools_9", "Ctrl+W"}, {"mnuTools_10", "Ctrl+S"}, {"mnuTools_12", "Ctrl+Z"},
    };
    for (const auto& [name, keys] : shortcuts) {
        EXPECT_EQ(Action(name)->shortcut(), QKeySequence(QString::fromLatin1(keys))) << name;
    }
    // Only actions whose names start with "mnu" are counted, so checkable toolbar actions such as
    // the tool-strip buttons do not enter the list.
    QStringList checkable;
    for (QAction* action : form().findChildren<QAction*>()) {
        if (action->isCheckable() && action->objectName().startsWith(QStringLiteral("mnu"))) {
            checkable << action->objectName();
        }
    }
    // findChildren does not return actions in menu order, so the list is sorted before it is
    // compared with the sorted expected names.
    checkable.sort();
    EXPECT_EQ(checkable, QStringList({"mnuView_0", "mnuView_1", "mnuView_2", "mnuWorkspace_5"}));
    // The Help menu skips index 4.
    EXPECT_EQ(form().findChild<QAction*>(QStringLiteral("mnuHelp_4")), nullptr);
    // Index 5 is the separator that comes after the gap left at index 4.
    EXPECT_TRUE(Action("mnuHelp_5")->isSeparator());
}

TEST_F(Menus, TheCheckMarksFollowTheViewOptionsWhicheverWayTheyAreSwitched) {
    // Loads the test patient into image window 0, which the view options act on.
    Open(0, kRampPatient);
    // The entry switches SoftImages on, checks itself and saves the new value as the text "True".
    Trigger("mnuView_1");
    EXPECT_TRUE(SoftImages);
    EXPECT_TRUE(Action("mnuView_1")->isChecked());
    EXPECT_EQ(StoredText(QStringLiteral("SoftImages")), QStringLiteral("True"));
    // A real Ctrl+T on the window, through the entry's shortcut.
    Stroke(Qt::Key_T, Qt::ControlModifier);
    // The key goes through the entry's shortcut, so the flag and the check mark both change, just
    // as they do when the entry is triggered.
    EXPECT_TRUE(TrackSlices);
    EXPECT_TRUE(Action("mnuView_2")->isChecked());
    // Triggering the entry a second time switches the option back off and clears its check mark,
    // which shows the mark follows the state from either direction.
    Trigger("mnuView_2");
    EXPECT_FALSE(TrackSlices);
    EXPECT_FALSE(Action("mnuView_2")->isChecked());
}

TEST_F(Menus, TheLanguageEntryShowsOnlyWhenTheProgramFolderHasLanguagePacks) {
    // A fresh temporary folder stands as the program folder, so at the start no "Lang" folder
    // exists and both language entries stay hidden.
    QTemporaryDir program;
    MenuServices::Current().ProgramFolder = program.path();
    EXPECT_FALSE(Action("mnuWorkspace_2")->isVisible());
    EXPECT_FALSE(Action("mnuWorkspace_3")->isVisible());

    // LangMakeMenu scans the folder again each time it runs, so every call below sees the folder
    // as the test has just left it.
    form().LangMakeMenu();  // no "Lang" folder
    EXPECT_FALSE(Action("mnuWorkspace_3")->isVisible());
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Lang")));
    form().LangMakeMenu();  // an empty one
    EXPECT_FALSE(Action("mnuWorkspace_3")->isVisible());

    // An empty file with a ".txt" name is enough for the folder to count as holding a language
    // pack, and that makes both entries visible.
    QFile pack(program.path() + QStringLiteral("/Lang/Deutsch.txt"));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.close();
    form().LangMakeMenu();
    EXPECT_TRUE(Action("mnuWorkspace_2")->isVisible());
    EXPECT_TRUE(Action("mnuWorkspace_3")->isVisible());
}

// ---- DoText ---------------------------------------------------------------------------

TEST_F(Menus, TheToggleEntriesAndToolStripButtonsNameTheStateAfterEachSwitch) {
    Open(0, kRampPatient);
    QToolBar* strip = form().Toolbar2;
    // Reads the tooltip of a 1-based Toolbar2 button, for comparison with the menu caption of the
    // same toggle.
    const auto tip = [&](int button) { return strip->actions().at(button - 1)->toolTip(); };

    Trigger("mnuTools_2");  // mouse speed, from the menu
    EXPECT_TRUE(MouseSlow);
    EXPECT_EQ(Caption("mnuTools_2"), Label(8));
    EXPECT_EQ(tip(3), Label(8));
    // The icon is compared as a 16-pixel image with the slow-mouse picture ImageListPicture(2, 7),
    // so a picture that did not change with the state would be caught.
    EXPECT_EQ(strip->actions().at(2)->icon().pixmap(16).toImage(),
              ImageListPicture(2, 7).pixmap(16).toImage());  // the slow picture

    // Toolbar2_3 switches the same flag as mnuTools_2. Label 9 names the other state, and both the
    // entry and the button take it.
    Trigger("Toolbar2_3");  // and back, from the tool strip
    EXPECT_FALSE(MouseSlow);
    EXPECT_EQ(Caption("mnuTools_2"), Label(9));
    EXPECT_EQ(tip(3), Label(9));

    // The starting value of TextOnImages is not fixed, so it is recorded first. Label 10 names the
    // on state and label 11 the off state.
    const bool textOn = TextOnImages;
    Trigger("Toolbar2_4");
    EXPECT_NE(TextOnImages, textOn);
    EXPECT_EQ(Caption("mnuTools_3"), Label(TextOnImages ? 10 : 11));
    EXPECT_EQ(tip(4), Caption("mnuTools_3"));

    // With one window the layout entry and button take label 7, the text for a single window.
    Trigger("Toolbar2_1");  // one window
    ASSERT_EQ(WindowCount, 1);
    EXPECT_EQ(Caption("mnuTools_0"), Label(7));
    EXPECT_EQ(tip(1), Label(7));

    // With the black background on, the workspace colour entry takes label 2.
    Trigger("mnuWorkspace_0");  // black background on
    EXPECT_TRUE(WinBlack);
    EXPECT_EQ(Caption("mnuWorkspace_0"), Label(2));

    // Moving the panel to the left saves "True", puts picButtons at x 0 and gives the entry label
    // 1.
    Trigger("mnuWorkspace_1");  // the panel to the left
    EXPECT_TRUE(LeftSideWorkspace);
    EXPECT_EQ(StoredText(QStringLiteral("LeftSideWorkspace")), QStringLiteral("True"));
    EXPECT_EQ(form().picButtons->x(), 0);
    EXPECT_EQ(Caption("mnuWorkspace_1"), Label(1));
}

TEST_F(Menus, TheFunctionKeysRenameTheEntriesTheySwitch) {
    // F2 switches ImagesFixed, so the caption is label 4 when paging is fixed and label 5 when it
    // is not, whichever way the switch went.
    Open(0, kRampPatient);
    Stroke(Qt::Key_F2);
    EXPECT_EQ(Caption("mnuTools_1"), Label(ImagesFixed ? 4 : 5));
    // F1 leaves a single window, so the layout entry is renamed to label 7, as it is from the tool
    // strip.
    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 1);
    EXPECT_EQ(Caption("mnuTools_0"), Label(7));
}

// ---- presets ---------------------------------------------------------------------------

TEST_F(Menus, PresetNIsSavedHalfEvenIntoTheSlotThatButtonNPlusOneApplies) {
    // Presets are saved from window 0, so it needs an image loaded.
    Open(0, kRampPatient);
    struct Case {
        int preset;
        float offset, scale;
        int16_t storedOffset, storedScale;
    };
    // Values are rounded half to even: 100.5 becomes 100, 101.5 becomes 102, 37.5 becomes 38, 36.5
    // becomes 36 and -2.5 becomes -2. An offset of 40000 is held at the int16 limit 32767, and
    // 99.49 drops to 99.
    const Case cases[] = {
        {1, 100.5f, 37.5f, 100, 38},
        {3, 101.5f, 36.5f, 102, 36},
        {5, -2.5f, 3.0f, -2, 3},
        {2, 40000.0f, 99.49f, 32767, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Presets count backwards into slots: preset 1 goes to slot 4, preset 3 to slot 2 and
        // preset 5 to slot 0.
        const int slot = 5 - c.preset;
        // Menu entry names count from 0, so preset 3 is "mnuPreset_2".
        const QString entry = QStringLiteral("mnuPreset_%1").arg(c.preset - 1);
        EXPECT_EQ(Caption(entry.toLatin1().constData()),
                  QStringLiteral("Save Brightness and Contrast to Preset %1").arg(c.preset));
        WinRecs[0].DispOffset = c.offset;
        WinRecs[0].DispScale = c.scale;
        Trigger(entry.toLatin1().constData());
        EXPECT_EQ(DefOfset[slot], c.storedOffset);
        EXPECT_EQ(DefScala[slot], c.storedScale);
        // Each slot is saved under its own key, for example DefOfset2 and DefScala2 for preset 3,
        // holding the rounded whole number as text.
        EXPECT_EQ(StoredText(QStringLiteral("DefOfset%1").arg(slot)), QString::number(c.storedOffset));
        EXPECT_EQ(StoredText(QStringLiteral("DefScala%1").arg(slot)), QString::number(c.storedScale));

        // Button n + 1 of the preset toolbar brings the saved values back.
        WinRecs[0].DispOffset = 0;
        // Both values are changed to something else first, so that restoring the saved ones can be
        // seen.
        WinRecs[0].DispScale = 200;
        // Toolbar4 button preset + 1 applies the same slot: preset 3 is button 4, which applies
        // slot 2.
        Trigger(QStringLiteral("Toolbar4_%1").arg(c.preset + 1).toLatin1().constData());
        EXPECT_EQ(WinRecs[0].DispOffset, c.storedOffset);
        EXPECT_EQ(WinRecs[0].DispScale, c.storedScale);
    }
}

TEST_F(Menus, PresetsAreNeitherSavedNorResetFromAnEmptyWindow) {
    Open(0, kRampPatient);
    WinRecs[0].DispOffset = 55;
    WinRecs[0].DispScale = 66;
    // Preset 1 saves the scale 66 into slot 4. That value is what must survive the triggers from
    // the empty window below.
    Trigger("mnuPreset_0");
    ASSERT_EQ(DefScala[4], 66);

    // Window 3 holds no image, so neither the save to preset 2 (slot 3) nor the reset entry may
    // change anything, and DefScala3 is never stored.
    CurWindow = 3;  // empty
    Trigger("mnuPreset_1");
    Trigger("mnuPreset_5");
    EXPECT_EQ(DefScala[4], 66);
    EXPECT_TRUE(StoredText(QStringLiteral("DefScala3")).isEmpty());

    CurWindow = 0;
    // From a window with an image, mnuPreset_5 resets all five slots to offset 0 and scale -1 and
    // saves "-1" for every scale.
    Trigger("mnuPreset_5");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(DefOfset[slot], 0);
        EXPECT_EQ(DefScala[slot], -1);
        EXPECT_EQ(StoredText(QStringLiteral("DefScala%1").arg(slot)), QStringLiteral("-1"));
    }
}

// ---- the preset popup ---------------------------------------------------------------

class PresetPopup : public Menus {
protected:
    // Replaces the popup service with a recorder that lists the visible entries of each popup it
    // is asked to show. When exactly one entry is visible, it triggers that entry, as a user
    // picking the only choice would.
    void SetUp() override {
        Menus::SetUp();
        MenuServices::Current().PopupMenu = [this](QMenu& menu, const QPoint&) {
            QStringList visible;
            for (QAction* entry : menu.actions()) {
                if (entry->isVisible()) visible << entry->objectName();
            }
            // One list is added per popup shown, so an empty vector means no popup opened at all.
            offered.push_back(visible);
            if (visible.size() == 1) form().findChild<QAction*>(visible.first())->trigger();
        };
    }
    // A right click at the centre of a 1-based Toolbar4 button.
    void RightClick(int button) {
        QWidget* widget = ButtonWidget(form().Toolbar4, button);
        QTest::mouseClick(widget, Qt::RightButton, {}, widget->rect().center());
    }

    std::vector<QStringList> offered;
};

// Button 4 applies slot 2, so its popup offers only the entry that saves into slot 2,
// "mnuPreset_2", which is preset 3. Triggering that entry saves the window's current values 12 and
// 34.
TEST_F(PresetPopup, APresetButtonOffersOnlyTheEntryThatSavesItsSlot) {
    Open(0, kRampPatient);
    WinRecs[0].DispOffset = 12;
    WinRecs[0].DispScale = 34;
    RightClick(4);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], QStringList{"mnuPreset_2"});
    EXPECT_EQ(Caption("mnuPreset_2"), QStringLiteral("Save Brightness and Contrast to Preset 3"));
    EXPECT_EQ(DefOfset[2], 12);  // slot 2, the one button 4 applies
    EXPECT_EQ(DefScala[2], 34);
    // After the popup, every entry of the Presets submenu is visible again, so the menu bar's
    // submenu is not left trimmed to a single entry.
    for (QAction* entry : form().findChild<QMenu*>(QStringLiteral("mnuPreset"))->actions()) {
        EXPECT_TRUE(entry->isVisible()) << entry->objectName().toStdString();
    }
}

TEST_F(PresetPopup, TheToolButtonsALeftClickAndAnEmptyWindowOpenNothing) {
    Open(0, kRampPatient);
    // Buttons 1 and 7 lie outside the preset buttons 2 to 6, so a right click on them offers
    // nothing.
    RightClick(1);
    RightClick(7);
    QWidget* preset = ButtonWidget(form().Toolbar4, 3);
    // A left click on a preset button applies the preset and opens no popup.
    QTest::mouseClick(preset, Qt::LeftButton, {}, preset->rect().center());
    EXPECT_TRUE(offered.empty());

    CurWindow = 2;  // empty
    // On an empty window even a preset button's right click opens no popup.
    RightClick(3);
    EXPECT_TRUE(offered.empty());
}

// ---- tooltips ------------------------------------------------------------------------------

class ToolTips : public Menus {
protected:
    // The tooltip a hovering pointer would bring up over a toolbar button.
    QString ShownTip(QToolBar* toolbar, int button) {
        QToolTip::hideText();  // fades out, so wait until it is gone
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        // Sends a ToolTip help event at the button's centre and its global position, as a pointer
        // resting there would. The raw tooltip text is returned, or an empty string when none
        // shows.
        QWidget* widget = ButtonWidget(toolbar, button);
        const QPoint at = widget->rect().center();
        QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

TEST_F(ToolTips, ShowToolTipsOffLeavesNoToolbarTooltip) {
    // Turns tips on and sets up the toggles, then lets DoText write the state texts, so that
    // button 1 of Toolbar2 carries the label 6 text asserted below.
    ShowTips = true;
    form().ToggleOption(3, true);
    form().DoText();
    ASSERT_EQ(ShownTip(form().Toolbar1, 2), QStringLiteral("Prev Image"));
    ASSERT_EQ(ShownTip(form().Toolbar2, 1), Label(6));
    EXPECT_TRUE(Action("mnuWorkspace_5")->isChecked());

    // Switching tips off clears the check mark and saves the text "False".
    Trigger("mnuWorkspace_5");
    EXPECT_FALSE(ShowTips);
    EXPECT_FALSE(Action("mnuWorkspace_5")->isChecked());
    EXPECT_EQ(StoredText(QStringLiteral("ShowTips")), QStringLiteral("False"));
    // Checks every button of all four toolbars, and none of them may bring up a tooltip.
    for (QToolBar* toolbar : {form().Toolbar1, form().Toolbar2, form().Toolbar3, form().Toolbar4}) {
        for (int button = 1; button <= toolbar->actions().size(); ++button) {
            EXPECT_EQ(ShownTip(toolbar, button), QString()) << toolbar->objectName().toStdString() << ' ' << button;
        }
    }
    // The tool strip's state tooltips are kept for when tips come back.
    EXPECT_EQ(form().Toolbar2->actions().at(0)->toolTip(), Label(6));
    // Switching tips back on shows the state tooltip again without another DoText call.
    Trigger("mnuWorkspace_5");
    EXPECT_EQ(ShownTip(form().Toolbar2, 1), Label(6));
}

TEST_F(ToolTips, ThePresetToolbarNeverShowsATooltip) {
    ShowTips = true;
    // Toolbar4's seven buttons stay silent even with tips on.
    for (int button = 1; button <= 7; ++button) EXPECT_EQ(ShownTip(form().Toolbar4, button), QString()) << button;
}

// ---- Save Image as BMP --------------------------------------------------------------

class SaveBmp : public Menus {
protected:
    // Replaces the file chooser with a recorder that keeps each suggested path and returns chosen.
    // An empty chosen stands for a cancelled dialog.
    void SetUp() override {
        Menus::SetUp();
        MenuServices::Current().ChooseBmpFile = [this](QWidget*, const QString& suggested) {
            suggestions << suggested;
            return chosen;
        };
    }
    QString Path(const char* name) { return out_.filePath(QString::fromLatin1(name)); }
    // A file that cannot be opened reads as empty, so a file that was never written compares as an
    // empty QByteArray.
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir out_;
    QString chosen;
    QStringList suggestions;
};

TEST_F(SaveBmp, TheWindowAsShownWithItsShapeIsWrittenAsA24BitBmp) {
    Open(0, kRampPatient);
    // Draws a red freehand segment 3 pixels wide along y 40 from x 20 to x 100. The point (60, 40)
    // on it must come out red in the saved file.
    PictureBox& window = *form().Slika[0];
    clsLine segment;
    segment.objType = ShapeKind::Freehand;
    segment.FontColor = 0x0000FF;  // red
    segment.LineWidth = 3;
    segment.X1 = 20;
    segment.Y1 = 40;
    segment.X2 = 100;
    segment.Y2 = 40;
    segment.OrgScala = static_cast<int16_t>(window.ScaleWidth());
    WindowLines[0] = {segment};
    // Redraws window 0 so that its image holds the shape before it is saved.
    form().Promeni(0, false);
    ASSERT_EQ(window.Image().pixel(60, 40), qRgb(255, 0, 0));

    chosen = Path("shot.bmp");
    Trigger("mnuFile_2");
    ASSERT_EQ(suggestions.size(), 1);
    // Beside the image, on its name with "bmp".
    EXPECT_EQ(suggestions[0],
              WinRecs[0].Folder + MenuDecisions::SuggestedBmpName(WinRecs[0].ImageNames[WinRecs[0].CurImage]));
    EXPECT_TRUE(suggestions[0].endsWith(QStringLiteral(".bmp")));

    const QByteArray bytes = Contents(chosen);
    // A BMP starts with a 14-byte file header and a 40-byte info header, so a valid file is longer
    // than 54 bytes.
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    uint16_t bitsPerPixel = 0;
    // The bit count sits at byte 28: 14 bytes of file header plus 14 bytes into the info header.
    // It must be 24 for a 24-bit file.
    std::memcpy(&bitsPerPixel, bytes.constData() + 28, 2);
    EXPECT_EQ(bitsPerPixel, 24);
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(bytes, "BMP"));
    EXPECT_EQ(saved.size(), window.Image().size());
    EXPECT_EQ(saved.pixel(60, 40), qRgb(255, 0, 0));
    // Both images are converted to RGB32 first, so only the pixels are compared and not the
    // storage formats.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.Image().convertToFormat(QImage::Format_RGB32));
}

TEST_F(SaveBmp, ImageMeasurementAndFavouriteFilesAreNeverWrittenOver) {
    Open(0, kRampPatient);
    // Every question is answered Yes, so a protected file is kept by the rule itself and not
    // because the replace question was refused.
    MessageRecorder messages(MsgBox::Answer::Yes);
    for (const char* name : {"X.ima", "Y.AMI", "Z.lqm", "W.fav"}) {
        SCOPED_TRACE(name);
        chosen = Path(name);
        Write(chosen, "keep");
        Trigger("mnuFile_2");
        EXPECT_EQ(Contents(chosen), QByteArray("keep"));
    }
    // A protected name is refused even when no file exists yet, and nothing is created.
    chosen = Path("new.ima");
    Trigger("mnuFile_2");
    EXPECT_FALSE(QFile::exists(chosen));
    // Five messages for five attempts means each refusal is one OK-only message and no replace
    // question comes before it. The last one names the file with native separators.
    ASSERT_EQ(messages.seen.size(), 5u);
    EXPECT_TRUE(messages.seen.back().prompt.contains(QDir::toNativeSeparators(chosen)));
    EXPECT_EQ(messages.seen.back().buttons, MsgBox::Buttons::OkOnly);
}

TEST_F(SaveBmp, AnExistingFileIsReplacedOnlyWhenTheUserAgrees) {
    Open(0, kRampPatient);
    chosen = Path("old.bmp");
    Write(chosen, "old");
    {
        // Answering No to the Yes/No replace question leaves the old contents as they were.
        MessageRecorder no(MsgBox::Answer::No);
        Trigger("mnuFile_2");
        ASSERT_EQ(no.seen.size(), 1u);
        EXPECT_EQ(no.seen[0].buttons, MsgBox::Buttons::YesNo);
        EXPECT_EQ(Contents(chosen), QByteArray("old"));
    }
    MessageRecorder yes(MsgBox::Answer::Yes);
    Trigger("mnuFile_2");
    // With Yes, the file is replaced by a bitmap, which starts with "BM".
    EXPECT_EQ(Contents(chosen).left(2), QByteArray("BM"));
}

// A write that fails is told once, naming the file, and leaves an older
// file as it was: a disc that fills up mid-write, a folder that is gone, a
// name that is taken by a folder.
TEST_F(SaveBmp, AWriteThatFailsIsToldAndLeavesTheOlderFileWhole) {
    Open(0, kRampPatient);
    // A folder named taken.bmp makes the save to that name fail.
    ASSERT_TRUE(QDir(out_.path()).mkdir(QStringLiteral("taken.bmp")));
    struct Case {
        const char* what;
        QString path;
        bool fullDisc;
        bool existing;
    };
    const Case cases[] = {
        {"full disc", Path("old.bmp"), true, true},
        {"folder gone", Path("gone/shot.bmp"), false, false},
        {"a folder's name", Path("taken.bmp"), false, true},
    };
    // old.bmp exists before the loop. It serves the full-disc case and must still read "old" at
    // the end.
    Write(Path("old.bmp"), "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chosen = c.path;
        MessageRecorder yes(MsgBox::Answer::Yes);
        {
            // The 4096-byte limit lasts only inside this block, for the full-disc case. Active()
            // is asserted so that the case cannot pass without the limit in place.
            std::optional<FileSizeLimit> fullDisc;
            if (c.fullDisc) {
                fullDisc.emplace(4096);
                ASSERT_TRUE(fullDisc->Active());
            }
            Trigger("mnuFile_2");
        }
        // The question whether to replace an existing file, then the failure.
        ASSERT_EQ(yes.seen.size(), c.existing ? 2u : 1u);
        const MsgBox::Request& told = yes.seen.back();
        EXPECT_TRUE(told.prompt.contains(QDir::toNativeSeparators(c.path))) << told.prompt.toStdString();
        EXPECT_EQ(told.buttons, MsgBox::Buttons::OkOnly);
        EXPECT_EQ(told.icon, MsgBox::Icon::Exclamation);
    }
    // The failed write did not cut down or change the older file, and the folder kept its name.
    EXPECT_EQ(Contents(Path("old.bmp")), QByteArray("old"));
    EXPECT_TRUE(QFileInfo(Path("taken.bmp")).isDir());
}

// The program's own save dialog opens in the image's folder, whatever the
// folder the program was started from.
TEST_F(SaveBmp, TheDialogOpensInTheImagesFolder) {
    Open(0, kRampPatient);
    // Puts the real services back, so the program's own QFileDialog opens instead of the recorder
    // set up by the fixture.
    MenuServices::ResetServices();
    QString shownFolder;
    QString shownName;
    // The zero-delay timer runs inside the dialog's modal event loop. It reads the folder and the
    // preselected name, then rejects the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // If no file dialog is active, both strings stay empty and the expectations below fail.
        if (!dialog) return;
        shownFolder = dialog->directory().absolutePath();
        shownName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->reject();
    });
    Trigger("mnuFile_2");
    const WindowRec& rec = WinRecs[0];
    EXPECT_EQ(shownFolder, QDir(rec.Folder).absolutePath());
    // Shows that the folder comes from the image and not from the working directory.
    EXPECT_NE(shownFolder, QDir::currentPath());
    EXPECT_EQ(shownName, MenuDecisions::SuggestedBmpName(rec.ImageNames[rec.CurImage]));
}

TEST_F(SaveBmp, ACancelledDialogOrAnEmptyWindowSavesNothing) {
    MessageRecorder messages;
    Open(0, kRampPatient);
    // An empty choice is a cancel: the chooser was asked once and nothing is written to the
    // folder.
    chosen.clear();  // cancelled
    Trigger("mnuFile_2");
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_TRUE(QDir(out_.path()).isEmpty());

    CurWindow = 1;  // empty: the dialog does not even open
    chosen = Path("empty.bmp");
    Trigger("mnuFile_2");
    EXPECT_EQ(suggestions.size(), 1);
    EXPECT_FALSE(QFile::exists(chosen));
    // Neither the cancel nor the empty window produced a message.
    EXPECT_TRUE(messages.seen.empty());
}

// ---- help ---------------------------------------------------------------------------------

class Help : public Menus {
protected:
    void SetUp() override {
        Menus::SetUp();
        // Help pages are looked for under the temporary program folder. Its "help" folder is
        // created here with no pages in it.
        MenuServices::Current().ProgramFolder = program_.path();
        // The launcher is replaced by one that records each URL and returns opens, so each test
        // can choose whether a launch works.
        DocumentLauncher::SetHandler([this](const QUrl& url) {
            opened << url;
            return opens;
        });
        ASSERT_TRUE(QDir(program_.path()).mkdir(QStringLiteral("help")));
    }
    QString Page(const char* name) { return program_.path() + QStringLiteral("/help/") + QString::fromLatin1(name); }
    // Creates an empty page. Its existence alone is enough for the entry to launch it.
    void WritePage(const char* name) {
        QFile page(Page(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }

    QTemporaryDir program_;
    QList<QUrl> opened;
    bool opens = true;
};

TEST_F(Help, TheSerbianPageOpensForASerbianLanguagePack) {
    WritePage("vantorel_help.html");
    WritePage("vantorel_uputstvo.html");
    MessageRecorder messages;
    // The pack name in mixed case still selects the Serbian page. English then selects the English
    // page, for both the contents entry and the web entry.
    StoreText(QStringLiteral("LangFilePath"), program_.path() + QStringLiteral("/Lang/SrPsKi.txt"));
    Trigger("mnuHelp_0");
    StoreText(QStringLiteral("LangFilePath"), QStringLiteral("English"));
    Trigger("mnuHelp_0");
    Trigger("mnuHelp_3");  // the web entry opens the same page
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(Page("vantorel_uputstvo.html")),
                                   QUrl::fromLocalFile(Page("vantorel_help.html")),
                                   QUrl::fromLocalFile(Page("vantorel_help.html"))}));
    EXPECT_TRUE(messages.seen.empty());
}

TEST_F(Help, TheAboutBoxsWebButtonOpensThePageTheWebEntryOpens) {
    StoreText(QStringLiteral("LangFilePath"), program_.path() + QStringLiteral("/Lang/srpski.txt"));
    opens = false;  // a page that does not open leaves the box open and says nothing
    MessageRecorder messages;
    bool stayedOpen = false;
    // Runs when the About box shows modally. It presses the web button Command3, notes whether the
    // box is still visible, then closes it with Command1.
    AnswerModal<AboutForm>(&form(), [&](AboutForm& about) {
        QTest::mouseClick(about.Command3, Qt::LeftButton);
        stayedOpen = about.isVisible();
        QTest::mouseClick(about.Command1, Qt::LeftButton);
    });
    Trigger("mnuHelp_6");
    Trigger("mnuHelp_3");
    EXPECT_TRUE(stayedOpen);
    // Both the About box's web button and the web entry launched the Serbian page, because the
    // stored pack is srpski.txt.
    EXPECT_EQ(opened, QList<QUrl>({QUrl::fromLocalFile(Page("vantorel_uputstvo.html")),
                                   QUrl::fromLocalFile(Page("vantorel_uputstvo.html"))}));
    EXPECT_TRUE(messages.seen.empty());
}

TEST_F(Help, AMissingPageAndAFailedLaunchAreSaidInTheirOwnMessages) {
    MessageRecorder messages;
    // No page has been written yet, so nothing is launched and an Information message titled like
    // the main window is shown instead.
    Trigger("mnuHelp_0");
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(messages.seen.size(), 1u);
    EXPECT_EQ(messages.seen[0].prompt,
              QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
    EXPECT_EQ(messages.seen[0].icon, MsgBox::Icon::Information);
    EXPECT_EQ(messages.seen[0].title, form().windowTitle());

    // The page now exists, but the launcher reports failure, which brings a different, OK-only
    // message.
    WritePage("vantorel_help.html");
    opens = false;
    Trigger("mnuHelp_0");
    ASSERT_EQ(messages.seen.size(), 2u);
    EXPECT_EQ(messages.seen[1].prompt, QStringLiteral("Error loading Help file!"));
    EXPECT_EQ(messages.seen[1].buttons, MsgBox::Buttons::OkOnly);
    Trigger("mnuHelp_3");  // the web entry says nothing
    EXPECT_EQ(messages.seen.size(), 2u);
    // The web entry did try to launch the page, which makes two launches, but it showed no
    // message.
    EXPECT_EQ(opened.size(), 2);
}

TEST(HelpPages, StandInTheProgramsHelpFolder) {
    // Checks the real help pages installed in a "help" folder beside the running program, not the
    // temporary ones used by the fixture.
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/help/");
    for (const char* page : {"vantorel_help.html", "vantorel_uputstvo.html"}) {
        QFile file(folder + QString::fromLatin1(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page;
        EXPECT_TRUE(file.readAll().contains("Vantorel")) << page;
    }
}

// ---- dialogs and closing ---------------------------------------------------------------

TEST_F(Menus, AboutShowsTheAboutBoxModallyOverTheMainWindowUntilItsOkIsPressed) {
    QString title;
    QWidget* owner = nullptr;
    bool modal = false;
    // Reads the box's title, owner and modality while it is shown, then closes it with its OK
    // button, Command1.
    AnswerModal<AboutForm>(&form(), [&](AboutForm& about) {
        title = about.windowTitle();
        owner = about.parentWidget();
        modal = about.isModal();
        QTest::mouseClick(about.Command1, Qt::LeftButton);
    });
    Trigger("mnuHelp_6");
    EXPECT_EQ(title, QStringLiteral("  About"));
    EXPECT_EQ(owner, &form());
    EXPECT_TRUE(modal);
    // Once OK is pressed, no modal widget is left and no AboutForm remains among the form's
    // children.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form().findChildren<AboutForm*>().isEmpty());
}

TEST_F(Menus, TheDialogEntriesOpenTheirWindowsOverTheMainWindowAndExitClosesIt) {
    std::vector<std::pair<QString, MForm*>> shown;
    // Replaces the chooser opener with one that records the owner it is given, so the language
    // entry can be checked without showing the real chooser.
    StartupDialogs::SetLanguageChooserOpener([&](MForm* owner) { shown.emplace_back("language", owner); });
    Trigger("mnuWorkspace_3");
    const std::vector<std::pair<QString, MForm*>> expected = {{"language", &form()}};
    EXPECT_EQ(shown, expected);

    // The Exit entry leaves the main window no longer visible.
    Trigger("mnuFile_6");
    EXPECT_FALSE(form().isVisible());
}

// ---- favourites ----------------------------------------------------------------------------

TEST_F(Menus, TheFavouritesDialogOpensBesideTheWindowWithTheSuggestedName) {
    struct Opened {
        MenuServices::FavoritesMode mode;
        QString name;
        QPoint at;
    };
    std::vector<Opened> opened;
    // Replaces the favourites dialog with a recorder of the mode, suggested name and position it
    // is opened with.
    MenuServices::Current().ShowFavorites = [&](MForm&, MenuServices::FavoritesMode mode, const QString& name,
                                                const QPoint& at) { opened.push_back({mode, name, at}); };
    CurWindow = 1;  // empty: nothing to add, but favourites can be deleted
    Trigger("mnuFav_0");
    // Adding needs an image, so the empty window opens nothing. Delete mode still opens.
    EXPECT_TRUE(opened.empty());
    Trigger("mnuFav_1");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].mode, MenuServices::FavoritesMode::Delete);

    // The name is built as number-study-image name, here "<number>-1-1 <name>" for the study and
    // image asked for in this Open call.
    Open(0, kRampPatient, 1, 1);
    // Focus is moved away first, so focus found on window 0 afterwards shows that the entry gave
    // it back.
    form().ListView->setFocus();
    Trigger("mnuFav_0");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].mode, MenuServices::FavoritesMode::Add);
    EXPECT_EQ(opened[1].name, WinRecs[0].HeaderText[1] + QStringLiteral("-1-1 ") + WinRecs[0].HeaderText[0]);
    // The dialog opens 50 pixels right of and 70 pixels below the form's position.
    EXPECT_EQ(opened[1].at, form().pos() + QPoint(50, 70));
    EXPECT_TRUE(form().Slika[0]->hasFocus());
}

// ---- choosing a drawing tool ---------------------------------------------------------------

TEST_F(Menus, ChoosingAToolCommitsAnOpenTextFromTheToolStripAndFromTheToolsMenu) {
    Open(0, kRampPatient);
    // With tool 2 chosen, a right click on window 0 opens a text box, and TextEditWindow becomes
    // 0.
    const auto openTextBox = [&] {
        MType = 2;
        QTest::mouseClick(form().Slika[0], Qt::RightButton, {}, QPoint(30, 30));
        ASSERT_EQ(TextEditWindow, 0);
    };
    openTextBox();
    // Choosing a tool from the strip commits the open text, setting TextEditWindow to -1, selects
    // tool 0, saves "0" and gives focus back to the window.
    Trigger("Toolbar2_16");
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_EQ(MType, 0);
    EXPECT_EQ(StoredText(QStringLiteral("MType")), QStringLiteral("0"));
    EXPECT_TRUE(form().Slika[0]->hasFocus());

    openTextBox();
    Trigger("mnuTools_16");
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_EQ(MType, 1);

    // Strip buttons 17 to 20 choose tools 1 to 4. mnuTools_15 and mnuTools_17 choose tools 0 and
    // 3.
    const std::pair<const char*, int16_t> tools[] = {{"Toolbar2_17", 1}, {"Toolbar2_18", 2}, {"Toolbar2_19", 3},
                                                     {"Toolbar2_20", 4}, {"mnuTools_15", 0}, {"mnuTools_17", 3}};
    for (const auto& [name, tool] : tools) {
        Trigger(name);
        EXPECT_EQ(MType, tool) << name;
    }
}

// Every place of a drawing tool reaches that tool: its tool-strip button
// (named after it, its picture then shown on the tools panel), its Tools
// menu entry, its preset-toolbar button (the same picture) and its command.
TEST_F(Menus, EachDrawingToolIsChosenAlikeFromEveryPlaceItHas) {
    Open(0, kRampPatient);
    const QList<QAction*> strip = form().Toolbar2->actions();
    const QList<QAction*> presets = form().Toolbar4->actions();
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    for (const ToolTable::Tool& tool : ToolTable::kTools) {
        SCOPED_TRACE(tool.Name);
        const QString name = QString::fromLatin1(tool.Name);
        // Another tool first, so that each choice below has something to change.
        const ToolTable::Tool& other = ToolTable::kTools[(tool.MType + 1) % ToolTable::kTools.size()];
        const QByteArray otherButton = QStringLiteral("Toolbar2_%1").arg(other.Toolbar2Button).toLatin1();
        const auto chooseOther = [&] {
            Trigger(otherButton.constData());
            ASSERT_EQ(MType, other.MType);
        };

        chooseOther();
        // Strip buttons count from 1, so this guards the index used on the next line.
        ASSERT_LT(tool.Toolbar2Button - 1, strip.size());
        QAction* button = strip[tool.Toolbar2Button - 1];
        EXPECT_EQ(button->toolTip(), name);
        button->trigger();
        EXPECT_EQ(MType, tool.MType);
        EXPECT_EQ(StoredText(QStringLiteral("MType")), QString::number(tool.MType));
        const QLabel* shown = form().ctlTools1->Image1;
        // The tools panel's picture is the button's icon drawn at the label's own size.
        EXPECT_EQ(shown->pixmap().toImage(), button->icon().pixmap(shown->size()).toImage());

        // kNone marks a tool that has no Tools menu entry or no preset-toolbar button. Those
        // places are then skipped.
        if (tool.ToolsMenuEntry != ToolTable::kNone) {
            chooseOther();
            const QByteArray entry = QStringLiteral("mnuTools_%1").arg(tool.ToolsMenuEntry).toLatin1();
            EXPECT_EQ(Caption(entry.constData()), name);
            Trigger(entry.constData());
            EXPECT_EQ(MType, tool.MType);
        }
        if (tool.PresetToolbarButton != ToolTable::kNone) {
            chooseOther();
            ASSERT_LT(tool.PresetToolbarButton - 1, presets.size());
            QAction* preset = presets[tool.PresetToolbarButton - 1];
            // The preset-toolbar button shows the same 16-by-16 picture as the strip button of the
            // same tool.
            EXPECT_EQ(picture(preset->icon()), picture(button->icon()));
            preset->trigger();
            EXPECT_EQ(MType, tool.MType);
        }
        chooseOther();
        // The command code reaches the same tool as the buttons and the entry.
        form().DoCommand(tool.Command);
        EXPECT_EQ(MType, tool.MType);
    }
}

// ---- navigation buttons ---------------------------------------------------------------------

TEST_F(Menus, BothNavigationToolbarsStepThroughImagesAndStudies) {
    Open(0, kRampPatient);
    const struct {
        const char* button;
        int16_t study, image;
    } steps[] = {
        {"Toolbar1_3", 0, 1}, {"Toolbar1_2", 0, 0}, {"Toolbar1_6", 1, 0}, {"Toolbar1_5", 0, 0},
        {"Toolbar3_8", 0, 1}, {"Toolbar3_7", 0, 0}, {"Toolbar3_5", 1, 0}, {"Toolbar3_4", 0, 0},
    };
    // Each step starts where the one before it stopped. Toolbar1 buttons 3, 2, 6 and 5, and
    // Toolbar3 buttons 8, 7, 5 and 4, go to the next image, the previous image, the next study and
    // the previous study, and each one comes back to study 0, image 0.
    for (const auto& s : steps) {
        Trigger(s.button);
        EXPECT_EQ(WinRecs[0].CurStudy, s.study) << s.button;
        EXPECT_EQ(WinRecs[0].CurImage, s.image) << s.button;
    }
}

}  // namespace
