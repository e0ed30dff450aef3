// Procedures of the main window whose behaviour comes with later features
// (drawing tools, measurement files, notes, options, menus, languages,
// favourites, printing). Each has the least body that keeps its callers
// whole: it does nothing, or only the part its callers rely on.
#include "shell/MForm.h"

#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QToolBar>

#include <cmath>

void MForm::ClearShape(int16_t) {}
void MForm::LoadActiveText() {}
void MForm::ReadMeasurementFile(int16_t) {}
void MForm::ImageMouseUp(int, int, int, double, double) {}

// Keeps a right-drag preview under the pointer: which 0 moves the line
// preview's end points, which 1 makes the circle preview a circle centred on
// the drag's start whose radius is the larger of the two axis distances.
void MForm::MoveShape(int index, int which, double x0, double y0, double x, double y) {
    if (!InRange(index, 4)) return;
    if (which == 0) {
        LineControl* line = Line1[index];
        line->X1 = x0;
        line->Y1 = y0;
        line->X2 = x;
        line->Y2 = y;
    } else if (which == 1) {
        const double across = 2 * std::fabs(x0 - x);
        const double down = 2 * std::fabs(y0 - y);
        const double side = across >= down ? across : down;
        ShapeControl* circle = Shape2[index];
        circle->Left = x0 - side / 2;
        circle->Top = y0 - side / 2;
        circle->Width = side;
        circle->Height = side;
    } else {
        return;
    }
    Slika[index]->update();
}

void MForm::MoveArrow(int, double, double, double, double) {}
void MForm::ToggleLayout() {}

namespace {

// Every button k (1 to n) of the toolbar gets tips[k], or no tooltip at all.
void ApplyToolbarTips(QToolBar& toolbar, const QStringList& tips, bool show) {
    const QList<QAction*> actions = toolbar.actions();
    for (int k = 1; k <= actions.size(); ++k) {
        actions[k - 1]->setToolTip(show && k < tips.size() ? tips[k] : QString());
    }
}

}  // namespace

// Applying a view option. Switching one from the menus (applyOnly False:
// flip, save, reload) and the menu check marks come with the menus.
void MForm::ToggleOption(int option, bool applyOnly) {
    if (!applyOnly) return;
    switch (option) {
        case 3:
            ApplyToolbarTips(*Toolbar1, Toolbar1Tips, ShowTips);
            ApplyToolbarTips(*Toolbar2, Toolbar2Tips, ShowTips);
            break;
        case 4: {
            QPalette palette = FormArea->palette();
            palette.setColor(QPalette::Window,
                             WinBlack ? QColor(Qt::black) : picButtons->palette().color(QPalette::Window));
            FormArea->setPalette(palette);
            break;
        }
        default: break;  // 0 to 2 show only a menu check mark
    }
}

// The toolbar pictures that show these three states come with the toolbars.
void MForm::ToggleMouseSpeed() {
    MouseSlow = !MouseSlow;
    DragDivX = MouseSlow ? SlowDivX : FastDivX;
    DragDivY = MouseSlow ? SlowDivY : FastDivY;
}

void MForm::ToggleFixedWindow() {
    ImagesFixed = !ImagesFixed;
    Shape1->SetBorderColor(ImagesFixed ? QColor(0, 255, 0) : QColor(255, 255, 0));
}

void MForm::ToggleTextOverlay() {
    TextOnImages = !TextOnImages;
    Osvezi();
}
// The tools panel shows or hides its expert controls.
void MForm::SetExpertMode() { ctlTools1->SetExpertMode(); }
void MForm::DoText() {}
void MForm::LangMakeMenu() {}
void MForm::MakeFavMenu() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::BrisiImaTmp() {}
