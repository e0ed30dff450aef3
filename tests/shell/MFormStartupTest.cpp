// The main window's start-up: settings read by Form_Load, settings written
// when it closes, the staged sequencer and the Load Patient mouse guard.
#include "tests/support/MainWindowFixture.h"

#include "annotate/AnnotateState.h"
#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "annotate/SharedPrinter.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "shell/CommandLine.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "shell/ViewOptions.h"
#include "tests/support/ImageFileWriter.h"
#include "tests/support/MessageRecorder.h"
#include "viewer/ViewerState.h"
#include "viewer/WindowRec.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace {

using StartupFixture = MainWindowFixture;

// Form_Load runs on a store with no keys, so every value checked below is a built-in default.
TEST_F(StartupFixture, AnEmptyStoreGivesTheDefaults) {
    form_->Form_Load();

    EXPECT_EQ(form_->pos(), QPoint(0, 0));
    EXPECT_EQ(form_->size(), QSize(800, 600));
    EXPECT_FALSE(form_->isMaximized());
    EXPECT_EQ(MType, 0);
    EXPECT_FALSE(MouseSlow);
    // With MouseSlow off the drag divisor is 10; the next test turns it on through Option1 and
    // gets 20.
    EXPECT_EQ(DragDivX, 10);
    EXPECT_EQ(DragDivY, 10);
    EXPECT_TRUE(ImagesFixed);
    // Green is the border while ImagesFixed is on; the next test turns it off and gets yellow.
    EXPECT_EQ(form_->Shape1->BorderColor(), QColor(0, 255, 0));
    EXPECT_TRUE(TextOnImages);
    EXPECT_TRUE(ShowRelated && SoftImages && TrackSlices && ShowTips && WinBlack);
    EXPECT_EQ(form_->FormArea->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_FALSE(ExpertMode);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(DefOfset[i], 0);
        EXPECT_EQ(DefScala[i], -1);
    }
    // Only the first five slots default to offset 0 and scale -1; slot 5 of DefScala starts at 0.
    EXPECT_EQ(DefScala[5], 0);
    EXPECT_FALSE(LeftSideWorkspace);

    EXPECT_EQ(NewLine, QStringLiteral("\r\n"));
    // Positions and sizes are stored in twips, 15 per pixel on both axes here, so 1500 twips are
    // 100 pixels.
    EXPECT_FLOAT_EQ(TwipsPerPixelX, 15.0f);
    EXPECT_EQ(TwipsPerPixelY, 15);
    EXPECT_TRUE(TempFolder.endsWith('/') && QFileInfo(TempFolder).isDir());
    EXPECT_TRUE(FavoritesFolder.endsWith(QStringLiteral("/Favorites/")));
    EXPECT_TRUE(QFileInfo(FavoritesFolder).isDir());
    EXPECT_EQ(BaseFontSize, 8);
    EXPECT_EQ(form_->font().pointSize(), 8);
    EXPECT_TRUE(form_->PicText->isHidden());

    // The study list: four columns, only the second with a header text, the
    // third right-aligned, and the last fitted to the list.
    EXPECT_EQ(form_->ListView->columnCount(), 4);
    const QTreeWidgetItem* header = form_->ListView->headerItem();
    EXPECT_EQ(header->text(0), QString());
    EXPECT_EQ(header->text(1), QStringLiteral("Study"));
    EXPECT_EQ(header->text(2), QString());
    EXPECT_TRUE(header->textAlignment(2) & Qt::AlignRight);
    EXPECT_EQ(form_->ListView->columnWidth(0), 25);
    EXPECT_EQ(form_->ListView->columnWidth(1), 80);
    EXPECT_EQ(form_->ListView->columnWidth(2), 25);
    // The last column takes what the first three leave: the list width less 25 + 80 + 25 = 130
    // pixels, less 5 more.
    EXPECT_EQ(form_->ListView->columnWidth(3), form_->ListView->width() - 130 - 5);

    // Form_Load leaves the sequencer at stage 0 with its timer on a 100 ms interval; the stages
    // then run at 300 ms.
    EXPECT_EQ(form_->LoadState, 0);
    EXPECT_TRUE(form_->Timer2->isActive());
    EXPECT_EQ(form_->Timer2->interval(), 100);
}

TEST_F(StartupFixture, StoredValuesAreBroughtIntoEffect) {
    // MainTop 1500 and MainWidth 12000 and MainHeight 7500 give 100, 800 and 500 pixels at 15
    // twips each; the left of -1 ends at x 0.
    StoreText("MainLeft", "-1");
    StoreText("MainTop", "1500");
    StoreText("MainWidth", "12000");
    StoreText("MainHeight", "7500");
    StoreText("MType", "3");
    // The Boolean text is compared without regard to case: "false" and "FALSE" both read as off.
    // Option1 drives MouseSlow, Option2 ImagesFixed, and Option3 TextOnImages.
    StoreText("Option1", "True");
    StoreText("Option2", "false");
    StoreText("Option3", "FALSE");
    StoreText("WinBlack", "False");
    StoreText("ShowRelated", "False");
    StoreText("ExpertMode", "True");
    // The digit after DefOfset and DefScala picks the slot, so only slots 2 and 4 change and
    // DefScala[0] keeps its -1.
    StoreText("DefOfset2", "40");
    StoreText("DefScala4", "300");
    StoreText("LeftSideWorkspace", "True");
    form_->Form_Load();

    EXPECT_EQ(form_->pos(), QPoint(0, 100));
    EXPECT_EQ(form_->size(), QSize(800, 500));
    EXPECT_EQ(MType, 3);
    EXPECT_TRUE(MouseSlow);
    EXPECT_EQ(DragDivX, 20);
    EXPECT_EQ(DragDivY, 20);
    EXPECT_FALSE(ImagesFixed);
    EXPECT_EQ(form_->Shape1->BorderColor(), QColor(255, 255, 0));
    EXPECT_FALSE(TextOnImages);
    EXPECT_FALSE(WinBlack);
    // With WinBlack off the client area takes the panel's background colour instead of black.
    EXPECT_EQ(form_->FormArea->palette().color(QPalette::Window),
              form_->picButtons->palette().color(QPalette::Window));
    EXPECT_FALSE(ShowRelated);
    // SoftImages has no stored value here, so it keeps its default of on.
    EXPECT_TRUE(SoftImages);
    EXPECT_TRUE(ExpertMode);
    EXPECT_EQ(DefOfset[2], 40);
    EXPECT_EQ(DefScala[4], 300);
    EXPECT_EQ(DefScala[0], -1);
    EXPECT_TRUE(LeftSideWorkspace);
}

// Each view option is read from its own setting, shown on its own menu
// entry, and switched and saved again from that entry.
TEST_F(StartupFixture, EachViewOptionGoesThroughItsOwnSettingAndMenuEntry) {
    // Every option's own key is set to "False", so a flag still on afterwards would show an option
    // read from the wrong key.
    for (const ViewOptions::ViewOption& option : ViewOptions::kOptions) {
        StoreText(ViewOptions::KeyOf(option), QStringLiteral("False"));
    }
    form_->Form_Load();
    for (const ViewOptions::ViewOption& option : ViewOptions::kOptions) {
        SCOPED_TRACE(option.Key);
        EXPECT_FALSE(*option.Flag);
        // The menu entry is found by object name, built as the option's menu name, an underscore
        // and its entry.
        const QString entryName = QStringLiteral("%1_%2").arg(QLatin1String(option.Menu)).arg(option.Entry);
        QAction* entry = form_->findChild<QAction*>(entryName);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isCheckable(), option.CheckMark);
        EXPECT_FALSE(entry->isChecked());
        // Triggering the entry must switch the flag on, store "True" under the same key, and tick
        // the entry only if it shows a check mark.
        entry->trigger();
        EXPECT_TRUE(*option.Flag);
        EXPECT_EQ(StoredText(ViewOptions::KeyOf(option)), QStringLiteral("True"));
        EXPECT_EQ(entry->isChecked(), option.CheckMark);
    }
}

TEST_F(StartupFixture, TheSavedWindowStateIsApplied) {
    const struct {
        const char* stored;
        bool maximised;
    } cases[] = {{"2", true}, {"1", false}, {"0", false}, {"-1", false}};
    for (const auto& c : cases) {
        StoreText("MainState", c.stored);
        // Each case builds its own window, so the state applied in one case cannot carry into the
        // next.
        MForm window;
        window.Form_Load();
        EXPECT_EQ(window.isMaximized(), c.maximised) << c.stored;
        EXPECT_FALSE(window.isMinimized()) << c.stored;
    }
}

TEST_F(StartupFixture, ASavedPlacementOffTheScreensIsBroughtBack) {
    // The offscreen platform has one 800 x 600 screen.
    StoreText("MainLeft", "30000");
    StoreText("MainTop", "-1");
    StoreText("MainWidth", "18000");
    form_->Form_Load();
    EXPECT_EQ(form_->pos(), QPoint(0, 0));
    EXPECT_EQ(form_->size(), QSize(800, 600));
}

TEST_F(StartupFixture, ClosingInTheNormalStateSavesPlacementAndOptions) {
    form_->Form_Load();
    form_->move(30, 45);
    form_->resize(700, 500);
    MouseSlow = true;
    ImagesFixed = false;
    TextOnImages = true;
    ExpertMode = true;
    // Form_QueryUnload writes placement in twips: 30 and 45 pixels become 450 and 675, and 700 x
    // 500 becomes 10500 x 7500.
    form_->Form_QueryUnload();

    EXPECT_EQ(StoredText("MainState"), "0");
    EXPECT_EQ(StoredText("MainLeft"), "450");
    EXPECT_EQ(StoredText("MainTop"), "675");
    EXPECT_EQ(StoredText("MainWidth"), "10500");
    EXPECT_EQ(StoredText("MainHeight"), "7500");
    EXPECT_EQ(StoredText("Option1"), "True");
    EXPECT_EQ(StoredText("Option2"), "False");
    EXPECT_EQ(StoredText("Option3"), "True");
    EXPECT_EQ(StoredText("ExpertMode"), "True");

    // What was saved comes back at the next start.
    MForm next;
    next.Form_Load();
    EXPECT_EQ(next.geometry(), QRect(30, 45, 700, 500));
    EXPECT_TRUE(MouseSlow);
    EXPECT_FALSE(ImagesFixed);
}

// The placement is stored as odd values so that any rewrite on closing would show.
TEST_F(StartupFixture, ClosingMaximisedKeepsTheLastNormalPlacement) {
    StoreText("MainLeft", "111");
    StoreText("MainTop", "222");
    StoreText("MainWidth", "12345");
    StoreText("MainHeight", "9876");
    form_->Form_Load();
    form_->showMaximized();
    ASSERT_TRUE(form_->isMaximized());
    // Closing maximised writes state 2 but leaves the stored normal placement as it was, rather
    // than writing the maximised size.
    form_->Form_QueryUnload();

    EXPECT_EQ(StoredText("MainState"), "2");
    EXPECT_EQ(StoredText("MainLeft"), "111");
    EXPECT_EQ(StoredText("MainTop"), "222");
    EXPECT_EQ(StoredText("MainWidth"), "12345");
    EXPECT_EQ(StoredText("MainHeight"), "9876");
}

// ---- the sequencer -----------------------------------------------------------

class SequencerFixture : public MainWindowFixture {
protected:
    // Runs the ticks one after another, as the timer would, while the timer
    // is on; returns the stage after each tick.
    std::vector<int> RunTicks() {
        // Calls the tick handler directly and stops once the timer is off; the cap of 10 ticks
        // keeps a sequencer that never stops from looping forever.
        std::vector<int> stages;
        for (int tick = 0; tick < 10 && form_->Timer2->isActive(); ++tick) {
            form_->Timer2_Timer();
            stages.push_back(form_->LoadState);
        }
        return stages;
    }
};

TEST_F(SequencerFixture, AFirstStartRunsEveryStageOnce) {
    int chooserShown = 0;
    int guideShown = 0;
    // The opener stands in for the real dialog and hands stage 1 back at once; the checks show the
    // timer is stopped while the dialog is up.
    StartupDialogs::SetLanguageChooserOpener([&](MForm* owner) {
        ++chooserShown;
        // While the dialog is up the sequencer waits in its stage.
        EXPECT_EQ(owner->LoadState, 1);
        EXPECT_FALSE(owner->Timer2->isActive());
        StartupDialogs::HandBack(owner, 1);
    });
    StartupDialogs::SetQuickGuideOpener([&](MForm* owner) {
        ++guideShown;
        EXPECT_EQ(owner->LoadState, 3);
        StartupDialogs::HandBack(owner, 3);
    });
    form_->Form_Load();
    // MouseBlocked is set by hand so the last stage can be seen to clear it.
    MouseBlocked = true;

    // One stage per tick, 1 to 5, after which the timer is off with its interval raised from 100
    // to 300 ms.
    EXPECT_EQ(RunTicks(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(chooserShown, 1);
    EXPECT_EQ(guideShown, 1);
    EXPECT_FALSE(form_->Timer2->isActive());
    EXPECT_EQ(form_->Timer2->interval(), 300);
    EXPECT_FALSE(MouseBlocked);
    EXPECT_FALSE(AutoOpen);

    // Stage 0 selected the default tab 3 and wrote it back.
    EXPECT_EQ(form_->TabStrip1->SelectedIndex(), 3);
    EXPECT_EQ(StoredText("TabStrip"), "3");
    EXPECT_FALSE(form_->ctlPrint1->isHidden());
    EXPECT_TRUE(form_->ctlNotes1->isHidden());
    EXPECT_TRUE(form_->ctlTools1->isHidden());

    // Once running, further ticks change nothing.
    form_->Timer2_Timer();
    EXPECT_EQ(form_->LoadState, 5);
    EXPECT_FALSE(form_->Timer2->isActive());
}

TEST_F(SequencerFixture, StoredLanguageAndGuideSettingsSkipTheirDialogs) {
    int dialogsShown = 0;
    StartupDialogs::SetLanguageChooserOpener([&](MForm*) { ++dialogsShown; });
    StartupDialogs::SetQuickGuideOpener([&](MForm*) { ++dialogsShown; });
    // Both a plain language name and a file path count as a stored language, so neither case opens
    // the chooser.
    for (const char* language : {"English", "/somewhere/Deutsch.txt"}) {
        StoreText("LangFilePath", language);
        StoreText("QuickGuide", "True");
        MForm window;
        window.Form_Load();
        window.Timer2_Timer();
        window.Timer2_Timer();
        EXPECT_EQ(window.LoadState, 2) << language;
        window.Timer2_Timer();
        EXPECT_EQ(window.LoadState, 3) << language;
        window.Timer2_Timer();
        EXPECT_EQ(window.LoadState, 4) << language;
        window.Timer2_Timer();
        EXPECT_EQ(window.LoadState, 5) << language;
        EXPECT_FALSE(window.Timer2->isActive());
    }
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(SequencerFixture, ADialogThatDoesNotHandBackStillLetsTheStartUpFinish) {
    // An opener that never hands back stands for a dialog that was not opened; the stages still
    // run through to 5.
    StartupDialogs::SetLanguageChooserOpener([](MForm*) {});  // never opened
    int guideHandBacks = 0;
    StartupDialogs::SetQuickGuideOpener([&](MForm* owner) {
        // Closed twice (say by a button and then by the window's close box).
        StartupDialogs::HandBack(owner, 3);
        StartupDialogs::HandBack(owner, 3);
        guideHandBacks = owner->LoadState == 4 ? guideHandBacks + 1 : -1;
    });
    form_->Form_Load();
    EXPECT_EQ(RunTicks(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(guideHandBacks, 1);
}

TEST_F(SequencerFixture, AFolderOnTheCommandLineIsSavedAndItsFirstPatientShownInWindowZero) {
    QTemporaryDir patients;
    ASSERT_TRUE(patients.isValid());
    // Two patients; "B" sorts first, so it is the one opened.
    fixtures::FolderImage second{"C", 0, 1, ".ima", fixtures::TypicalImage("CARL", "2", 0, 1)};
    fixtures::FolderImage first{"B", 0, 1, ".ima", fixtures::TypicalImage("BERTA", "1", 0, 1)};
    // Every pixel of B's image is 2000, so the middle of window 0 shows one uniform grey.
    first.spec.pixel = [](int, int) { return uint16_t{2000}; };
    ASSERT_TRUE(fixtures::WritePatientFolder(patients.path().toStdString(), {second, first}));
    // The command line names one image file in quotes; its folder becomes the saved current
    // folder.
    SetProgramCommandLine("\"" + patients.path() + "/B-0-1.ima\"");
    StoreText("LangFilePath", "English");
    StoreText("QuickGuide", "True");
    form_->resize(1024, 700);
    form_->Form_Load();

    EXPECT_EQ(RunTicks(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(StoredText("CurrentFolder"), QDir::cleanPath(patients.path()));
    EXPECT_FALSE(AutoOpen);
    const WindowRec& rec = WinRecs[0];
    EXPECT_EQ(rec.Content, 1);
    EXPECT_EQ(rec.PatientKeys[rec.CurPatient], "B");
    EXPECT_EQ(rec.ImageNames[rec.CurImage], "B-0-1.ima");
    EXPECT_EQ(rec.HeaderText[0], "BERTA");
    // The image is drawn: its uniform value renders to a gray away from the
    // corner texts and the scale bar.
    const PictureBox* window0 = form_->Slika[0];
    const QRgb middle = window0->Image().pixel(window0->width() / 2, window0->height() / 2);
    // A grey that is not black, with equal red and blue, shows the image was drawn rather than
    // left blank.
    EXPECT_NE(qGray(middle), 0);
    EXPECT_EQ(qRed(middle), qBlue(middle));
}

TEST_F(SequencerFixture, AnUnusableCommandLineIsToldInAMessageAndStartsWithoutAFolder) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString textFile = scratch.filePath("notes.txt");
    ASSERT_TRUE(fixtures::WriteBytes(textFile.toStdString(), {'h', 'i'}));
    const QString emptyFolder = scratch.filePath("empty");
    ASSERT_TRUE(QDir().mkdir(emptyFolder));
    struct Case {
        QString argument;
        // An empty text means no message is expected for that case.
        QString told;  // what the message says; empty: no message
        QString savedFolder;
    };
    const Case cases[] = {
        {"/no/such/folder/anywhere", "\"/no/such/folder/anywhere\" does not exist", "/kept"},
        {textFile, "\"" + textFile + "\" is neither a folder nor an image file", "/kept"},
        {emptyFolder, "", emptyFolder},  // opens with an empty list, as any folder without images
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument.toStdString());
        MessageRecorder messages;
        SetProgramCommandLine(c.argument);
        // "/kept" is stored first: an argument that cannot be used leaves it, while the empty
        // folder, usable though without images, replaces it.
        StoreText("CurrentFolder", "/kept");
        StoreText("LangFilePath", "English");
        StoreText("QuickGuide", "True");
        MForm window;
        window.Form_Load();
        // The same tick loop as RunTicks, run on this case's own window rather than the fixture's.
        for (int tick = 0; tick < 10 && window.Timer2->isActive(); ++tick) window.Timer2_Timer();
        EXPECT_EQ(window.LoadState, 5);
        EXPECT_FALSE(AutoOpen);
        EXPECT_EQ(StoredText("CurrentFolder"), c.savedFolder);
        EXPECT_EQ(WinRecs[0].Content, 0);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(messages.seen.empty());
            continue;
        }
        ASSERT_EQ(messages.seen.size(), 1u);
        EXPECT_TRUE(messages.seen[0].prompt.contains(c.told)) << messages.seen[0].prompt.toStdString();
        // The message must be owned by the window being started.
        EXPECT_EQ(messages.seen[0].owner, &window);
    }
}

TEST_F(SequencerFixture, ASavedTabThatDoesNotExistChangesNoTab) {
    // Tab 7 does not exist, so stage 0 keeps tab 1 selected and leaves the stored "7" unchanged.
    StoreText("TabStrip", "7");
    StoreText("LangFilePath", "English");
    StoreText("QuickGuide", "True");
    form_->Form_Load();
    const int before = form_->TabStrip1->SelectedIndex();
    form_->Timer2_Timer();
    EXPECT_EQ(form_->LoadState, 1);
    EXPECT_EQ(form_->TabStrip1->SelectedIndex(), before);
    EXPECT_EQ(StoredText("TabStrip"), "7");
    // The panels stay as designed: only the selected tab's panel is shown.
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(form_->ctlNotes1->isHidden());
    EXPECT_TRUE(form_->ctlTools1->isHidden());
    EXPECT_TRUE(form_->ctlPrint1->isHidden());
    // After the skipped tab change the remaining stages run on as usual.
    EXPECT_EQ(RunTicks(), (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(SequencerFixture, TheTimerDrivesTheStagesOnItsOwn) {
    StoreText("LangFilePath", "English");
    StoreText("QuickGuide", "True");
    StoreText("TabStrip", "2");
    form_->Form_Load();
    form_->show();
    // 100 ms to stage 0, then 300 ms per stage.
    QTRY_COMPARE_WITH_TIMEOUT(form_->LoadState, int16_t(5), 5000);
    EXPECT_FALSE(form_->Timer2->isActive());
    EXPECT_EQ(form_->TabStrip1->SelectedIndex(), 2);
    EXPECT_FALSE(form_->ctlTools1->isHidden());
    EXPECT_TRUE(form_->Slika[CurWindow]->hasFocus());
}

TEST_F(SequencerFixture, ThePrinterTestIsDoneBeforeTheFirstStage) {
    StoreText("LangFilePath", "English");
    StoreText("QuickGuide", "True");
    const bool printers = SharedPrinter::AnyPrinterInstalled();
    // PrinterExists starts as the opposite of the real answer, so it matches at the first timeout
    // only if the printer check has already run.
    PrinterExists = !printers;
    std::vector<bool> atFirstTick;
    QObject::connect(form_->Timer2, &QTimer::timeout, form_.get(), [&] {
        if (atFirstTick.empty()) atFirstTick.push_back(PrinterExists);
    });
    form_->Form_Load();
    form_->show();
    QTRY_VERIFY_WITH_TIMEOUT(!atFirstTick.empty(), 5000);
    EXPECT_EQ(atFirstTick.front(), printers);
}

// ---- Load Patient ------------------------------------------------------------------

TEST_F(StartupFixture, ImageWindowsIgnoreTheMouseForAMomentAfterLoadPatient) {
    form_->Form_Load();
    // The sequencer is stopped so its stages do not run during the Load Patient check.
    form_->Timer2->stop();
    // Load Patient shows the open-patient dialog modally: close it as soon as
    // it is up, as a user pressing Cancel would.
    QTimer closer;
    // Polls every 10 ms and closes whatever modal dialog is up, since the click below does not
    // return while the dialog is open.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    closer.start(10);
    form_->cmdNovi->click();
    closer.stop();

    // The dialog has closed; the guard holds for 100 ms more.
    EXPECT_TRUE(MouseBlocked);
    // After the dialog closes, Timer3 holds the mouse guard for 100 ms more; at 30 ms it is still
    // on.
    EXPECT_TRUE(form_->Timer3->isActive());
    EXPECT_EQ(form_->Timer3->interval(), 100);
    QTest::qWait(30);
    EXPECT_TRUE(MouseBlocked);
    // A press on another window is ignored: window 0 stays the active one.
    form_->Slika_MouseDown(1, 1, 0, 5, 5);
    EXPECT_EQ(CurWindow, 0);
    // Once Timer3 has fired and cleared the guard, the same press makes window 1 the current one
    // and the timer is off.
    QTRY_VERIFY_WITH_TIMEOUT(!MouseBlocked, 2000);
    EXPECT_FALSE(form_->Timer3->isActive());
    form_->Slika_MouseDown(1, 1, 0, 5, 5);
    EXPECT_EQ(CurWindow, 1);
}

}  // namespace
