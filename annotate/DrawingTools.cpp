#include "annotate/DrawingTools.h"

#include "annotate/AnnotateState.h"
#include "annotate/ArrowControl.h"
#include "annotate/ArrowDirection.h"
#include "annotate/FreehandArea.h"
#include "annotate/ShapePainter.h"
#include "annotate/ToolGeometry.h"
#include "annotate/ToolTable.h"
#include "annotate/ToolsPanelPreviews.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
#include "shell/MForm.h"
#include "viewer/MouseMath.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace DrawingTools {

namespace {

constexpr int kImageWindows = 4;

int WholeUnits(double value) { return Numbers::RoundToInt32(value); }

// Set while the press that closed the open text box is on its way to the
// image window it was made on (TakeTextClosedByPress).
bool textClosedByPress = false;

bool IsImageWindow(const MForm& form, const QWidget* widget) {
    return widget && std::find(form.Slika.begin(), form.Slika.end(), widget) != form.Slika.end();
}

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

// A length or area text, formatted with a point, with the user's decimal
// separator, which may be more than one byte.
QString WithUserSeparator(QString text) {
    const QString separator = QLocale().decimalPoint();
    if (separator != QStringLiteral(".")) text.replace(u'.', separator);
    return text;
}

QString LocalLengthText(const WindowRec& rec, double x, double y) {
    return WithUserSeparator(LiveLengthText(rec.DownX, rec.DownY, x, y, rec.PixPerMmX, rec.PixPerMmY, '.'));
}

// Shapes keep colours as 0x00BBGGRR.
int32_t ColourValue(const QColor& colour) { return colour.red() | colour.green() << 8 | colour.blue() << 16; }

// ---- the commit steps every tool shares --------------------------------------

// A new shape of kind `tool`; the distance label's caption becomes the
// length from the drag's start to (x, y) (twice that for the circle).
clsLine NewShape(MForm& form, int index, int16_t tool, double x, double y) {
    const WindowRec& rec = WinRecs[index];
    QLabel* label = form.Label1[index];
    label->setText(WithUserSeparator(
        Shapes::CommitLengthText(tool, rec.DownX, rec.DownY, x, y, rec.PixPerMmX, rec.PixPerMmY, '.')));
    label->adjustSize();
    clsLine shape;
    shape.objType = tool;
    return shape;
}

// The shape takes the window's width as its reference width and the
// distance label's look, caption and centre; the label is hidden.
void TakeLabel(MForm& form, int index, clsLine& shape) {
    shape.OrgScala = Numbers::RoundToInt16(form.Slika[index]->ScaleWidth());
    QLabel* label = form.Label1[index];
    const QFont font = label->font();
    shape.FontColor = ColourValue(label->palette().color(QPalette::WindowText));
    shape.FontName = font.family();
    shape.FontSize = static_cast<float>(font.pointSizeF());
    shape.FontBold = font.bold();
    shape.FontItalic = font.italic();
    shape.FontUnderline = font.underline();
    shape.Transparent = label->autoFillBackground() ? 1 : 0;
    shape.txt = label->text();
    shape.TxtX = static_cast<float>(label->x() + label->width() / 2.0);
    shape.TxtY = static_cast<float>(label->y() + label->height() / 2.0);
    shape.LineWidth = CurLineWidth;
    label->hide();
}

// The shape is drawn into the window and appended to its list.
void Store(MForm& form, int index, const clsLine& shape) {
    DispShape(*form.Slika[index], shape);
    form.Slika[index]->Refresh();
    WindowLines[index].push_back(shape);
}

void TakeLinePoints(const LineControl& line, clsLine& shape) {
    shape.X1 = static_cast<float>(line.X1);
    shape.Y1 = static_cast<float>(line.Y1);
    shape.X2 = static_cast<float>(line.X2);
    shape.Y2 = static_cast<float>(line.Y2);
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

void CommitLine(MForm& form, int index, WindowRec& rec, double x, double y) {
    clsLine shape = NewShape(form, index, ShapeKind::Line, x, y);
    TakeLinePoints(*form.Line1[index], shape);
    form.Line1[index]->Visible = false;
    rec.DragActive = false;
    TakeLabel(form, index, shape);
    Store(form, index, shape);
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

// The stored corners are the preview square's first and last pixels.
void CommitCircle(MForm& form, int index, WindowRec& rec, double x, double y) {
    clsLine shape = NewShape(form, index, ShapeKind::Circle, x, y);
    ShapeControl* circle = form.Shape2[index];
    shape.X1 = static_cast<float>(circle->Left);
    shape.Y1 = static_cast<float>(circle->Top);
    shape.X2 = static_cast<float>(circle->Left + circle->Width - 1);
    shape.Y2 = static_cast<float>(circle->Top + circle->Height - 1);
    circle->Visible = false;
    rec.DragActive = false;
    TakeLabel(form, index, shape);
    Store(form, index, shape);
}

// ---- text (MType 2): a text box at the press, stored when it closes ------------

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

// The label is centred where the typed text stood, in the box's font.
void CommitText(MForm& form, int index, double x, double y) {
    clsLine shape = NewShape(form, index, ShapeKind::Text, x, y);
    TakeLabel(form, index, shape);
    QLineEdit* box = form.txtPP[index];
    PictureBox& picFont = *form.picFont;
    picFont.SetFont(box->font());
    shape.txt = box->text();
    shape.TxtX = static_cast<float>(box->x() + picFont.TextWidth(shape.txt) / 2);
    shape.TxtY = static_cast<float>(box->y() + picFont.TextHeight(shape.txt) / 2);
    // A hidden box that holds the focus hands it to the next control, which
    // may be another image window that would then become the active one: the
    // box's own window takes it back first.
    if (box->hasFocus()) form.Slika[index]->setFocus();
    box->hide();
    Store(form, index, shape);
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
        form.picCalc[index].Clear();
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

// The segments form a chain closed back to the first point, so every point
// of the figure is the first point of one segment and the second of another.
void GrowBoundingBox(WindowRec& rec, const clsLine& segment) {
    if (rec.FreehandMinX > segment.X1) rec.FreehandMinX = segment.X1;
    if (rec.FreehandMaxX < segment.X2) rec.FreehandMaxX = segment.X2;
    if (rec.FreehandMinY > segment.Y1) rec.FreehandMinY = segment.Y1;
    if (rec.FreehandMaxY < segment.Y2) rec.FreehandMaxY = segment.Y2;
}

// The closing segment becomes a line whose label gives the figure's area,
// centred on the top-right corner of its bounding box.
void CloseFigure(MForm& form, int index, WindowRec& rec, clsLine& closing) {
    rec.FreehandState = 0;
    rec.FreehandActive = false;
    const std::optional<int64_t> count = form.picCalc[index].PixelCount();
    form.picCalc[index].Clear();
    closing.objType = ShapeKind::Line;
    closing.txt = count ? WithUserSeparator(FreehandArea::AreaText(*count, rec.PixPerMmX, '.')) : QString();
    QLabel* label = form.Label1[index];
    label->setText(closing.txt);
    label->adjustSize();
    label->move(WholeUnits(rec.FreehandMaxX), WholeUnits(rec.FreehandMinY));
    closing.TxtX = rec.FreehandMaxX;
    closing.TxtY = rec.FreehandMinY;
    rec.DragActive = false;
}

void CommitFreehand(MForm& form, int index, WindowRec& rec, double x, double y) {
    const bool closing = rec.FreehandState == 2;
    if (!closing && !rec.FreehandActive) {
        // No figure in progress: the second release of the closing double
        // click, moved a little. It only ends the rubber band.
        HidePreviews(form, index);
        rec.DragActive = false;
        return;
    }
    clsLine segment = NewShape(form, index, ShapeKind::Freehand, x, y);
    if (closing) {
        segment.X1 = rec.DownX;
        segment.Y1 = rec.DownY;
        segment.X2 = rec.FreehandStartX;
        segment.Y2 = rec.FreehandStartY;
    } else {
        // The next segment starts where this one ends; the rubber band stays.
        const LineControl& band = *form.Line1[index];
        TakeLinePoints(band, segment);
        StartAt(rec, band.X2, band.Y2);
    }
    GrowBoundingBox(rec, segment);
    TakeLabel(form, index, segment);
    form.picCalc[index].Add(segment);
    if (closing) CloseFigure(form, index, rec, segment);
    Store(form, index, segment);
}

// ---- arrow (MType 4): an arrow picture pointing along the drag ---------------

void StartArrow(MForm& form, int index, WindowRec& rec, double x, double y) {
    StartAt(rec, x, y);
    form.ctlArrow[index]->show();
    form.ctlArrow[index]->raise();
    MoveArrow(form, index, x, y, x + ArrowDirection::kStartDragDx, y);
}

void PreviewArrow(MForm& form, int index, const WindowRec& rec, double x, double y) {
    MoveArrow(form, index, rec.DownX, rec.DownY, x, y);
}

// The tip is the release point; the direction is the one the preview shows.
void CommitArrow(MForm& form, int index, WindowRec&, double x, double y) {
    clsLine shape = NewShape(form, index, ShapeKind::Arrow, x, y);
    TakeLabel(form, index, shape);
    shape.X2 = static_cast<float>(x);
    shape.Y2 = static_cast<float>(y);
    shape.LineWidth = form.ctlArrow[index]->CurState();
    form.ctlArrow[index]->hide();
    Store(form, index, shape);
}

// ---- the tools by MType --------------------------------------------------------

// The text tool's commit stores the window's box when it is the open one;
// a window without an open box has nothing to store.
void CommitTextTool(MForm& form, int index, WindowRec&, double, double) {
    if (TextEditWindow == index) CommitOpenText(form);
}

struct Tool {
    void (*Start)(MForm&, int, WindowRec&, double, double);
    void (*Preview)(MForm&, int, const WindowRec&, double, double);  // nullptr: none
    void (*Commit)(MForm&, int, WindowRec&, double, double);
};

constexpr std::array<Tool, 5> kTools = {{
    {StartLine, PreviewLine, CommitLine},
    {StartCircle, PreviewCircle, CommitCircle},
    {StartText, nullptr, CommitTextTool},
    {StartFreehand, PreviewFreehand, CommitFreehand},
    {StartArrow, PreviewArrow, CommitArrow},
}};
static_assert(kTools.size() == ToolTable::kTools.size(), "every tool of the tool table draws");

// The current tool, or nullptr for an MType that names none.
const Tool* CurrentTool() { return InRange(MType, static_cast<int>(kTools.size())) ? &kTools[MType] : nullptr; }

// ---- the text boxes' focus -----------------------------------------------------

// Hands a text box's loss of the focus to txtPP_LostFocus. A popup (the
// box's own context menu) or another application taking the focus leaves
// the box open: the user has not left it.
class TextBoxFocusWatch : public QObject {
public:
    TextBoxFocusWatch(MForm& form, int index) : QObject(form.txtPP[index]), form_(form), index_(index) {
        form.txtPP[index]->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        // Qt gives a pressed image window the focus before it hands it the
        // press; the window taking it is the focus widget already.
        if (reason == Qt::MouseFocusReason && TextEditWindow == index_ &&
            IsImageWindow(form_, QApplication::focusWidget())) {
            textClosedByPress = true;
        }
        form_.txtPP_LostFocus(index_);
        return false;
    }

private:
    MForm& form_;
    int index_;
};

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
    form.ctlArrow[index]->hide();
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

// A widget stands on whole pixels: the corner is rounded, halves to even.
void MoveArrow(MForm& form, int index, double x0, double y0, double x, double y) {
    if (!InRange(index, kImageWindows)) return;
    ctlArrow* arrow = form.ctlArrow[index];
    const PictureBox& window = *form.Slika[index];
    const int16_t direction = ArrowDirection::OfDrag(x - x0, y - y0);
    arrow->SetImage(direction);
    const Shapes::PointF corner =
        Shapes::ArrowTopLeft(direction, x, y, window.ToUnits(arrow->width()), window.ToUnits(arrow->height()));
    arrow->move(WholeUnits(window.ToPixels(corner.x)), WholeUnits(window.ToPixels(corner.y)));
}

void ImageMouseUp(MForm& form, int index, int, int, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && InRange(index, kImageWindows)) tool->Commit(form, index, WinRecs[index], x, y);
}

void CenterLabel(MForm& form, QLabel* label, int index, double x0, double y0, double x, double y) {
    if (!label || !InRange(index, kImageWindows)) return;
    const PictureBox* window = form.Slika[index];
    const LabelPosition place = CenterLabelPosition(label->width(), label->height(), window->ScaleWidth(),
                                                    window->ScaleHeight(), x0, y0, x, y);
    label->move(WholeUnits(place.Left), WholeUnits(place.Top));
}

void txtPP_Change(MForm& form, int index) {
    if (!InRange(index, kImageWindows)) return;
    QLineEdit* box = form.txtPP[index];
    PictureBox& picFont = *form.picFont;
    picFont.SetFont(ToolsPanelPreviews::ToQFont(CurFont));
    box->resize(WholeUnits(picFont.TextWidth(box->text() + u'W')), box->height());
}

// The open box is closed before its text is stored: storing hides the box,
// which moves the focus and would otherwise store the text a second time.
void txtPP_LostFocus(MForm& form, int index) {
    if (TextEditWindow < 0 || TextEditWindow != index) return;
    CommitOpenText(form);
}

// The text is stored as a text whatever tool is current by now.
void CommitOpenText(MForm& form) {
    const int index = TextEditWindow;
    if (!InRange(index, kImageWindows)) return;
    TextEditWindow = -1;
    CommitText(form, index, 0, 0);
}

bool TakeTextClosedByPress() { return std::exchange(textClosedByPress, false); }

void ReleaseTextBoxes(MForm& form) {
    CommitOpenText(form);
    for (QLineEdit* box : form.txtPP) {
        if (!box) continue;
        // The watch has no meta-object of its own, so findChildren would take
        // every child for one: it is told apart by its C++ type.
        const QObjectList children = box->children();
        for (QObject* child : children) delete dynamic_cast<TextBoxFocusWatch*>(child);
    }
}

void ConnectTextBoxes(MForm& form) {
    for (int i = 0; i < kImageWindows; ++i) {
        QObject::connect(form.txtPP[i], &QLineEdit::textChanged, &form, [&form, i] { form.txtPP_Change(i); });
        new TextBoxFocusWatch(form, i);
    }
}

void SetTool(int16_t mType) {
    MType = mType;
    SettingsStore::SaveInt(ToolTable::kMTypeKey, mType);
}

std::optional<int64_t> AreaPicture::PixelCount() const { return FreehandArea::PixelCount(segments_); }

}  // namespace DrawingTools
