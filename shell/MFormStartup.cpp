// Start-up, settings and shutdown of the main window: Form_Load, the staged
// start-up sequencer (Timer2), Load Patient with its mouse guard (Timer3),
// and what the window saves when it closes.
#include "shell/MForm.h"

#include "annotate/AnnotateState.h"
#include "annotate/ArrowControl.h"
#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "annotate/Shapes.h"
#include "annotate/ToolsPanel.h"
#include "platform/DesignFonts.h"
#include "platform/FrameShape.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "platform/TabStrip.h"
#include "platform/Twips.h"
#include "shell/CommandLine.h"
#include "shell/ProgramFolders.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "shell/StartupSettings.h"
#include "shell/StudyListColumns.h"
#include "shell/ViewOptions.h"
#include "texts/LanguageChoice.h"
#include "viewer/OpenForm.h"
#include "viewer/ViewerState.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHeaderView>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

namespace {

constexpr int kStartWidthPx = 800;
constexpr int kStartHeightPx = 600;
constexpr int kLaterStageIntervalMs = 300;

// The study list in report view with its four columns; only "Study" has a
// header text. Widths in pixels; the last one is fitted by ResizeListView.
void CreateStudyListColumns(QTreeWidget& list) {
    constexpr int widths[4] = {25, 80, 25, 80};
    list.setColumnCount(StudyListColumnKeys().size());
    QTreeWidgetItem* header = list.headerItem();
    for (int column = 0; column < 4; ++column) {
        header->setText(column, column == 1 ? QStringLiteral("Study") : QString());
        header->setTextAlignment(column, StudyListColumnAlignment(column));
    }
    list.header()->setStretchLastSection(false);
    list.header()->setMinimumSectionSize(1);  // the style's minimum is wider than 25 pixels
    for (int column = 0; column < 4; ++column) list.setColumnWidth(column, widths[column]);
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas.append(screen->availableGeometry());
    return areas;
}

// The saved position and size (kept on the screens that exist), then the
// saved state: 2 maximised, any other saved value normal.
void ApplySavedPlacement(MForm& form) {
    const StartupSettings::SavedPlacement saved = StartupSettings::ReadPlacement();
    if (StartupSettings::HasSavedPlacement(saved)) {
        QRect rect(form.pos(), form.size());
        rect = StartupSettings::ApplySavedPlacement(rect, saved, TwipsPerPixelX, TwipsPerPixelY);
        rect = StartupSettings::ClampToScreens(rect, AvailableScreenAreas());
        form.move(rect.topLeft());
        form.resize(rect.size());
    }
    if (saved.State >= 0) {
        const Qt::WindowStates plain = form.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
        form.setWindowState(saved.State == 2 ? plain | Qt::WindowMaximized : plain);
    }
}

// Element i (1 to n) = the tooltip of button i of the toolbar; element 0
// stays empty.
QStringList ToolbarTips(const QToolBar& toolbar) {
    QStringList tips{QString()};
    for (const QAction* action : toolbar.actions()) tips.append(action->toolTip());
    return tips;
}

// The first installed family whose name contains "Courier New". Where the
// family list has no such name, fontconfig may still map "Courier New" to a
// metric-compatible face; that face is taken when it is fixed-pitch. Empty:
// keep the design font.
QString FixedPitchFontFamily() {
    const QString wanted = QStringLiteral("Courier New");
    for (const QString& family : QFontDatabase::families()) {
        if (family.contains(wanted, Qt::CaseSensitive)) return family;
    }
    const QFontInfo resolved{QFont(wanted)};
    return resolved.fixedPitch() ? resolved.family() : QString();
}

// ---- start-up stages -------------------------------------------------------

void StartStageTimer(MForm& form, int16_t nextStage) {
    form.LoadState = nextStage;
    form.Timer2->start();
}

// Loads the icon theme the open-patient dialog's folder tree draws its
// folders from, which the dialog of a command-line folder would otherwise
// load in stage 2; run in the time the sequencer waits for its next stage,
// so it does not hold up the window's first frame either.
void LoadFolderIconsInTheWait(MForm& form) {
    QTimer::singleShot(0, &form, [] { QAbstractFileIconProvider().icon(QAbstractFileIconProvider::Folder); });
}

// The side panels get ready and the saved tab is selected (a tab that does
// not exist changes nothing).
void PanelsAndTabStage(MForm& form) {
    form.ctlTools1->Init();
    form.ctlPrint1->Init();
    form.ctlNotes1->Init();
    if (form.TabStrip1->SelectTab(StartupSettings::ReadTabStrip())) form.TabStrip1_Click();
    form.Timer2->setInterval(kLaterStageIntervalMs);
    StartStageTimer(form, 1);
    LoadFolderIconsInTheWait(form);
}

// Shows a start-up dialog; every one of them runs through here. A dialog
// hands back through StartupDialogs::HandBack when it closes. Whatever
// happens to it, the sequencer goes on once: a dialog that closed without
// handing back (or never opened) is handed back for here.
void RunStartupDialog(MForm& form, int16_t stage, void (*show)(MForm*)) {
    show(&form);
    StartupDialogs::HandBack(&form, stage);
}

void LanguageStage(MForm& form) {
    const QString path = StartupSettings::ReadLangFilePath();
    if (path.isEmpty()) {
        RunStartupDialog(form, StartupDialogs::kLanguageStage, StartupDialogs::ShowLanguageChooser);
        return;
    }
    if (path == kEnglishLanguage) {
        form.LangInitTextEng();
    } else {
        form.LangLoadFile(path);
    }
    // The texts just applied name no option's state until DoText runs.
    form.DoText();
    StartStageTimer(form, 2);
}

// A folder on the command line is opened into all windows by the
// open-patient dialog, loaded without being shown.
void CommandLineStage(MForm& form) {
    const CommandLineFolder result = FolderFromCommandLine(ProgramCommandLine(), QDir::currentPath());
    if (!result.Complaint.isEmpty()) {
        std::fprintf(stderr, "Vantorel: %s\n", qPrintable(result.Complaint));
        // Started from a file manager or a launcher, nobody reads standard error.
        MsgBox::Show({&form, result.Complaint, MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation,
                      QStringLiteral("Vantorel")});
    }
    if (result.Folder.isEmpty()) {
        StartStageTimer(form, 3);
        return;
    }
    StartupSettings::SaveCurrentFolder(result.Folder);
    AutoOpen = true;
    // The hidden dialog has unloaded when this returns.
    RunStartupDialog(form, StartupDialogs::kCommandLineStage, OpenFormEntry::LoadHidden);
}

void QuickGuideStage(MForm& form) {
    if (StartupSettings::ReadQuickGuide()) {
        StartStageTimer(form, 4);
        return;
    }
    RunStartupDialog(form, StartupDialogs::kQuickGuideStage, StartupDialogs::ShowQuickGuide);
}

// The settings are written at every change and at close; a file that cannot
// be written is told, as any failed save is.
void TellSettingsNotSaved(const QString& path) {
    MsgBox::Show({QApplication::activeWindow(),
                  QStringLiteral("The settings could not be saved in %1.").arg(QDir::toNativeSeparators(path)),
                  MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
}

}  // namespace

void MForm::Form_Load() {
    SettingsStore::SetFailureTeller(TellSettingsNotSaved);
    TempFolder = PrivateTempFolder();
    NewLine = QStringLiteral("\r\n");
    TwipsPerPixelX = static_cast<float>(Twips::ScreenTwipsPerPixelX());
    TwipsPerPixelY = Numbers::RoundToInt32(Twips::ScreenTwipsPerPixelY());
    picC->SetScaleUnitsPerPixel(TwipsPerPixelX);
    CurWindow = 0;

    move(0, 0);
    resize(kStartWidthPx, kStartHeightPx);
    for (int i = 0; i < kImageWindows; ++i) WinRecs[i].Content = 0;
    ResetShapesState();
    for (auto* arrow : ctlArrow) arrow->hide();

    CreateStudyListColumns(*ListView);
    ResizeListView();

    ApplySavedPlacement(*this);
    const StartupSettings::SavedOptions saved = StartupSettings::ReadOptions();
    MType = saved.MType;

    // Each switch flips its flag and shows the result, so the flag starts
    // from the opposite of the saved value.
    MouseSlow = !saved.MouseSlow;
    ToggleMouseSpeed();
    ImagesFixed = !saved.ImagesFixed;
    ToggleFixedWindow();
    TextOnImages = !saved.TextOnImages;
    ToggleTextOverlay();

    ExpertMode = saved.ExpertMode;
    SetExpertMode();

    // The tooltips as built, which Show Tool Tips brings back.
    Toolbar1Tips = ToolbarTips(*Toolbar1);
    Toolbar2Tips = ToolbarTips(*Toolbar2);
    for (int option = 0; option < ViewOptions::kCount; ++option) {
        *ViewOptions::kOptions[option].Flag = saved.ViewOptions[option];
        ToggleOption(option, true);
    }

    const QString fixedPitch = FixedPitchFontFamily();
    if (!fixedPitch.isEmpty()) Picture1->SetFontName(fixedPitch);
    // The window's font is its controls' font: the designed face, 8 points.
    BaseFontSize = 8;
    setFont(DesignControlFont(BaseFontSize));

    InitKomande();
    PicText->hide();
    InitDCSlika();
    InitAll();
    DragDivX = MouseSlow ? SlowDivX : FastDivX;
    DragDivY = MouseSlow ? SlowDivY : FastDivY;
    RefreshProzore();

    for (int slot = 0; slot < Presets::kSlots; ++slot) {
        DefOfset[slot] = saved.DefOfset[slot];
        DefScala[slot] = saved.DefScala[slot];
    }
    LeftSideWorkspace = saved.LeftSideWorkspace;
    LangMakeMenu();

    FavoritesFolder = PrepareFavoritesFolder(QCoreApplication::applicationDirPath(),
                                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    MakeFavMenu();
    // PrinterExists is set by the print panel's Init, which the layout runs
    // as the window is first shown, before the sequencer's first stage.
    // The toggle entries name the options' states from the start.
    DoText();

    LoadState = 0;
    Timer2->start();
}

void MForm::Form_Resize() { ResizeAll(); }

void MForm::Form_QueryUnload() {
    ctlNotes1->SaveNotesAtClose();
    const int state = isMinimized() ? 1 : (isMaximized() || isFullScreen()) ? 2 : 0;
    StartupSettings::SaveWindowState(state);
    if (state == 0) {
        const float x = TwipsPerPixelX;
        const float y = static_cast<float>(TwipsPerPixelY);
        StartupSettings::SavePlacement(pos().x() * x, pos().y() * y, width() * x, height() * y);
    }
    StartupSettings::SaveClosingOptions(MouseSlow, ImagesFixed, TextOnImages, ExpertMode);
}

void MForm::Timer2_Timer() {
    FocusActiveImageWindow(*this);
    Timer2->stop();
    switch (LoadState) {
        case 0: PanelsAndTabStage(*this); break;
        case 1: LanguageStage(*this); break;
        case 2: CommandLineStage(*this); break;
        case 3: QuickGuideStage(*this); break;
        case 4: LoadState = 5; break;
        default: break;
    }
    MouseBlocked = false;
}

void MForm::Timer3_Timer() {
    MouseBlocked = false;
    Timer3->stop();
}

void MForm::cmdNovi_Click(int) {
    MouseBlocked = true;
    OpenFormEntry::ShowModal(this);
    FocusActiveImageWindow(*this);
    Timer3->start();
}
