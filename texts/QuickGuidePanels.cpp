/*
 * Builds the two demonstration panels out of Qt widgets. Each control is placed from the twips
 * layouts of QuickGuideGeometry, turned into pixels for the current screen. DemoPanel creates the
 * shared pictures, boxes and captions, and each subclass's constructor adds its own pictures and
 * timers, then calls ResizeIt once everything exists. Texts come from colLangText by consecutive
 * keys, in the order KeyedControls lists the controls. Each timer event stops its timer, advances
 * the DemoTicks state, swaps the matching prepared frame into a picture and restarts the timer.
 */
#include "texts/QuickGuidePanels.h"

#include "texts/ControlsText.h"
#include "texts/DemoFrames.h"
#include "texts/GuidePictures.h"
#include "texts/QuickGuideGeometry.h"
#include "texts/TextCollection.h"
#include "texts/WindowParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

using QuickGuideGeometry::TwipRect;
using WindowParts::ScreenPixels;

// ScreenPixels turns both position and size into pixels, so this sets both.
void Place(QWidget* control, const TwipRect& rect) { control->setGeometry(ScreenPixels(rect)); }

// Places a control at a twips position inside a picture's inner area,
// keeping its size.
void PlaceInside(const DemoPicture* picture, QWidget* control, double leftTwips, double topTwips) {
    // Only the position is converted, from a zero-sized rectangle, so the control keeps its size.
    // Offsetting by contentsRect puts twips 0,0 at the inner corner, inside the sunken border,
    // where the frame is painted too.
    control->move(picture->contentsRect().topLeft() + ScreenPixels({leftTwips, topTwips, 0, 0}).topLeft());
}

QLabel* Caption(const QString& text, QWidget* parent) {
    QLabel* label = WindowParts::PlainLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QLabel* Instruction(const QString& text, QWidget* parent) {
    QLabel* label = WindowParts::PlainLabel(text, parent);
    label->setFont(WindowParts::DesignFont(QStringLiteral("MS Sans Serif"), true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QLabel* StretchedPicture(const QImage& picture, QWidget* parent) {
    QLabel* label = WindowParts::PictureLabel(picture, parent);
    // The picture is stretched to whatever size Place gives the label, so its natural size does
    // not matter.
    label->setScaledContents(true);
    return label;
}

// The pointer pictures' designed places inside their pictures (twips).
constexpr double kLeftPointerLeft = 3360, kLeftPointerTop = 3270;
constexpr double kRightPointerLeft = 3300, kRightPointerTop = 30;

}  // namespace

// ---- DemoPicture ----------------------------------------------------------------

DemoPicture::DemoPicture(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // The black window colour fills whatever the frame image leaves uncovered.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
}

void DemoPicture::SetPicture(const QImage& picture) {
    picture_ = picture;
    // Asks for a repaint; the new frame shows at the next paint.
    update();
}

void DemoPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Drawing the border first and clipping to the inner area keeps a larger frame from painting
    // over the border. The frame is drawn unscaled.
    painter.setClipRect(contentsRect());
    painter.drawImage(contentsRect().topLeft(), picture_);
}

// ---- DemoPanel ------------------------------------------------------------------------

DemoPanel::DemoPanel(QWidget* parent, const QString& caption0, const QString& caption1, const QString& instruction)
    : QWidget(parent), frames_(DemoFrames()) {
    Picture1 = new DemoPicture(this);
    Picture2 = new DemoPicture(this);
    Check1 = new QCheckBox(QStringLiteral("Stop"), this);
    Check2 = new QCheckBox(QStringLiteral("Stop"), this);
    Label1[0] = Caption(caption0, this);
    Label1[1] = Caption(caption1, this);
    Label2 = Instruction(instruction, this);
    // toggled fires on every change and each click flips the flag. Box and flag both start off, so
    // the flag stays equal to the box being checked.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
}

void DemoPanel::Check1_Click() { StopLeft = !StopLeft; }

void DemoPanel::Check2_Click() { StopRight = !StopRight; }

void DemoPanel::ApplyKeyedTexts(int firstKey, const std::vector<TextControl>& controls) {
    // The key number advances for every control, found or not, so a missing key never shifts the
    // later controls' keys. It just leaves that control's own text.
    int number = firstKey;
    for (const TextControl& control : controls) {
        QString text;
        if (colLangText.TryGetText(number++, text)) WindowParts::SetControlText(control.Control, text);
    }
}

TextWalkResult DemoPanel::DescribeKeyedTexts(int16_t x, const std::vector<TextControl>& controls) {
    QList<ControlDescription> described;
    for (const TextControl& control : controls) {
        ControlDescription description;
        description.TypeName = QLatin1String(control.TypeName);
        description.Name = QLatin1String(control.Name);
        description.Index = control.Index;
        // Only labels and check boxes contribute a caption; any other control is described with an
        // empty one.
        if (auto* label = qobject_cast<QLabel*>(control.Control)) description.Caption = label->text();
        if (auto* box = qobject_cast<QCheckBox*>(control.Control)) description.Caption = box->text();
        described.append(description);
    }
    return CollectControlTexts(described, x);
}

template <typename Layout>
void DemoPanel::PlacePicturesChecksCaptions(const Layout& layout) {
    Place(Picture1, layout.Picture1);
    Place(Picture2, layout.Picture2);
    Place(Check1, layout.Check1);
    Place(Check2, layout.Check2);
    Place(Label1[0], layout.Caption0);
    Place(Label1[1], layout.Caption1);
}

// ---- ctlQHelp1 ----------------------------------------------------------------------

ctlQHelp1::ctlQHelp1(QWidget* parent)
    : DemoPanel(parent, QStringLiteral("Brightness"), QStringLiteral("Contrast"),
                QStringLiteral("Hold down left mouse button and move mouse pointer around selected image")) {
    const DemoFrameSet& frames = Frames();
    Picture1->SetPicture(frames.Brightness[0]);
    Picture2->SetPicture(frames.Contrast[0]);
    const QPixmap pointer = GuidePictures::PointerPicture();
    // The pointers are children of the pictures, so they move in the pictures' coordinates and are
    // clipped by them. Being transparent to the mouse, they pass clicks through to the picture
    // below.
    Image1 = new QLabel(Picture1);
    Image2 = new QLabel(Picture2);
    for (QLabel* image : {Image1, Image2}) {
        image->setPixmap(pointer);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    Timer1 = new QTimer(this);
    Timer1->setInterval(DemoTicks::kBrightnessContrastIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    ResizeIt();
}

// Keys follow this order: from 820, Check1 is x820, Check2 x821, the captions x822 and x823, and
// the instruction x824.
std::vector<DemoPanel::TextControl> ctlQHelp1::KeyedControls() const {
    return {{"CheckBox", "Check1", {}, Check1},
            {"CheckBox", "Check2", {}, Check2},
            {"Label", "Label1", 0, Label1[0]},
            {"Label", "Label1", 1, Label1[1]},
            {"Label", "Label2", {}, Label2}};
}

TextWalkResult ctlQHelp1::GetObjectText1(int16_t x) { return DescribeKeyedTexts(x, KeyedControls()); }

void ctlQHelp1::LangChangeText() { ApplyKeyedTexts(820, KeyedControls()); }

void ctlQHelp1::ResizeIt() {
    const QuickGuideGeometry::BrightnessContrastLayout layout =
        QuickGuideGeometry::LayoutBrightnessContrastPanel(WindowParts::ScreenFactors());
    PlacePicturesChecksCaptions(layout);
    Place(Label2, layout.Label2);
    resize(ScreenPixels({0, 0, layout.Width, layout.Height}).size());
    const TwipRect pointer{0, 0, QuickGuideGeometry::kPointerSide, QuickGuideGeometry::kPointerSide};
    // The pointer keeps its designed 480-twip size, 32 pixels at 15 twips per pixel.
    for (QLabel* image : {Image1, Image2}) image->resize(ScreenPixels(pointer).size());
    // The pointers at their designed places until the first timer event.
    if (Anim.AnimStep == 0) {
        PlaceInside(Picture1, Image1, kLeftPointerLeft, kLeftPointerTop);
        PlaceInside(Picture2, Image2, kRightPointerLeft, kRightPointerTop);
    }
}

void ctlQHelp1::StartIt() { Timer1->start(); }

void ctlQHelp1::StopIt() { Timer1->stop(); }

void ctlQHelp1::Timer1_Timer() {
    // Stopping first and restarting at the end starts the next interval only after this frame has
    // been drawn.
    Timer1->stop();
    // The state advances even when both halves are stopped. A half that is started again shows the
    // current frame, not the one where it stopped.
    const DemoTicks::BrightnessContrastView view = DemoTicks::AdvanceBrightnessContrast(Anim);
    const int unit = DemoTicks::PointerUnit(QuickGuideGeometry::kPictureSide);
    const DemoFrameSet& frames = Frames();
    if (!StopLeft) {
        Picture1->SetPicture(frames.Brightness[static_cast<size_t>(view.Frame)]);
        // The left pointer slides across at a fixed height and the right one slides down at a
        // fixed left.
        PlaceInside(Picture1, Image1, DemoTicks::LeftPointerLeft(unit, view.PointerPos), kLeftPointerTop);
    }
    if (!StopRight) {
        Picture2->SetPicture(frames.Contrast[static_cast<size_t>(view.Frame)]);
        PlaceInside(Picture2, Image2, kRightPointerLeft, DemoTicks::RightPointerTop(unit, view.PointerPos));
    }
    Timer1->start();
}

// ---- ctlQHelp2 ----------------------------------------------------------------------

ctlQHelp2::ctlQHelp2(QWidget* parent)
    : DemoPanel(parent, QStringLiteral("Image"), QStringLiteral("Study"),
                QStringLiteral("Use toolbar, keyboard or mouse scroll whell to go through images and studies")) {
    const DemoFrameSet& frames = Frames();
    Picture1->SetPicture(frames.Slices[0]);
    Picture2->SetPicture(frames.Studies[0]);
    Image1 = StretchedPicture(GuidePictures::SteppingToolbarPicture(false), this);
    Image2 = StretchedPicture(GuidePictures::SteppingToolbarPicture(true), this);
    Image5[0] = StretchedPicture(GuidePictures::ArrowKeysPicture(false), this);
    Image5[1] = StretchedPicture(GuidePictures::ArrowKeysPicture(true), this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(DemoTicks::kSliceLoopIntervalMs);
    Timer2 = new QTimer(this);
    Timer2->setInterval(DemoTicks::kStudyCycleIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
    ResizeIt();
}

// Unlike ctlQHelp1, the instruction comes before the captions. From 840, Label2 is x842 and the
// captions are x843 and x844.
std::vector<DemoPanel::TextControl> ctlQHelp2::KeyedControls() const {
    return {{"CheckBox", "Check1", {}, Check1},
            {"CheckBox", "Check2", {}, Check2},
            {"Label", "Label2", {}, Label2},
            {"Label", "Label1", 0, Label1[0]},
            {"Label", "Label1", 1, Label1[1]}};
}

TextWalkResult ctlQHelp2::GetObjectText1(int16_t x) { return DescribeKeyedTexts(x, KeyedControls()); }

void ctlQHelp2::LangChangeText() { ApplyKeyedTexts(840, KeyedControls()); }

void ctlQHelp2::ResizeIt() {
    const QuickGuideGeometry::SteppingLayout layout =
        QuickGuideGeometry::LayoutSteppingPanel(WindowParts::ScreenFactors());
    PlacePicturesChecksCaptions(layout);
    Place(Image1, layout.Image1);
    Place(Image2, layout.Image2);
    Place(Image5[0], layout.Keys0);
    Place(Image5[1], layout.Keys1);
    Place(Label2, layout.Label2);
    resize(ScreenPixels({0, 0, layout.Width, layout.Height}).size());
}

void ctlQHelp2::StartIt() {
    Timer1->start();
    Timer2->start();
}

void ctlQHelp2::StopIt() {
    Timer1->stop();
    Timer2->stop();
}

// The slice state advances only while the left half runs, so a stopped loop resumes where it
// paused.
void ctlQHelp2::Timer1_Timer() {
    Timer1->stop();
    if (!StopLeft) {
        const int frame = DemoTicks::AdvanceSliceLoop(Slices);
        Picture1->SetPicture(Frames().Slices[static_cast<size_t>(frame)]);
    }
    Timer1->start();
}

// The two timers have their own intervals, so the study cycle keeps its own pace apart from the
// slice loop.
void ctlQHelp2::Timer2_Timer() {
    Timer2->stop();
    if (!StopRight) {
        const int frame = DemoTicks::AdvanceStudyCycle(StudyNo);
        Picture2->SetPicture(Frames().Studies[static_cast<size_t>(frame)]);
    }
    Timer2->start();
}
