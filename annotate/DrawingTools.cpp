#include "annotate/DrawingTools.h"

#include "annotate/AnnotateState.h"
#include "annotate/ArrowControl.h"
#include "annotate/ArrowDirection.h"
#include "annotate/FreehandArea.h"
#include "annotate/ImageWindows.h"
#include "annotate/ShapePainter.h"
#include "annotate/ToolGeometry.h"
#include "annotate/ToolTable.h"
#include "annotate/ToolsPanelPreviews.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/SettingsStore.h"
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

int WholeUnits(double value) { return Numbers::RoundToInt32(value); }

// Set while the press that closed the open text box is on its way to the
// image window it was made on (TakeTextClosedByPress).
bool textClosedByPress = false;

bool IsImageWindow(const ImageWindows& windows, const QWidget* widget) {
    return widget && std::find(windows.Slika.begin(), windows.Slika.end(), widget) != windows.Slika.end();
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

void ShowPreviewLine(ImageWindows& windows, int index, double x0, double y0, double x, double y) {
    LineControl* line = windows.Line1[index];
    line->X1 = x0;
    line->Y1 = y0;
    line->X2 = x;
    line->Y2 = y;
    line->Visible = true;
    windows.Slika[index]->update();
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
clsLine NewShape(ImageWindows& windows, int index, int16_t tool, double x, double y) {
    const WindowRec& rec = WinRecs[index];
    QLabel* label = windows.Label1[index];
    label->setText(WithUserSeparator(
        Shapes::CommitLengthText(tool, rec.DownX, rec.DownY, x, y, rec.PixPerMmX, rec.PixPerMmY, '.')));
    label->adjustSize();
    clsLine shape;
    shape.objType = tool;
    return shape;
}

// The shape takes the window's width as its reference width and the
// distance label's look, caption and centre; the label is hidden.
void TakeLabel(ImageWindows& windows, int index, clsLine& shape) {
    shape.OrgScala = Numbers::RoundToInt16(windows.Slika[index]->ScaleWidth());
    QLabel* label = windows.Label1[index];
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
void Store(ImageWindows& windows, int index, const clsLine& shape) {
    DispShape(*windows.Slika[index], shape);
    windows.Slika[index]->Refresh();
    WindowLines[index].push_back(shape);
}

void TakeLinePoints(const LineControl& line, clsLine& shape) {
    shape.X1 = static_cast<float>(line.X1);
    shape.Y1 = static_cast<float>(line.Y1);
    shape.X2 = static_cast<float>(line.X2);
    shape.Y2 = static_cast<float>(line.Y2);
}

// ---- line (MType 0): a rubber band with its length beside the start ---------

void StartLine(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    EndFreehand(rec);
    StartAt(rec, x, y);
    ShowPreviewLine(windows, index, x, y, x, y);
    QLabel* label = windows.Label1[index];
    label->clear();
    label->adjustSize();
    label->show();
}

void PreviewLine(ImageWindows& windows, int index, const WindowRec& rec, double x, double y) {
    MoveShape(windows, index, 0, rec.DownX, rec.DownY, x, y);
    // Without a usable spacing the text is empty: no millimetres to show.
    QLabel* label = windows.Label1[index];
    label->setText(LocalLengthText(rec, x, y));
    label->adjustSize();
    CenterLabel(windows, label, index, rec.DownX, rec.DownY, x, y);
}

void CommitLine(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    clsLine shape = NewShape(windows, index, ShapeKind::Line, x, y);
    TakeLinePoints(*windows.Line1[index], shape);
    windows.Line1[index]->Visible = false;
    rec.DragActive = false;
    TakeLabel(windows, index, shape);
    Store(windows, index, shape);
}

// ---- circle (MType 1): a circle centred on the start -------------------------

void StartCircle(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    EndFreehand(rec);
    StartAt(rec, x, y);
    ShapeControl* circle = windows.Shape2[index];
    circle->Left = x;
    circle->Top = y;
    circle->Width = circle->Height = 0;
    circle->Visible = true;
    windows.Slika[index]->update();
    windows.Label1[index]->hide();
}

void PreviewCircle(ImageWindows& windows, int index, const WindowRec& rec, double x, double y) {
    MoveShape(windows, index, 1, rec.DownX, rec.DownY, x, y);
}

// The stored corners are the preview square's first and last pixels.
void CommitCircle(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    clsLine shape = NewShape(windows, index, ShapeKind::Circle, x, y);
    ShapeControl* circle = windows.Shape2[index];
    shape.X1 = static_cast<float>(circle->Left);
    shape.Y1 = static_cast<float>(circle->Top);
    shape.X2 = static_cast<float>(circle->Left + circle->Width - 1);
    shape.Y2 = static_cast<float>(circle->Top + circle->Height - 1);
    circle->Visible = false;
    rec.DragActive = false;
    TakeLabel(windows, index, shape);
    Store(windows, index, shape);
}

// ---- text (MType 2): a text box at the press, stored when it closes ------------

void StartText(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    // One text box at a time: a box open in any window keeps its text.
    if (TextEditWindow >= 0) return;
    QLineEdit* box = windows.txtPP[index];
    box->clear();
    box->show();
    StartAt(rec, x, y);
    box->setFocus();
    TextEditWindow = static_cast<int16_t>(index);
    box->move(WholeUnits(x), WholeUnits(y));
}

// The label is centred where the typed text stood, in the box's font.
void CommitText(ImageWindows& windows, int index, double x, double y) {
    clsLine shape = NewShape(windows, index, ShapeKind::Text, x, y);
    TakeLabel(windows, index, shape);
    QLineEdit* box = windows.txtPP[index];
    PictureBox& picFont = *windows.picFont;
    picFont.SetFont(box->font());
    shape.txt = box->text();
    shape.TxtX = static_cast<float>(box->x() + picFont.TextWidth(shape.txt) / 2);
    shape.TxtY = static_cast<float>(box->y() + picFont.TextHeight(shape.txt) / 2);
    // A hidden box that holds the focus hands it to the next control, which
    // may be another image window that would then become the active one: the
    // box's own window takes it back first.
    if (box->hasFocus()) windows.Slika[index]->setFocus();
    box->hide();
    Store(windows, index, shape);
}

// ---- freehand (MType 3): segments from click to click -------------------------

void StartFreehand(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    rec.FreehandActive = true;
    if (rec.FreehandState == 0) {
        // A new figure. Its bounding box starts inverted so that the first
        // segment sets it.
        StartAt(rec, x, y);
        rec.FreehandStartX = rec.DownX;
        rec.FreehandStartY = rec.DownY;
        rec.FreehandState = 1;
        windows.picCalc[index].Clear();
        rec.FreehandMinX = static_cast<float>(windows.Slika[index]->ScaleWidth());
        rec.FreehandMaxX = 0;
        rec.FreehandMinY = static_cast<float>(windows.Slika[index]->ScaleHeight());
        rec.FreehandMaxY = 0;
    }
    ShowPreviewLine(windows, index, rec.DownX, rec.DownY, x, y);
    windows.Label1[index]->hide();
}

void PreviewFreehand(ImageWindows& windows, int index, const WindowRec& rec, double x, double y) {
    MoveShape(windows, index, 0, rec.DownX, rec.DownY, x, y);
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
void CloseFigure(ImageWindows& windows, int index, WindowRec& rec, clsLine& closing) {
    rec.FreehandState = 0;
    rec.FreehandActive = false;
    const std::optional<int64_t> count = windows.picCalc[index].PixelCount();
    windows.picCalc[index].Clear();
    closing.objType = ShapeKind::Line;
    closing.txt = count ? WithUserSeparator(FreehandArea::AreaText(*count, rec.PixPerMmX, '.')) : QString();
    QLabel* label = windows.Label1[index];
    label->setText(closing.txt);
    label->adjustSize();
    label->move(WholeUnits(rec.FreehandMaxX), WholeUnits(rec.FreehandMinY));
    closing.TxtX = rec.FreehandMaxX;
    closing.TxtY = rec.FreehandMinY;
    rec.DragActive = false;
}

void CommitFreehand(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    const bool closing = rec.FreehandState == 2;
    if (!closing && !rec.FreehandActive) {
        // No figure in progress: the second release of the closing double
        // click, moved a little. It only ends the rubber band.
        HidePreviews(windows, index);
        rec.DragActive = false;
        return;
    }
    clsLine segment = NewShape(windows, index, ShapeKind::Freehand, x, y);
    if (closing) {
        segment.X1 = rec.DownX;
        segment.Y1 = rec.DownY;
        segment.X2 = rec.FreehandStartX;
        segment.Y2 = rec.FreehandStartY;
    } else {
        // The next segment starts where this one ends; the rubber band stays.
        const LineControl& band = *windows.Line1[index];
        TakeLinePoints(band, segment);
        StartAt(rec, band.X2, band.Y2);
    }
    GrowBoundingBox(rec, segment);
    TakeLabel(windows, index, segment);
    windows.picCalc[index].Add(segment);
    if (closing) CloseFigure(windows, index, rec, segment);
    Store(windows, index, segment);
}

// ---- arrow (MType 4): an arrow picture pointing along the drag ---------------

void StartArrow(ImageWindows& windows, int index, WindowRec& rec, double x, double y) {
    StartAt(rec, x, y);
    windows.ctlArrow[index]->show();
    windows.ctlArrow[index]->raise();
    MoveArrow(windows, index, x, y, x + ArrowDirection::kStartDragDx, y);
}

void PreviewArrow(ImageWindows& windows, int index, const WindowRec& rec, double x, double y) {
    MoveArrow(windows, index, rec.DownX, rec.DownY, x, y);
}

// The tip is the release point; the direction is the one the preview shows.
void CommitArrow(ImageWindows& windows, int index, WindowRec&, double x, double y) {
    clsLine shape = NewShape(windows, index, ShapeKind::Arrow, x, y);
    TakeLabel(windows, index, shape);
    shape.X2 = static_cast<float>(x);
    shape.Y2 = static_cast<float>(y);
    shape.LineWidth = windows.ctlArrow[index]->CurState();
    windows.ctlArrow[index]->hide();
    Store(windows, index, shape);
}

// ---- the tools by MType --------------------------------------------------------

// The text tool's commit stores the window's box when it is the open one;
// a window without an open box has nothing to store.
void CommitTextTool(ImageWindows& windows, int index, WindowRec&, double, double) {
    if (TextEditWindow == index) CommitOpenText(windows);
}

struct Tool {
    void (*Start)(ImageWindows&, int, WindowRec&, double, double);
    void (*Preview)(ImageWindows&, int, const WindowRec&, double, double);  // nullptr: none
    void (*Commit)(ImageWindows&, int, WindowRec&, double, double);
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
    TextBoxFocusWatch(ImageWindows& windows, int index)
        : QObject(windows.txtPP[index]), windows_(windows), index_(index) {
        windows.txtPP[index]->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
        // Qt gives a pressed image window the focus before it hands it the
        // press; the window taking it is the focus widget already.
        if (reason == Qt::MouseFocusReason && TextEditWindow == index_ &&
            IsImageWindow(windows_, QApplication::focusWidget())) {
            textClosedByPress = true;
        }
        txtPP_LostFocus(windows_, index_);
        return false;
    }

private:
    ImageWindows& windows_;
    int index_;
};

}  // namespace

void Start(ImageWindows& windows, int index, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && InRange(index, kImageWindows)) tool->Start(windows, index, WinRecs[index], x, y);
}

void Preview(ImageWindows& windows, int index, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && tool->Preview && InRange(index, kImageWindows)) tool->Preview(windows, index, WinRecs[index], x, y);
}

void HidePreviews(ImageWindows& windows, int index) {
    if (!InRange(index, kImageWindows)) return;
    windows.Line1[index]->Visible = false;
    windows.Shape2[index]->Visible = false;
    windows.Label1[index]->hide();
    windows.ctlArrow[index]->hide();
    windows.Slika[index]->update();
}

void MoveShape(ImageWindows& windows, int index, int which, double x0, double y0, double x, double y) {
    if (!InRange(index, kImageWindows)) return;
    if (which == 0) {
        LineControl* line = windows.Line1[index];
        line->X1 = x0;
        line->Y1 = y0;
        line->X2 = x;
        line->Y2 = y;
    } else if (which == 1) {
        const ToolGeometry::PreviewSquare square = ToolGeometry::CirclePreviewSquare(x0, y0, x, y);
        ShapeControl* circle = windows.Shape2[index];
        circle->Left = square.Left;
        circle->Top = square.Top;
        circle->Width = square.Side;
        circle->Height = square.Side;
    } else {
        return;
    }
    windows.Slika[index]->update();
}

// A widget stands on whole pixels: the corner is rounded, halves to even.
void MoveArrow(ImageWindows& windows, int index, double x0, double y0, double x, double y) {
    if (!InRange(index, kImageWindows)) return;
    ctlArrow* arrow = windows.ctlArrow[index];
    const PictureBox& window = *windows.Slika[index];
    const int16_t direction = ArrowDirection::OfDrag(x - x0, y - y0);
    arrow->SetImage(direction);
    const Shapes::PointF corner =
        Shapes::ArrowTopLeft(direction, x, y, window.ToUnits(arrow->width()), window.ToUnits(arrow->height()));
    arrow->move(WholeUnits(window.ToPixels(corner.x)), WholeUnits(window.ToPixels(corner.y)));
}

void ImageMouseUp(ImageWindows& windows, int index, int, int, double x, double y) {
    const Tool* tool = CurrentTool();
    if (tool && InRange(index, kImageWindows)) tool->Commit(windows, index, WinRecs[index], x, y);
}

void CenterLabel(ImageWindows& windows, QLabel* label, int index, double x0, double y0, double x, double y) {
    if (!label || !InRange(index, kImageWindows)) return;
    const PictureBox* window = windows.Slika[index];
    const LabelPosition place = CenterLabelPosition(label->width(), label->height(), window->ScaleWidth(),
                                                    window->ScaleHeight(), x0, y0, x, y);
    label->move(WholeUnits(place.Left), WholeUnits(place.Top));
}

void txtPP_Change(ImageWindows& windows, int index) {
    if (!InRange(index, kImageWindows)) return;
    QLineEdit* box = windows.txtPP[index];
    PictureBox& picFont = *windows.picFont;
    picFont.SetFont(ToolsPanelPreviews::ToQFont(CurFont));
    box->resize(WholeUnits(picFont.TextWidth(box->text() + u'W')), box->height());
}

// The open box is closed before its text is stored: storing hides the box,
// which moves the focus and would otherwise store the text a second time.
void txtPP_LostFocus(ImageWindows& windows, int index) {
    if (TextEditWindow < 0 || TextEditWindow != index) return;
    CommitOpenText(windows);
}

// The text is stored as a text whatever tool is current by now.
void CommitOpenText(ImageWindows& windows) {
    const int index = TextEditWindow;
    if (!InRange(index, kImageWindows)) return;
    TextEditWindow = -1;
    CommitText(windows, index, 0, 0);
}

bool TakeTextClosedByPress() { return std::exchange(textClosedByPress, false); }

void ReleaseTextBoxes(ImageWindows& windows) {
    CommitOpenText(windows);
    for (QLineEdit* box : windows.txtPP) {
        if (!box) continue;
        // The watch has no meta-object of its own, so findChildren would take
        // every child for one: it is told apart by its C++ type.
        const QObjectList children = box->children();
        for (QObject* child : children) delete dynamic_cast<TextBoxFocusWatch*>(child);
    }
}

void ConnectTextBoxes(ImageWindows& windows, QObject& context) {
    for (int i = 0; i < kImageWindows; ++i) {
        QObject::connect(windows.txtPP[i], &QLineEdit::textChanged, &context,
                         [&windows, i] { txtPP_Change(windows, i); });
        new TextBoxFocusWatch(windows, i);
    }
}

void SetTool(int16_t mType) {
    MType = mType;
    SettingsStore::SaveInt(ToolTable::kMTypeKey, mType);
}

}  // namespace DrawingTools
