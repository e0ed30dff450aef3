// Procedures of the main window whose behaviour comes with later features
// (drawing tools, measurement files, notes, options, menus, languages,
// favourites, printing). Each has the least body that keeps its callers
// whole: it does nothing, or only the part its callers rely on.
#include "shell/MForm.h"

#include "platform/FrameShape.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QToolBar>

void MForm::ClearShape(int16_t) {}
void MForm::LoadActiveText() {}
void MForm::ReadMeasurementFile(int16_t) {}
void MForm::ImageMouseUp(int, int, int, double, double) {}
void MForm::MoveShape(int, int, double, double, double, double) {}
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
void MForm::SetExpertMode() {}
void MForm::DoText() {}
void MForm::LangMakeMenu() {}
void MForm::MakeFavMenu() {}
void MForm::LangInitTextEng() {}
void MForm::LangLoadFile(const QString&) {}
void MForm::BrisiImaTmp() {}
