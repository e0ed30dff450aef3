#include "annotate/DrawingTools.h"

#include "annotate/AnnotateState.h"
#include "annotate/ToolGeometry.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "viewer/MouseMath.h"
#include "viewer/ViewerState.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <array>

namespace DrawingTools {

namespace {

constexpr int kImageWindows = 4;

int WholeUnits(double value) { return Numbers::RoundToInt32(value); }

void StartAt(WindowRec& rec, double x, double y) {
    rec.DownX = static_cast<float>(x);
    rec.DownY = static_cast<float>(y);
}

// Choosing another tool's start ends a freehand figure in progress.
void EndFreehand(WindowRec& rec) {
    rec.FreehandState = 0;
    rec.FreehandActive = false;
}

void ShowPreviewLine(MForm& form, int index, double x0, double y0, double x, double y) {
    LineControl* line = form.Line1[index];
    line->X1 = x0;
    line->Y1 = y0;
    line->X2 = x;
    line->Y2 = y;
    line->Visible = true;
    form.Slika[index]->update();
}

// The live length with the user's decimal separator, which may be more than
// one byte: the text is formatted with a point and the point swapped.
QString LocalLengthText(const WindowRec& rec, double x, double y) {
    QString text = LiveLengthText(rec.DownX, rec.DownY, x, y, rec.PixPerMmX, rec.PixPerMmY, '.');
    const QString separator = QLocale().decimalPoint();
    if (separator != QStringLiteral(".")) text.replace(u'.', separator);
    return text;
}

// ---- line (MType 0): a rubber band with its length beside the start ---------

void StartLine(MForm& form, int index, WindowRec& rec, double x, double y) {
    EndFreehand(rec);
    StartAt(rec, x, y);
    ShowPreviewLine(form, index, x, y, x, y);
    QLabel* label = form.Label1[index];
    label->clear();
    label->adjustSize();
    label->show();
}

void PreviewLine(MForm& form, int index, const WindowRec& rec, double x, double y) {
    MoveShape(form, index, 0, rec.DownX, rec.DownY, x, y);
    // Without a usable spacing the text is empty: no millimetres to show.
    QLabel* label = form.Label1[index];
    label->setText(LocalLengthText(rec, x, y));
    label->adjustSize();
    CenterLabel(form, label, index, rec.DownX, rec.DownY, x, y);
}

// ---- circle (MType 1): a circle centred on the start -------------------------

void StartCircle(MForm& form, int index, WindowRec& rec, double x, double y) {
    EndFreehand(rec);
    StartAt(rec, x, y);
    ShapeControl* circle = form.Shape2[index];
    circle->Left = x;
    circle->Top = y;
    circle->Width = circle->Height = 0;
    circle->Visible = true;
    form.Slika[index]->update();
    form.Label1[index]->hide();
}

void PreviewCircle(MForm& form, int index, const WindowRec& rec, double x, double y) {
    MoveShape(form, index, 1, rec.DownX, rec.DownY, x, y);
}

// ---- text (MType 2): a text box at the press, no preview ----------------------

void StartText(MForm& form, int index, WindowRec& rec, double x, double y) {
    // One text box at a time: a box open in any window keeps its text.
    if (TextEditWindow >= 0) return;
    QLineEdit* box = form.txtPP[index];
    box->clear();
    box->show();
    StartAt(rec, x, y);
    box->setFocus();
    TextEditWindow = static_cast<int16_t>(index);
    box->move(WholeUnits(x), WholeUnits(y));
}

// ---- freehand (MType 3): segments from click to click -------------------------

void StartFreehand(MForm& form, int index, WindowRec& rec, double x, double y) {
    rec.FreehandActive = true;
    if (rec.FreehandState == 0) {
        // A new figure. Its bounding box starts inverted so that the first
        // segment sets it.
        StartAt(rec, x, y);
        rec.FreehandStartX = rec.DownX;
        rec.FreehandStartY = rec.DownY;
        rec.FreehandState = 1;
        rec.FreehandMinX = static_cast<float>(form.Slika[index]->ScaleWidth());
        rec.FreehandMaxX = 0;
        rec.FreehandMinY = static_cast<float>(form.Slika[index]->ScaleHeight());
        rec.FreehandMaxY = 0;
    }
    ShowPreviewLine(form, index, rec.DownX, rec.DownY, x, y);
    form.Label1[index]->hide();
}

void PreviewFreehand(MForm& form, int index, const WindowRec& rec, double x, double y) {
    MoveShape(form, index, 0, rec.DownX, rec.DownY, x, y);
}

// ---- arrow (MType 4): an arrow picture pointing along the drag ---------------

void StartArrow(MForm& form, int index, WindowRec& rec, double x, double y) {
    StartAt(rec, x, y);
    MoveArrow(form, index, x, y, x + 1, y);
}

void PreviewArrow(MForm& form, int index, const WindowRec& rec, double x, double y) {
    MoveArrow(form, index, rec.DownX, rec.DownY, x, y);
}

// ---- the tools by MType --------------------------------------------------------

struct Tool {
    void (*Start)(MForm&, int, WindowRec&, double, double);
    void (*Preview)(MForm&, int, const WindowRec&, double, double);  // nullptr: none
};

constexpr std::array<Tool, 5> kTools = {{
    {StartLine, PreviewLine},
    {StartCircle, PreviewCircle},
    {StartText, nullptr},
    {StartFreehand, PreviewFreehand},
    {StartArrow, PreviewArrow},
}};

// The current tool, or nullptr for an MType that names none.
const Tool* CurrentTool() { return InRange(MType, static_cast<int>(kTools.size())) ? &kTools[MType] : nullptr; }

}  // namespace

void Start(MForm& form, int index, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && InRange(index, kImageWindows)) tool->Start(form, index, WinRecs[index], x, y);
}

void Preview(MForm& form, int index, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && tool->Preview && InRange(index, kImageWindows)) tool->Preview(form, index, WinRecs[index], x, y);
}

void HidePreviews(MForm& form, int index) {
    if (!InRange(index, kImageWindows)) return;
    form.Line1[index]->Visible = false;
    form.Shape2[index]->Visible = false;
    form.Label1[index]->hide();
    form.Slika[index]->update();
}

void MoveShape(MForm& form, int index, int which, double x0, double y0, double x, double y) {
    if (!InRange(index, kImageWindows)) return;
    if (which == 0) {
        LineControl* line = form.Line1[index];
        line->X1 = x0;
        line->Y1 = y0;
        line->X2 = x;
        line->Y2 = y;
    } else if (which == 1) {
        const ToolGeometry::PreviewSquare square = ToolGeometry::CirclePreviewSquare(x0, y0, x, y);
        ShapeControl* circle = form.Shape2[index];
        circle->Left = square.Left;
        circle->Top = square.Top;
        circle->Width = square.Side;
        circle->Height = square.Side;
    } else {
        return;
    }
    form.Slika[index]->update();
}

// Least bodies until the arrow control and the shapes exist.
void MoveArrow(MForm&, int, double, double, double, double) {}
void ImageMouseUp(MForm&, int, int, int, double, double) {}

void CommitOpenText(MForm& form) {
    if (TextEditWindow < 0) return;
    ImageMouseUp(form, TextEditWindow, 2, 0, 0, 0);
    TextEditWindow = -1;
}

void CenterLabel(MForm& form, QLabel* label, int index, double x0, double y0, double x, double y) {
    if (!label || !InRange(index, kImageWindows)) return;
    const PictureBox* window = form.Slika[index];
    const LabelPosition place = CenterLabelPosition(label->width(), label->height(), window->ScaleWidth(),
                                                    window->ScaleHeight(), x0, y0, x, y);
    label->move(WholeUnits(place.Left), WholeUnits(place.Top));
}

}  // namespace DrawingTools
