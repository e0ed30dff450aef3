// Layout of the main window: image grid, workspace panel, side tabs. The
// numbers come from ComputeMainLayout (twips); this file reads the window
// and its controls into the layout's inputs and moves the controls to the
// result, converting twips to pixels with the screen factors.
#include "shell/MForm.h"

#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "shell/LayoutGeometry.h"
#include "shell/ShellState.h"
#include "shell/StartupSettings.h"
#include "viewer/ViewerState.h"

#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>

#include <algorithm>

namespace {

int PixelsX(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelX); }
int PixelsY(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelY); }

QRect ToPixels(const TwipRect& r) {
    return {PixelsX(r.Left), PixelsY(r.Top), std::max(0, PixelsX(r.Width)), std::max(0, PixelsY(r.Height))};
}

TwipRect ToTwips(const QRect& r) {
    return {r.x() * double(TwipsPerPixelX), r.y() * double(TwipsPerPixelY), r.width() * double(TwipsPerPixelX),
            r.height() * double(TwipsPerPixelY)};
}

MainWindowState StateOf(const MForm& form) {
    if (form.isMinimized()) return MainWindowState::Minimised;
    if (form.isMaximized() || form.isFullScreen()) return MainWindowState::Maximised;
    return MainWindowState::Normal;
}

// The window as the layout sees it: its outer and inner (client area) size,
// the controls' current geometry and the tab strip as it stands.
MainLayoutInputs CurrentLayoutInputs(const MForm& form) {
    MainLayoutInputs in;
    const QSize outer = form.frameGeometry().size();
    const QSize inner = form.FormArea->size();
    in.OuterWidth = outer.width() * double(TwipsPerPixelX);
    in.OuterHeight = outer.height() * double(TwipsPerPixelY);
    in.InnerWidth = inner.width() * double(TwipsPerPixelX);
    in.InnerHeight = inner.height() * double(TwipsPerPixelY);
    in.TwipsPerPixelX = TwipsPerPixelX;
    in.TwipsPerPixelY = TwipsPerPixelY;
    in.State = StateOf(form);
    in.WindowCount = WindowCount;
    in.LeftSideWorkspace = LeftSideWorkspace;

    PanelChildrenDesign& children = in.Children;
    children.Toolbar2 = ToTwips(form.Toolbar2->geometry());
    children.PicC = ToTwips(form.picC->geometry());
    children.Toolbar4 = ToTwips(form.Toolbar4->geometry());
    children.ListView = ToTwips(form.ListView->geometry());
    children.Toolbar1 = ToTwips(form.Toolbar1->geometry());
    children.Toolbar3 = ToTwips(form.Toolbar3->geometry());
    children.TabsHideWidth = form.cmdTabsHide->width() * double(TwipsPerPixelX);
    children.TabsHideHeight = form.cmdTabsHide->height() * double(TwipsPerPixelY);

    const TwipRect strip = ToTwips(form.TabStrip1->geometry());
    const QMargins client = form.TabStrip1->ClientMargins();
    in.TabStrip.Top = strip.Top;
    in.TabStrip.Height = strip.Height;
    in.TabStrip.ClientLeftInset = client.left() * double(TwipsPerPixelX);
    in.TabStrip.ClientTopInset = client.top() * double(TwipsPerPixelY);
    in.TabStrip.ClientRightInset = client.right() * double(TwipsPerPixelX);
    in.TabStrip.ClientBottomInset = client.bottom() * double(TwipsPerPixelY);
    return in;
}

// The side panels cover the tab strip's client area as the strip stands.
void PlaceSidePanels(MForm& form) {
    const QRect client = form.TabStrip1->ClientRect().translated(form.TabStrip1->pos());
    for (QWidget* panel : {static_cast<QWidget*>(form.ctlTools1), static_cast<QWidget*>(form.ctlPrint1),
                           static_cast<QWidget*>(form.ctlNotes1)}) {
        panel->setGeometry(client);
    }
}

void HideSidePanels(MForm& form) {
    form.ctlTools1->hide();
    form.ctlPrint1->hide();
    form.ctlNotes1->hide();
}

void SetWidth(QWidget& widget, double twips) { widget.resize(std::max(0, PixelsX(twips)), widget.height()); }

// Only the window's size: the panel, its column and the image windows.
void PlacePanelAndWindows(MForm& form, const MainLayout& layout) {
    form.picButtons->setGeometry(ToPixels(layout.Panel));
    SetWidth(*form.TabStrip1, layout.TabStrip.Width);
    SetWidth(*form.ListView, layout.ListView.Width);
    SetWidth(*form.picC, layout.PicC.Width);
    PlaceSidePanels(form);
    form.ctlPrint1->Init();

    SlikaSize = layout.SlikaSize;
    for (int i = 0; i < layout.PlacedWindowCount; ++i) form.Slika[i]->setGeometry(ToPixels(layout.ImageWindows[i]));
    form.picMask->setGeometry(ToPixels(layout.Mask));
}

// Each frame one pixel outside its image window, also around the windows
// the layout did not move.
void PlaceFrames(MForm& form) {
    for (int i = 0; i < kImageWindows; ++i) form.Shape3[i]->setGeometry(form.Slika[i]->geometry().adjusted(-1, -1, 1, 1));
}

// The pad's grey cells become its persistent picture, under the marker.
void DrawContrastPad(PictureBox& pad, const MainLayout& layout) {
    pad.ClearPicture();
    pad.Cls();
    for (const PadCell& cell : layout.PadCells) {
        pad.FilledBox(cell.Left, cell.Top, cell.Left + cell.Width, cell.Top + cell.Height,
                      QColor(cell.Grey, cell.Grey, cell.Grey));
    }
    pad.SetPictureFromImage();
}

// Enlarges a normal window that is smaller than the layout's minimum.
void EnforceMinimumSize(MForm& form, const MainLayoutInputs& in, const MainLayout& layout) {
    const int growX = PixelsX(layout.OuterWidth - in.OuterWidth);
    const int growY = PixelsY(layout.OuterHeight - in.OuterHeight);
    if (growX > 0 || growY > 0) form.resize(form.width() + std::max(0, growX), form.height() + std::max(0, growY));
}

}  // namespace

void MForm::ResizeAll() {
    const MainLayoutInputs in = CurrentLayoutInputs(*this);
    const std::optional<MainLayout> layout = ComputeMainLayout(in);
    if (!layout) return;  // minimised: the resize after restoring lays out

    // The panel is not hidden during the relayout: Qt paints once after the
    // handler, so there is no flicker to hide, and hiding it would take the
    // keyboard focus from a panel control.
    EnforceMinimumSize(*this, in, *layout);
    PlacePanelAndWindows(*this, *layout);
    PlaceFrames(*this);
    DrawContrastPad(*picC, *layout);
    TabStrip1->SetTabFixedWidth(PixelsX(layout->TabWidth));
    LeftWorkspace(*layout);
    ResizeListView();
    cmdTabsHide->setGeometry(ToPixels(layout->TabsHide));

    SubtractSuspended = true;
    Osvezi();
    DispShape1();
    DispCurrSlice();
}

void MForm::LeftWorkspace(const MainLayout& layout) {
    // Each child keeps its distance from the panel's image-side edge. The
    // layout is the one ResizeAll placed the panel from, so panel and
    // children come from one computation (a second one could already see
    // the window at another size).
    Toolbar2->move(PixelsX(layout.Toolbar2.Left), Toolbar2->y());
    picC->move(PixelsX(layout.PicC.Left), picC->y());
    ListView->move(PixelsX(layout.ListView.Left), ListView->y());
    TabStrip1->move(PixelsX(layout.TabStrip.Left), TabStrip1->y());
    Toolbar1->move(PixelsX(layout.Toolbar1.Left), Toolbar1->y());
    Toolbar3->move(PixelsX(layout.Toolbar3.Left), PixelsY(layout.Toolbar3.Top));
    Toolbar1->setVisible(layout.Toolbar1Visible);
    Toolbar3->setVisible(layout.Toolbar3Visible);
    Toolbar4->move(PixelsX(layout.Toolbar4.Left), Toolbar4->y());
    PlaceSidePanels(*this);
    ctlTools1->ResizeAll();
}

void MForm::ResizeListView() {
    std::array<double, 3> widths{};
    for (int column = 0; column < 3; ++column) widths[column] = ListView->columnWidth(column) * double(TwipsPerPixelX);
    const double last = ListViewLastColumnWidth(ListView->width() * double(TwipsPerPixelX), widths,
                                                ListView->topLevelItemCount(), TwipsPerPixelX);
    ListView->setColumnWidth(3, std::max(0, PixelsX(last)));
}

void MForm::TabStrip1_Click() {
    FocusActiveImageWindow(*this);
    HideSidePanels(*this);
    const int tab = TabStrip1->SelectedIndex();
    StartupSettings::SaveTabStrip(tab);
    TabStrip1->setGeometry(TabStrip1->x(), PixelsY(kTabStripExpandedTop), TabStrip1->width(),
                           PixelsY(kTabStripExpandedHeight));
    PlaceSidePanels(*this);
    ctlPrint1->Init();
    QWidget* shown = tab == 1 ? static_cast<QWidget*>(ctlNotes1)
                     : tab == 2 ? static_cast<QWidget*>(ctlTools1)
                     : tab == 3 ? static_cast<QWidget*>(ctlPrint1)
                                : nullptr;
    if (shown) shown->show();
}

void MForm::cmdTabsHide_Click() {
    FocusActiveImageWindow(*this);
    if (TabsHideClickAction(TabStrip1->height() * double(TwipsPerPixelY)) == TabsHideAction::Expand) {
        TabStrip1_Click();
        return;
    }
    HideSidePanels(*this);
    TabStrip1->setGeometry(TabStrip1->x(), PixelsY(kTabStripCollapsedTop), TabStrip1->width(),
                           PixelsY(kTabStripCollapsedHeight));
}
