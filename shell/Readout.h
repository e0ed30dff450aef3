// frmReadout: the slice-coordinates window. A small window over the side
// panel that shows, for each image window with an image, the position values
// of its current slice. It is owned by the main window and stays in front of
// it without blocking it; there is at most one, created when it is first
// shown and deleted when the user closes it (ReadoutOpen follows it).
#pragma once

#include "viewer/ImageWindowCount.h"

#include <QWidget>

#include <array>

class MForm;
class QGroupBox;
class QLabel;

class frmReadout : public QWidget {
    Q_OBJECT
public:
    // Shows the window over owner's side panel: creates it when none is open,
    // otherwise brings the open one to the front; places it again either way.
    // The labels keep their texts until the next DispParam.
    static frmReadout* ShowOver(MForm& owner);

    // The open window, or nullptr.
    static frmReadout* Instance();

    // Fills the frames of the shown image windows from their current images.
    void DispParam();

    std::array<QGroupBox*, kImageWindows> Frame1{};  // one per image window, captions "1" to "4"
    std::array<QLabel*, 12> Label2{};    // frame i holds labels 3i, 3i + 1, 3i + 2

    ~frmReadout() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmReadout(QWidget* owner);
    void PlaceOver(const MForm& owner);
};

// Where the window's top-left corner goes, in screen pixels: from the main
// window's outer corner by the panel's and the tab strip's offsets, plus 10
// pixels across and 40 horizontal pixels' worth of twips down.
QPoint ReadoutTopLeft(QPoint mainWindowCorner, QPoint panelOffset, QPoint tabStripOffset, double twipsPerPixelX,
                      double twipsPerPixelY);
