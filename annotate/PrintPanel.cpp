/*
 * Builds the print panel's frames and button strip and keeps each frame's state in the shared
 * PrintPanel record: whether it is filled, its three caption lines and which frame is selected.
 * Get image snapshots the active image window, saves the snapshot as a BMP temporary file, then
 * fills that frame's captions and thumbnail and moves the selection on. Print composes one page
 * from PrintPanel and the stored page size, then prints it on the shared printer. Whether a
 * printer exists arrives through SharedPrinter::WhenAnswered, while Init only reads the answer
 * already kept. DispPrintFrame relays the frames and always selects frame 0 again.
 */
#include "annotate/PrintPanel.h"

#include "annotate/ImageWindows.h"
#include "annotate/PrintJob.h"
#include "annotate/PrintLayout.h"
#include "platform/FreedMemory.h"
#include "annotate/SharedPrinter.h"
#include "platform/AtomicFile.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "platform/PictureBox.h"
#include "platform/PlainToolTip.h"
#include "platform/ScreenPointer.h"
#include "platform/Twips.h"
#include "shell/ShellState.h"
#include "texts/ControlsText.h"
#include "texts/TextCollection.h"
#include "viewer/ViewerState.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolTip>
#include <QToolButton>

#include <functional>

namespace {

// Background of the selected frame; every other frame takes the panel's own window colour.
const QColor kSelectedFrameColor(255, 255, 200);
const QColor kFrameBorderColor(128, 128, 128);
// Insets the thumbnail and the caption text from the frame's edges.
constexpr int kFrameBorder = 1;  // pixels of the frame's outline on each side
constexpr int kCaptionLeft = 5;  // pixels from the frame's inner left edge
// Turned into pixels through TwipsPerPixelY in DispPrintTxt, so it adds a fraction of a pixel on
// top of kFrameBorder.
constexpr double kCaptionTopTwips = 5;

// Designed places of the buttons, in twips inside Picture1.
struct TwipBox {
    // All in twips; ToPixels turns them into pixels through the screen's twips per pixel.
    double Left, Top, Width, Height;
};
constexpr TwipBox kPicture1{0, 2310, 2625, 1635};
// Three 420-twip squares whose left edges are 450 twips apart.
constexpr TwipBox kLayoutButtons[3] = {{60, 60, 420, 420}, {510, 60, 420, 420}, {960, 60, 420, 420}};
constexpr TwipBox kCheckPrint{2145, 60, 420, 420};
// Two columns of two, with rows at tops 600 and 1080.
constexpr TwipBox kFrameButtons[4] = {
    {60, 600, 1245, 435}, {60, 1080, 1245, 435}, {1350, 600, 1215, 435}, {1350, 1080, 1215, 435}};
// Index order is the one PFButton_Click switches on: 0 Get image, 1 Clear all, 2 Clear, 3 Print.
const char* const kFrameButtonCaptions[4] = {"Get image", "Clear all", "Clear", "Print"};
const char* const kLayoutTips[3] = {"1 x 1", "2 x 2", "3 x 3"};

// Each value is divided by the twips per pixel and rounded; at 15 twips per pixel, kCheckPrint's
// left 2145 becomes 143 and its width 420 becomes 28.
QRect ToPixels(const TwipBox& box) {
    const double x = Twips::ScreenTwipsPerPixelX();
    const double y = Twips::ScreenTwipsPerPixelY();
    return {Numbers::RoundToInt32(box.Left / x), Numbers::RoundToInt32(box.Top / y),
            Numbers::RoundToInt32(box.Width / x), Numbers::RoundToInt32(box.Height / y)};
}

// The layout's rectangles are only rounded, not scaled, so they are taken to be in pixels already.
QRect ToPixels(const PrintFrameRect& frame) {
    return {Numbers::RoundToInt32(frame.Left), Numbers::RoundToInt32(frame.Top), Numbers::RoundToInt32(frame.Width),
            Numbers::RoundToInt32(frame.Height)};
}

// ---- the buttons' pictures ------------------------------------------------------

// n x n grey squares: the layout a button chooses.
QIcon LayoutPicture(int n) {
    constexpr int kSide = 22;
    QPixmap pixmap(kSide, kSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const int gap = 2;
    // Shares the 22 pixels out between n squares and n - 1 gaps of 2; for n = 3 that gives (22 -
    // 4) / 3 = 6. The start value centres whatever integer division leaves over, which is nothing
    // for n = 1, 2 or 3.
    const int square = (kSide - (n - 1) * gap) / n;
    const int start = (kSide - (n * square + (n - 1) * gap)) / 2;
    for (int r = 0; r < n; ++r) {
        for (int k = 0; k < n; ++k) {
            const QRect cell(start + k * (square + gap), start + r * (square + gap), square, square);
            painter.fillRect(cell, QColor(160, 160, 160));
            painter.setPen(QColor(96, 96, 96));
            // Shrunk by one so the outline's right and bottom edges fall inside the cell, since
            // QPainter draws a rectangle one pixel wider and taller than it is given.
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return QIcon(pixmap);
}

// A small MR head: a bright skull around a grey brain on black.
QImage HeadPicture() {
    // Opaque RGB32, so HeadWithText's translucent black fill darkens it rather than making it
    // see-through.
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 220, 220));
    painter.drawEllipse(QRectF(6, 2, 18, 26));
    painter.setBrush(QColor(130, 130, 130));
    painter.drawEllipse(QRectF(8, 4, 14, 22));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawEllipse(QRectF(13, 10, 4, 9));
    return image;
}

// The head darkened, with the word Text over it in yellow.
QImage HeadWithText() {
    QImage image = HeadPicture();
    QPainter painter(&image);
    // Black at alpha 150 dims the head enough for the yellow word to stand out.
    painter.fillRect(image.rect(), QColor(0, 0, 0, 150));
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Text"));
    return image;
}

// The plain head is the Off pixmap and the head with text is the On pixmap, so the button's look
// follows its checked state.
QIcon CheckPrintPicture() {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(HeadPicture()), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap::fromImage(HeadWithText()), QIcon::Normal, QIcon::On);
    return icon;
}

// Writes picture as a BMP file in place of any earlier one; the earlier
// file stays whole when the new one cannot be written.
bool SaveBitmap(const QImage& picture, const QString& path) {
    // An empty path is refused before anything is encoded.
    if (path.isEmpty()) return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The image is encoded into memory first, so a failed encode never touches the file on disk.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "BMP")) return false;
    return AtomicFile::Replace(path, bytes).written;
}

// Keeps a tooltip hidden while Show Tool Tips is off, as the toolbars' are.
class FollowsShowTips : public QObject {
public:
    using QObject::QObject;

protected:
    // Only a tooltip event is swallowed, and only while ShowTips is off; returning false lets
    // every other event through.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || ShowTips) return false;
        QToolTip::hideText();
        return true;
    }
};

}  // namespace

// The order matters: the frames and buttons must exist before PFButton[3] gets its filter, and
// before the printer callback can enable or disable that button.
ctlPrint::ctlPrint(const ImageWindows& windows, QWidget* parent) : QWidget(parent), windows_(windows) {
    // Layout 2 is 2 x 2, since cmdPSize_Click stores the button index plus one.
    PrintPanel.PrintLayout = 2;
    CreateFrames();
    CreateButtons();
    PFButton[3]->installEventFilter(new FollowsShowTips(PFButton[3]));
    SharedPrinter::WhenAnswered(this, [this] { PrinterAnswered(); });
}

void ctlPrint::CreateFrames() {
    // Every frame starts hidden; DispPrintFrame shows only those the current layout uses.
    for (int f = 0; f < kPrintFrames; ++f) {
        PictureBox* frame = new PictureBox(this);
        frame->setObjectName(QStringLiteral("PTxt_%1").arg(f));
        frame->setFocusPolicy(Qt::NoFocus);
        frame->ForeColor = Qt::black;
        ShapeControl* outline = frame->AddShapeControl();
        outline->BorderColor = kFrameBorderColor;
        outline->Visible = true;
        // Kept so DispPrintFrame can size each outline to its frame.
        frameOutline_[f] = outline;
        frame->hide();
        // The captured f tells the shared handler which frame was released.
        connect(frame, &PictureBox::MouseUp, this,
                [this, f](int button, int shift, double x, double y) { PTxt_MouseUp(f, button, shift, x, y); });
        PTxt[f] = frame;

        // A click on the thumbnail reaches its frame.
        QLabel* thumbnail = new QLabel(frame);
        thumbnail->setObjectName(QStringLiteral("imgP1_%1").arg(f));
        thumbnail->setScaledContents(true);
        // Mouse events pass through the label, so a click on the thumbnail still raises the
        // frame's MouseUp and selects that frame.
        thumbnail->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgP1[f] = thumbnail;
    }
}

void ctlPrint::CreateButtons() {
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    // Placed at its designed twip position; resizeEvent only recentres it horizontally.
    Picture1->setGeometry(ToPixels(kPicture1));

    for (int i = 0; i < 3; ++i) {
        QToolButton* button = new QToolButton(Picture1);
        button->setObjectName(QStringLiteral("cmdPSize_%1").arg(i));
        button->setGeometry(ToPixels(kLayoutButtons[i]));
        // Button i shows an (i + 1) x (i + 1) grid, matching the layout it sets.
        button->setIcon(LayoutPicture(i + 1));
        // Leaves a 3-pixel margin on each side of the icon.
        button->setIconSize(button->size() - QSize(6, 6));
        button->setToolTip(QString::fromLatin1(kLayoutTips[i]));
        connect(button, &QToolButton::clicked, this, [this, i] { cmdPSize_Click(i); });
        cmdPSize[i] = button;
    }

    chkPrint = new QToolButton(Picture1);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    chkPrint->setGeometry(ToPixels(kCheckPrint));
    chkPrint->setCheckable(true);
    // Starts ticked, matching the thumbnails being visible, since no label is hidden until
    // chkPrint_Click runs.
    chkPrint->setChecked(true);
    chkPrint->setIcon(CheckPrintPicture());
    chkPrint->setIconSize(QSize(chkPrint->width() - 4, chkPrint->height() - 4));
    // Connected to clicked, so a setChecked call made in code does not rerun the redraw.
    connect(chkPrint, &QToolButton::clicked, this, &ctlPrint::chkPrint_Click);

    for (int i = 0; i < 4; ++i) {
        QPushButton* button = new QPushButton(QString::fromLatin1(kFrameButtonCaptions[i]), Picture1);
        button->setObjectName(QStringLiteral("PFButton_%1").arg(i));
        button->setGeometry(ToPixels(kFrameButtons[i]));
        connect(button, &QPushButton::clicked, this, [this, i] { PFButton_Click(i); });
        PFButton[i] = button;
    }
}

QColor ctlPrint::PanelBackColor() const { return palette().color(QPalette::Window); }

void ctlPrint::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only x changes. For example, a 401-pixel-wide panel and a 175-pixel-wide Picture1 give (401
    // - 175) / 2 = 113.
    Picture1->move(Numbers::RoundToInt32((width() - Picture1->width()) / 2.0), Picture1->y());
}

// Accepting the press keeps it from reaching the parent widgets.
void ctlPrint::mousePressEvent(QMouseEvent* event) { event->accept(); }

void ctlPrint::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The release returns the focus, as a frame click does through PTxt_MouseUp.
    FocusBack();
}

void ctlPrint::Init() {
    PrinterExists = SharedPrinter::AnyPrinterInstalled();
    InitPrintFrame();
}

// The print system's answer, which may come long after start-up: with a
// printer, Print is enabled and the page is that printer's; without one,
// the greyed button says why.
void ctlPrint::PrinterAnswered() {
    // Read again here because this answer can differ from the one Init saw.
    PrinterExists = SharedPrinter::AnyPrinterInstalled();
    if (!PrinterExists) {
        PFButton[3]->setEnabled(false);
        PFButton[3]->setToolTip(QStringLiteral("No printer is installed."));
        return;
    }
    // Clears the "no printer" tip a previous answer may have set.
    PFButton[3]->setToolTip(QString());
    PFButton[3]->setEnabled(true);
    // Print composes its page from this size.
    ReadPageSize();
}

void ctlPrint::ReadPageSize() {
    const SharedPrinter::PageSize page = SharedPrinter::PageSizeTwips(SharedPrinter::Printer());
    PrintPanel.PrintPageWidth = page.Width;
    PrintPanel.PrintPageHeight = page.Height;
}

void ctlPrint::InitPrintFrame() {
    // Only disabled here: only the print system's answer enables Print.
    if (!PrinterExists) {
        // Without a printer, the page size stays whatever it was before.
        PFButton[3]->setEnabled(false);
    } else {
        ReadPageSize();
    }
    PrintPanel.CurPrintFrame = 0;
    DispPrintFrame();
}

void ctlPrint::DispPrintFrame() {
    // Hiding and recolouring every frame first ensures frames outside the new layout stay hidden
    // and no stale selection colour remains.
    const QColor back = PanelBackColor();
    for (PictureBox* frame : PTxt) {
        frame->hide();
        frame->SetBackColor(back);
    }
    // Its result is indexed straight into PTxt and imgP1, so it must hold no more rectangles than
    // there are frames.
    const std::vector<PrintFrameRect> frames = PrintFrameLayout(PrintPanel.PrintLayout, width());
    for (size_t f = 0; f < frames.size(); ++f) {
        PictureBox* frame = PTxt[f];
        frame->setGeometry(ToPixels(frames[f]));
        frame->SetFont(font());
        frame->show();
        ShapeControl& outline = *frameOutline_[f];
        outline.Width = frame->width();
        outline.Height = frame->height();
        // The thumbnail is a square at the frame's inner right end.
        const int innerWidth = frame->width() - 2 * kFrameBorder;
        const int innerHeight = frame->height() - 2 * kFrameBorder;
        // For a 200 x 60 frame the inner area is 198 x 58, so the thumbnail is a 58-pixel square
        // at x = 1 + 198 - 58 = 141, y = 1.
        imgP1[f]->setGeometry(kFrameBorder + innerWidth - innerHeight, kFrameBorder, innerHeight, innerHeight);
        DispPrintTxt(static_cast<int>(f));
    }
    PrintPanel.CurPrintFrame = 0;
    // This goes through PTxt_MouseUp, so it also paints the selection colour and gives the focus
    // back.
    SelectFrame(0);
}

void ctlPrint::DispPrintTxt(int f) {
    // An out-of-range index is ignored.
    if (!InRange(f, kPrintFrames)) return;
    PictureBox& frame = *PTxt[f];
    // Zero means empty; GetImage marks a filled frame with -1.
    if (PrintPanel.PrintFrameFilled[f] == 0) {
        frame.Cls();
        return;
    }
    // A visible thumbnail replaces the captions, so text is drawn only while thumbnails are
    // hidden.
    if (!imgP1[f]->isHidden()) return;
    // At 15 twips per pixel this puts the first line at 1 + 5 / 15, which is about 1.33 pixels.
    frame.CurrentY = kFrameBorder + kCaptionTopTwips / TwipsPerPixelY;
    for (const QString* line : {&PrintPanel.PrintCaption1[f], &PrintPanel.PrintCaption2[f],
                                &PrintPanel.PrintCaption3[f]}) {
        // Each caption line starts at the same left indent, 6 pixels from the frame's outer edge.
        frame.CurrentX = kFrameBorder + kCaptionLeft;
        frame.Print(*line);
    }
}

void ctlPrint::PTxt_MouseUp(int index, int, int, double, double) {
    if (!InRange(index, kPrintFrames)) return;
    // The old selection is repainted first, so when the same frame is clicked again it still ends
    // up selected.
    const int previous = PrintPanel.CurPrintFrame;
    if (InRange(previous, kPrintFrames)) {
        PTxt[previous]->SetBackColor(PanelBackColor());
        DispPrintTxt(previous);
    }
    // index has been checked against kPrintFrames above, so it fits the int16_t field.
    PrintPanel.CurPrintFrame = static_cast<int16_t>(index);
    PTxt[index]->SetBackColor(kSelectedFrameColor);
    DispPrintTxt(index);
    FocusBack();
}

// The button, shift and position values are placeholders that PTxt_MouseUp ignores.
void ctlPrint::SelectFrame(int index) { PTxt_MouseUp(index, 1, 0, 0, 0); }

void ctlPrint::FocusBack() { FocusActiveImageWindow(windows_); }

void ctlPrint::GetImage() {
    const int w = CurWindow;
    const WindowRec* rec = RecordOf(w);
    // Needs a window record whose Content is 1, with the window number inside the image-window
    // range; otherwise nothing happens.
    if (!rec || rec->Content != 1 || !InRange(w, kImageWindows)) return;
    const int f = PrintPanel.CurPrintFrame;
    if (!InRange(f, kPrintFrames)) return;

    // The window as drawn becomes its persistent picture and the frame's
    // bitmap. The frame counts as filled only once that bitmap is saved.
    PictureBox& window = *windows_.Slika[w];
    window.SetPictureFromImage();
    // The thumbnail shares the window's new picture: the same pixels, held
    // once for as long as neither is drawn on.
    const QImage picture = window.HasPicture() ? window.Picture() : window.Image().copy();
    // If the save fails, the frame stays exactly as it was: not filled, with no new captions and
    // no thumbnail.
    if (!SaveBitmap(picture, PrintTempFilePath(TempFolder, f))) return;

    // Any nonzero value counts as filled in DispPrintTxt.
    PrintPanel.PrintFrameFilled[f] = -1;
    // Header texts 1, 6 and 5, lowercased, become caption lines one to three.
    PrintPanel.PrintCaption1[f] = rec->HeaderText[1].toLower();
    PrintPanel.PrintCaption2[f] = rec->HeaderText[6].toLower();
    PrintPanel.PrintCaption3[f] = rec->HeaderText[5].toLower();
    imgP1[f]->setPixmap(QPixmap::fromImage(picture));
    // The selection moves to the frame NextPrintFrame returns for this layout.
    SelectFrame(NextPrintFrame(f, PrintPanel.PrintLayout));
}

void ctlPrint::cmdPSize_Click(int index) {
    // Button indices 0 to 2 become layouts 1 to 3.
    PrintPanel.PrintLayout = static_cast<int16_t>(index + 1);
    DispPrintFrame();
    FocusBack();
}

void ctlPrint::EmptyFrame(int f) {
    // Clears the picture, the drawn text, the filled mark and the thumbnail; the temporary bitmap
    // file is left where it is.
    PTxt[f]->ClearPicture();
    PTxt[f]->Cls();
    PrintPanel.PrintFrameFilled[f] = 0;
    imgP1[f]->clear();
}

void ctlPrint::PFButton_Click(int index) {
    // Focus is returned both before and after the action; Print returns early and handles the
    // focus itself.
    FocusBack();
    switch (index) {
        case 0: GetImage(); break;
        case 1:
            for (int f = 0; f < kPrintFrames; ++f) EmptyFrame(f);
            break;
        case 2:
            if (InRange(PrintPanel.CurPrintFrame, kPrintFrames)) EmptyFrame(PrintPanel.CurPrintFrame);
            break;
        case 3: Print(); return;
        default: return;
    }
    FocusBack();
}

void ctlPrint::Print() {
    // With no shown frame filled there is nothing to print, so the question is never asked.
    if (!AnyShownFrameFilled(PrintPanel)) {
        FocusBack();
        return;
    }
    const MsgBox::Answer answer =
        MsgBox::Show({window(), QStringLiteral("     Print selected images ?"), MsgBox::Buttons::YesNo,
                      MsgBox::Icon::None, QCoreApplication::applicationName()});
    // Any answer other than Yes leaves without printing.
    if (answer != MsgBox::Answer::Yes) return;

    // The page is composed before the hourglass appears, so only the printing itself shows it.
    const std::vector<PrintPageCell> cells =
        ComposePrintPage(PrintPanel, PrintPanel.PrintPageWidth, PrintPanel.PrintPageHeight);
    ScreenPointer::Set(ScreenPointer::Pointer::Hourglass);
    // A frame that cannot be read back ends the job before the page is
    // begun; the pointer comes back either way.
    QPrinter& printer = SharedPrinter::Printer();
    const PrintResult result = PrintPage(printer, cells, TempFolder);
    ScreenPointer::Set(ScreenPointer::Pointer::Arrow);
    // The page's pictures and the print engine's buffers are gone; the
    // memory they took goes back to the system.
    FreedMemory::ReturnNow();
    // Success stays silent; a failure names the printer and the reason that PrintPage returned.
    if (result.Outcome == PrintOutcome::Printed) return;
    MsgBox::Show({window(),
                  QStringLiteral("The page was not printed on %1: %2.")
                      .arg(SharedPrinter::PrinterTitle(printer), result.Reason),
                  MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QCoreApplication::applicationName()});
}

void ctlPrint::chkPrint_Click() {
    // By the time clicked fires the button has already toggled, so this reads the new state.
    const bool thumbnails = chkPrint->isChecked();
    for (int f = 0; f < kPrintFrames; ++f) {
        // Cls first, so captions drawn earlier do not stay visible under a thumbnail.
        PTxt[f]->Cls();
        imgP1[f]->setHidden(!thumbnails);
        DispPrintTxt(f);
    }
    FocusBack();
}

void ctlPrint::LangChangeText() {
    // The order is the key order 200 to 206: the three layout tooltips, then Print, Clear, Clear
    // all and Get image.
    const std::function<void(const QString&)> targets[] = {
        [this](const QString& t) { cmdPSize[0]->setToolTip(PlainToolTip(t)); },
        [this](const QString& t) { cmdPSize[1]->setToolTip(PlainToolTip(t)); },
        [this](const QString& t) { cmdPSize[2]->setToolTip(PlainToolTip(t)); },
        [this](const QString& t) { PFButton[3]->setText(t); },
        [this](const QString& t) { PFButton[2]->setText(t); },
        [this](const QString& t) { PFButton[1]->setText(t); },
        [this](const QString& t) { PFButton[0]->setText(t); },
    };
    // Each target takes the next key.
    int number = 200;
    for (const auto& apply : targets) {
        QString text;
        // The first missing key stops the walk; the targets already reached keep their new text.
        if (!colLangText.TryGetText(number++, text)) return;
        apply(text);
    }
}

TextWalkResult ctlPrint::GetObjectText1(int16_t x) {
    // In the order of the keys the panel's texts have (x200 to x206).
    QList<ControlDescription> controls;
    const auto button = [](const QString& name, int index, const QString& caption, const QString& tip) {
        ControlDescription control;
        control.TypeName = QStringLiteral("CommandButton");
        control.Name = name;
        control.Index = index;
        control.Caption = caption;
        control.ToolTip = tip;
        return control;
    };
    // The same order as the targets in LangChangeText, so the generated keys match x200 to x206.
    for (int i = 0; i < 3; ++i) controls.append(button(QStringLiteral("cmdPSize"), i, {}, cmdPSize[i]->toolTip()));
    for (int i = 3; i >= 0; --i) controls.append(button(QStringLiteral("PFButton"), i, PFButton[i]->text(), {}));
    ControlDescription check;
    check.TypeName = QStringLiteral("CheckBox");
    check.Name = QStringLiteral("chkPrint");
    // The check button goes last, with no caption and no tooltip.
    controls.append(check);
    // The keys are numbered from x in the list's order.
    return CollectControlTexts(controls, x);
}
