// The main window. It owns the four image windows, the study list and the
// workspace panel, and holds the procedures that the image windows, the
// dialogs and the panels call on it.
//
// Its procedures live in several source files, one per concern:
//   shell/MForm.cpp             construction of the controls, event wiring
//   shell/MFormStartup.cpp      Form_Load, the start-up sequencer, Load Patient, closing
//   shell/MFormLayout.cpp       ResizeAll and the side tabs
//   viewer/MFormLoading.cpp     InitAll, LoadSlika, ReloadImage
//   viewer/MFormStudyList.cpp   the study list's rows as the study index fills them
//   viewer/MFormRendering.cpp   off-screen bitmaps, Promeni, the redraw pass
//   viewer/MFormOverlays.cpp    scale bar, orientation letters, frame, header texts
//   viewer/MFormMouse.cpp       image-window and contrast-pad mouse input
//   viewer/MFormNavigation.cpp  stepping, study list, wheel, PopuniSve
//   viewer/MFormSliceLines.cpp  cross-reference slice lines
//   shell/Commands.cpp          the commands and view options (forwarded from here)
//   shell/LayoutSwitch.cpp      ToggleLayout: four windows or one enlarged
//   shell/Keyboard.cpp          the key preview, typed codes, MFormFormKeyUp
//   annotate/DrawingTools.cpp   the right-drag drawing tools (forwarded from here)
//   annotate/ToolsPanelPreviews.cpp  the tools panel's settings on the previews (forwarded from here)
//   annotate/Measurements.cpp   saving and reading measurement files (forwarded from here)
//   shell/Menus.cpp             the menu bar, DoText, the Language entry
//   shell/Toolbars.cpp          the four toolbars and the preset popup
//   shell/MFormTexts.cpp        LangChangeText, LangInitTextEng: the current texts applied
//   annotate/MFormNotes.cpp     the active patient's notes
//   annotate/MFormFavorites.cpp saving and loading favourites, their menu entries
//   shell/MFormLanguage.cpp     LangLoadFile: a language pack made current
//   shell/MFormForwarders.cpp   the one-line forwarders to the procedures' homes
//
// The image windows and their preview controls are the base ImageWindows
// (annotate/ImageWindows.h): the drawing tools, measurements and panels
// take those alone.
#pragma once

#include "annotate/ImageWindows.h"
#include "viewer/DrawnPicture.h"
#include "viewer/MFormStudyList.h"
#include "viewer/SmoothedCopy.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <cstdint>

class PictureBox;
class ShapeControl;
class FrameShape;
class TabStrip;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class ctlTools;
class ctlPrint;
class ctlNotes;
class MouseWheel;
class KeyPreview;
struct MainLayout;
namespace FavoritesFile {
struct SaveResult;
}

// One of the two off-screen 24-bit bitmaps the library renders into: rows
// of 3 bytes per pixel, top to bottom, without gaps (the library's output
// layout), so the rendered pixels are shown without a conversion step.
struct OffscreenBitmap {
    QImage Pixels;         // Format_RGB888, N x N; empty until created
    int32_t RowBytes = 0;  // 768 or 1536
    // The same pixels widened to 32 bits after each render: Qt stretches
    // and smooths 32-bit images several times faster than 24-bit ones.
    QImage Pixels32;       // Format_RGB32, N x N
};

class MForm : public QMainWindow, public ImageWindows {
    Q_OBJECT
public:
    explicit MForm(QWidget* parent = nullptr);
    ~MForm() override;

    // ---- start-up, settings and shutdown --------------------------------
    int16_t LoadState = 0;  // start-up stage 0 to 5; 5 = running
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();
    void Form_Unload();
    void Timer2_Timer();
    void Timer3_Timer();
    void cmdNovi_Click(int index);
    void InitKomande() {}
    void IMAprozor() {}
    void BMPprozor() {}
    void InitBaza() {}

    // ---- layout -------------------------------------------------------------
    void ResizeAll();
    // The panel's children on the side of the panel that layout placed.
    void LeftWorkspace(const MainLayout& layout);
    void ResizeListView();
    void TabStrip1_Click();
    void cmdTabsHide_Click();

    // ---- viewer state and image loading ------------------------------------
    void InitAll();
    void LoadSlika(int16_t index, bool changeOfsetSkala);
    void ReloadImage();
    // Clears image window index (0 to 3): nothing drawn, no picture, its
    // line and circle previews hidden.
    void EmptyImageWindow(int16_t index);

    // ---- rendering and redraw pass -------------------------------------------
    void InitDCSlika();
    // Redraws image window index; returns the window drawn into (index, or
    // 2/3 when a difference was drawn).
    int16_t Promeni(int16_t index, bool xBlur);
    void Osvezi();
    void Timer1_Timer();
    void RefreshProzore();

    // ---- overlays -------------------------------------------------------------
    void DispMetar(int16_t index);
    void DispOrjentaciju(int16_t index);
    void DispShape1();
    void DispText(int16_t window);
    void DispShapes(int16_t index);  // the window's stored shapes, in list order

    // ---- navigation -------------------------------------------------------------
    void CF1_Click(int16_t index);
    void ListView_ItemClick(QTreeWidgetItem* item);
    void ListView_Click();
    void ListView_MouseMove();
    void MouseWheel1_WheelScroll(QWidget* connectedTo, int direction, int shift);
    void PopuniSve();

    // ---- image-window mouse input ---------------------------------------------
    void Slika_MouseDown(int index, int button, int shift, double x, double y);
    void Slika_MouseMove(int index, int button, int shift, double x, double y);
    void Slika_MouseUp(int index, int button, int shift, double x, double y);
    void Slika_DblClick(int index);
    void Slika_GotFocus(int index);
    void Slika_LostFocus(int index) { (void)index; }
    void picC_MouseDown(int button, int shift, double x, double y);
    void picC_MouseMove(int button, int shift, double x, double y);
    void picC_MouseUp(int button, int shift, double x, double y);
    void MovePicC(double x, double y);
    void Picture1_Click();
    void CenterLabel(QLabel* label, int index, double x0, double y0, double x, double y);
    // The study list shows the active window's studies (emptied for a window
    // without an image), with its current study selected and scrolled to.
    void RefillStudyList();
    bool MoveBusy = false;  // a pointer move over an image window is being handled
    // Per image window: its last right press was not swallowed by MouseBlocked.
    std::array<bool, kImageWindows> RightPressAccepted{};

    // ---- cross-reference slice lines ---------------------------------------------
    void DispCurrSlice();
    void DispSlice(int16_t w, int16_t s1, int16_t i1, int16_t s2, int16_t i2, bool mode);

    // ---- notes and favourites ------------------------------------------------------
    // Shows the notes of the active window's patient in the notes panel.
    void LoadActiveText();
    // Writes the active window's record to the favourite Fname (a file name
    // with ".fav", without folder) in FavoritesFolder.
    FavoritesFile::SaveResult SaveFavorites(const QString& Fname);
    // Makes the favourite Fname the active window's record and shows it;
    // false, the window untouched, when the file cannot be read whole.
    bool LoadFavorites(const QString& Fname);
    // Rebuilds the favourites' entries of mnuFav: entries 0 to 2 stay, one
    // entry per ".fav" file of FavoritesFolder follows.
    void MakeFavMenu();

    // ---- drawing tools (annotate/DrawingTools) ----------------------------------
    void ImageMouseUp(int index, int button, int shift, double x, double y);
    void MoveShape(int index, int which, double x0, double y0, double x, double y);
    void MoveArrow(int index, double x0, double y0, double x, double y);
    void txtPP_Change(int index);
    void txtPP_LostFocus(int index);

    // ---- shapes and measurement files (annotate/Shapes, annotate/Measurements) ----
    void ClearShape(int16_t index);
    void SaveMeasurement();
    // The reading step of LoadSlika: the image's saved shapes.
    void ReadMeasurementFile(int16_t index);

    // ---- commands and view options (shell/Commands: modTools) ----------------
    void ToggleOption(int option, bool applyOnly);
    void ToggleMouseSpeed();
    void ToggleFixedWindow();
    void ToggleTextOverlay();
    void ToggleLayout();
    void DoCommand(int code);
    void SavePreset(int slot);
    void ResetPresets();
    void MFormFormKeyUp(int keyCode, int shift);
    // Shows picture (1-based, of Toolbar2's image list) on Toolbar2's
    // button (1-based); the toggles keep their buttons' pictures with it.
    void SetToolbar2Picture(int button, int picture);
    // The menu check mark of view option 0 to 3 (View entries 0 to 2,
    // Workspace entry 5).
    void ShowOptionCheck(int option, bool checked);
    // Set while ToggleLayout hides, moves and shows the image windows: the
    // focus moves this causes make no window active (Slika_GotFocus).
    bool LayoutSwitching = false;
    void DoText();
    void SetExpertMode();

    // ---- the tools panel's drawing settings (annotate/ToolsPanelPreviews) -------
    void ctlTools1_ParamChanged();
    // ---- menus and toolbars (shell/Menus, shell/Toolbars) ---------------------
    void mnuFav_Click(int index);  // the Favorites menu's handler, also for the favourites' entries
    void LangMakeMenu();           // shows the Language entry when language packs exist (shell/Menus)
    QMenu* mnuFav = nullptr;       // the Favorites menu; its entries are mnuFav(0), mnuFav(1), ...
    // Hidden labels holding the texts DoText shows for the options' states.
    std::array<QLabel*, 13> labTxt{};

    void CommitOpenText();  // stores an open text box's text

    // ---- texts and languages (shell/MFormTexts.cpp, shell/MFormLanguage.cpp) --
    void LangInitTextEng();                  // the built-in English texts made current and applied
    void LangLoadFile(const QString& path);  // a language pack made current and applied
    void LangChangeText();                   // applies colLangText to the main window and its panels

    // ---- printing (annotate/PrintPanel) ------------------------------------------
    void PrintPanelGetImage();  // the active window into the print frame
    void BrisiImaTmp();  // deletes the print panel's temporary bitmaps

    // ---- controls (the image windows' own are in ImageWindows) ----------------
    QWidget* FormArea = nullptr;  // the client area all controls stand on (twips layout)
    std::array<FrameShape*, kImageWindows> Shape3{};  // frame around each image window
    FrameShape* Shape1 = nullptr;           // frame around the active window
    QWidget* picButtons = nullptr;          // workspace panel
    QWidget* picMask = nullptr;             // covers the window above the panel
    PictureBox* picC = nullptr;             // brightness/contrast pad (twips)
    ShapeControl* Shape4 = nullptr;         // marker on the pad
    QToolBar* Toolbar1 = nullptr;           // navigation (panel on the right)
    QToolBar* Toolbar2 = nullptr;           // tools, vertical
    QToolBar* Toolbar3 = nullptr;           // navigation (panel on the left)
    QToolBar* Toolbar4 = nullptr;           // text tool, presets, freehand
    QTreeWidget* ListView = nullptr;        // study list
    TabStrip* TabStrip1 = nullptr;          // side tabs: Notes, Set, Print
    QPushButton* cmdTabsHide = nullptr;
    ctlTools* ctlTools1 = nullptr;
    ctlPrint* ctlPrint1 = nullptr;
    ctlNotes* ctlNotes1 = nullptr;
    PictureBox* PicText = nullptr;   // hidden header-text picture
    PictureBox* Picture1 = nullptr;  // fixed-pitch font holder, shown on demand
    QPushButton* cmdNovi = nullptr;  // Load Patient
    std::array<QPushButton*, 4> CF1{};  // hidden stepping buttons
    QTimer* Timer1 = nullptr;  // staged redraw, 20 ms
    QTimer* Timer2 = nullptr;  // start-up sequencer
    QTimer* Timer3 = nullptr;  // mouse guard, 100 ms one-shot
    MouseWheel* MouseWheel1 = nullptr;  // wheel over an image window or the study list
    KeyPreview* KeyPreview1 = nullptr;  // the keys aimed at this window (shell/Keyboard)

    OffscreenBitmap Offscreen256;
    OffscreenBitmap Offscreen512;
    // Per image window, its last smoothed copy of a bitmap.
    std::array<SmoothedCopy, kImageWindows> SmoothedCopies;
    // What each window's picture was drawn from and each slot loaded with.
    DrawnPictures Drawn;

    // The rows of ListView as the study index fills them; registered as the
    // study list for as long as this window exists.
    MFormStudyList StudyListRows{this};

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateImageWindows();
    void CreateWorkspacePanel();
    void ConnectEvents();

    // Image-window mouse input (viewer/MFormMouse.cpp).
    void DragBrightnessContrast(int index, double x, double y);
    void PadPointer(int button, double x, double y);
};
