// The tools panel ("Set" tab of the workspace): the drawing settings that
// the measuring and drawing tools use (colour MColor, font CurFont, line
// width CurLineWidth, label background CurFontTransparent), the window-pair
// locks Lock12 and Lock34, the subtraction switch Subtract12, the current
// tool's icon and, in expert mode, the active image's file name and its
// brightness/contrast readout.
//
// The settings are stored as they change (annotate/ToolsSettings) and every
// change of font, width or background is announced by ParamChanged, which
// the main window applies to its previews. After a click on any of its
// controls but the palette, the panel gives the keyboard focus back to the
// active image window so that the main window's keys keep working.
//
// Controls lie in the strip Picture1 at their designed places in twips
// (converted to pixels of this screen); the palette and the lock pictures
// keep their pixel sizes.
#pragma once

#include "texts/ControlsText.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class MForm;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolBar;

class ctlTools : public QWidget {
    Q_OBJECT
public:
    // form: the main window whose previews, image windows and tool
    // toolbar the panel works with (none in tests of the panel alone).
    explicit ctlTools(MForm* form, QWidget* parent = nullptr);

    // ---- public operations ----------------------------------------------------
    // Start-up: reads MColor, colours the previews, shows the tool icon,
    // then InitRtf.
    void Init();
    // Fills the font lists, restores the text and line settings, then
    // ParamsReady and one ParamChanged.
    void InitRtf();
    // Copies the panel's state into the shared settings, stores them and
    // raises ParamChanged; does nothing before InitRtf has finished.
    void SetParam();
    // Shows the expert controls exactly in expert mode; leaving it turns
    // subtraction off.
    void SetExpertMode();
    // Centres the strip in the panel.
    void ResizeAll();
    // Shows the icon of the current drawing tool MType.
    void DispTool();
    void lblFileNameCaption(const QString& str);
    void ColorLabelCaption(const QString& txt);
    // Applies the keys x300 to x306 of the current texts; a missing key
    // leaves its text as it was.
    void LangChangeText();
    // Developer hook: the panel's texts through the text-key generator,
    // numbered from x.
    TextWalkResult GetObjectText1(int16_t x);

    bool ParamsReady() const { return paramsReady_; }
    QString FileNameCaption() const;
    QString ColorCaption() const;
    // The palette picture a pick reads its colour from.
    const QImage& PalettePicture() const { return palette_; }

    // ---- controls (names as designed) ------------------------------------------
    QFrame* Picture1 = nullptr;      // the strip all controls lie in
    QPushButton* cmd12 = nullptr;    // lock windows 1-2
    QPushButton* cmd34 = nullptr;    // lock windows 3-4
    QCheckBox* Check3 = nullptr;     // subtraction (expert mode)
    QLabel* Label1 = nullptr;        // file name (expert mode)
    QLabel* ColorLabel = nullptr;    // brightness/contrast readout (expert mode)
    QLabel* Image1 = nullptr;        // current tool's icon
    QWidget* picPaleta = nullptr;    // colour palette
    QWidget* Picture3 = nullptr;     // swatch of MColor
    QToolBar* Toolbar1 = nullptr;    // bold, italic, underline, line width
    QComboBox* cmbFontName = nullptr;
    QComboBox* cmbFontSize = nullptr;
    QCheckBox* Check1 = nullptr;     // transparent label background
    // Toolbar1's buttons 1 to 7 (element 0 unused; 4 is the separator).
    std::array<QAction*, 8> Buttons{};
    // The lock pictures: 0/1 windows 1-2 free/locked, 2/3 windows 3-4.
    std::array<QPixmap, 4> Image2;

signals:
    void ParamChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void CreateToolbar();
    void ConnectEvents();
    void PlaceFileNameLabel();

    // Event handlers. A click on a setting (transparency, font name or
    // size, a toolbar button) stores the panel's state.
    void Setting_Click();
    void cmd12_Click();
    void cmd34_Click();
    void Check3_Click();
    void picPaleta_MouseUp(int x, int y);

    // Windows 3 and 4 redrawn for the subtraction switch's new state.
    void ShowSubtraction();
    // The keyboard focus back to the active image window.
    void FocusBack();
    // MColor shown on the swatch and on the main window's previews.
    void ShowMColor();

    MForm* form_ = nullptr;
    bool paramsReady_ = false;
    QImage palette_;
};
