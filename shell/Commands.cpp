#include "shell/Commands.h"

#include "platform/FrameShape.h"
#include "shell/MForm.h"
#include "shell/Menus.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QToolBar>

namespace modTools {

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
void ToggleOption(MForm& form, int option, bool applyOnly) {
    if (!applyOnly) return;
    switch (option) {
        case 3:
            ApplyToolbarTips(*form.Toolbar1, Toolbar1Tips, ShowTips);
            ApplyToolbarTips(*form.Toolbar2, Toolbar2Tips, ShowTips);
            break;
        case 4: {
            QPalette palette = form.FormArea->palette();
            palette.setColor(QPalette::Window,
                             WinBlack ? QColor(Qt::black) : form.picButtons->palette().color(QPalette::Window));
            form.FormArea->setPalette(palette);
            break;
        }
        default: break;  // 0 to 2 show only a menu check mark
    }
}

// The toolbar pictures that show these three states come with the toolbars.
void ToggleMouseSpeed(MForm&) {
    MouseSlow = !MouseSlow;
    DragDivX = MouseSlow ? SlowDivX : FastDivX;
    DragDivY = MouseSlow ? SlowDivY : FastDivY;
}

void ToggleFixedWindow(MForm& form) {
    ImagesFixed = !ImagesFixed;
    form.Shape1->SetBorderColor(ImagesFixed ? QColor(0, 255, 0) : QColor(255, 255, 0));
}

void ToggleTextOverlay(MForm& form) {
    TextOnImages = !TextOnImages;
    form.Osvezi();
}

// Least bodies until the layout switch, the menus and the tools panel's
// expert controls exist.
void ToggleLayout(MForm&) {}
void DoCommand(MForm&, int) {}
void SavePreset(MForm&, int) {}
void ResetPresets(MForm&) {}
void MFormFormKeyUp(MForm&, int, int) {}
void SetExpertMode(MForm&) {}

// The captions belong to the menus.
void DoText(MForm& form) { Menus::DoText(form); }

}  // namespace modTools
