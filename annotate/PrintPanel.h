// The print panel ("Print" tab): up to nine frames that collect snapshots of
// the image windows as 1 x 1, 2 x 2 or 3 x 3 on a page, shown as thumbnails
// or as three caption lines each, and printed on one page of the shared
// printer. The panel shows PrintPanel (annotate/PrintLayout.h); each
// snapshot lives in its temporary bitmap file until the program ends.
#pragma once

#include "texts/ControlsText.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

struct ImageWindows;
class PictureBox;
class QLabel;
class ShapeControl;
class QPushButton;
class QToolButton;

class ctlPrint : public QWidget {
    Q_OBJECT
public:
    // windows: the image windows a snapshot is taken of, and the keys
    // given back to after a click on the panel.
    explicit ctlPrint(const ImageWindows& windows, QWidget* parent = nullptr);

    // Takes whether a printer is installed from the print system's kept
    // answer (never waiting for it) and lays the frames out anew, selecting
    // frame 0; the snapshots stay. Runs at start-up, at every relayout of the
    // main window and at every tab switch.
    void Init();
    void InitPrintFrame();
    // Lays out and redraws the frames of the current layout, selects frame 0.
    void DispPrintFrame();
    // Shows or clears the caption lines of frame f.
    void DispPrintTxt(int f);
    // Snapshot of the active image window into the selected frame; the next
    // frame is selected. A window without an image gives nothing.
    void GetImage();

    // The panel's texts from colLangText: keys x200 to x206 in order; the
    // first key missing ends it, leaving that text and the later ones.
    void LangChangeText();
    // Developer aid, called by nothing: the panel's texts through the
    // text-key generator, numbered from x (texts/ControlsText); a walk that
    // stops early says why.
    TextWalkResult GetObjectText1(int16_t x);

    // Event handlers, also reached through the controls below.
    void cmdPSize_Click(int index);
    void PFButton_Click(int index);
    void chkPrint_Click();
    void PTxt_MouseUp(int index, int button, int shift, double x, double y);

    // ---- controls -------------------------------------------------------------
    std::array<PictureBox*, 9> PTxt{};  // the frames
    std::array<QLabel*, 9> imgP1{};     // thumbnails, at the right end of their frames
    QWidget* Picture1 = nullptr;        // holds the buttons below, centred under the frames
    std::array<QToolButton*, 3> cmdPSize{};  // 1 x 1, 2 x 2, 3 x 3
    QToolButton* chkPrint = nullptr;         // ticked: thumbnails; clear: caption lines
    std::array<QPushButton*, 4> PFButton{};  // Get image, Clear all, Clear, Print

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateFrames();
    void CreateButtons();
    void SelectFrame(int index);
    void EmptyFrame(int f);
    void Print();
    void PrinterAnswered();
    void ReadPageSize();
    QColor PanelBackColor() const;

    // The keyboard focus back to the active image window, so the main
    // window's keys keep working after a click on the panel.
    void FocusBack();

    const ImageWindows& windows_;
    std::array<ShapeControl*, 9> frameOutline_{};  // each frame's grey outline
};
