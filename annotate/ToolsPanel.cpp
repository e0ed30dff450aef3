/*
 * Builds the tools panel and keeps its controls, the shared drawing settings and the stored
 * settings in step. Controls are created inside the strip Picture1 at twip boxes converted to
 * screen pixels, and only user actions are wired to the handlers. Init must follow the
 * constructor: it shows MColor and the tool icon, then InitRtf restores the text and line settings
 * and opens SetParam. From then on, each setting click copies the controls into CurFont,
 * CurLineWidth and CurFontTransparent, stores them and raises ParamChanged. Palette picks set and
 * store MColor, and the lock and subtraction clicks toggle Lock12, Lock34 and Subtract12.
 */
#include "annotate/ToolsPanel.h"

#include "annotate/AnnotateState.h"
#include "annotate/ToolsPanelPictures.h"
#include "annotate/ToolsPanelPreviews.h"
#include "annotate/ToolsSettings.h"
#include "annotate/ToolTable.h"
#include "platform/Numbers.h"
#include "platform/PlainToolTip.h"
#include "platform/Twips.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "texts/TextCollection.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

#include <cmath>
#include <functional>
#include <utility>

namespace {

// Designed places inside the strip, in twips: left, top, width, height.
struct TwipBox {
    double Left, Top, Width, Height;
};
constexpr TwipBox kStrip{30, 30, 2535, 3945};
constexpr TwipBox kCmd12{270, 180, 885, 435};
constexpr TwipBox kCmd34{1350, 180, 885, 435};
constexpr TwipBox kCheck3{240, 690, 1935, 255};
constexpr TwipBox kLabel1{1740, 930, 690, 195};
constexpr TwipBox kColorLabel{90, 1080, 840, 195};
constexpr TwipBox kImage1{0, 1350, 300, 300};
constexpr TwipBox kPicPaleta{360, 1350, 2130, 1110};
constexpr TwipBox kPicture3{0, 1680, 300, 780};
constexpr TwipBox kToolbar1{150, 2610, 2265, 390};
constexpr TwipBox kCmbFontName{0, 3120, 1830, 315};
constexpr TwipBox kCmbFontSize{1890, 3120, 615, 315};
constexpr TwipBox kCheck1{0, 3510, 2445, 225};
// Label1 is right-aligned on this edge, so a longer name grows to the left.
constexpr double kLabel1Right = kLabel1.Left + kLabel1.Width;

// Twips become pixels by dividing by the screen's twips per pixel and rounding; at 15 twips per
// pixel, kStrip's width of 2535 gives 169 pixels.
int PixelsX(double twips) { return Numbers::RoundToInt32(twips / Twips::ScreenTwipsPerPixelX()); }
// The vertical factor is a whole number of twips, as the main window's.
int PixelsY(double twips) {
    // The factor is rounded half to even before dividing: 14.5 becomes 14, so a height of 3945
    // twips gives round(281.8) = 282 pixels.
    return Numbers::RoundToInt32(twips / Numbers::RoundHalfEven(Twips::ScreenTwipsPerPixelY()));
}

void Place(QWidget* widget, const TwipBox& box) {
    widget->setGeometry(PixelsX(box.Left), PixelsY(box.Top), PixelsX(box.Width), PixelsY(box.Height));
}

// The palette: shows the palette picture at its own pixel size from the
// top-left corner and reports every mouse release with its pixel.
class PaletteBox : public QWidget {
public:
    // The box keeps a reference to the panel's palette_, so the constructor fills palette_ before
    // CreateControls builds this box.
    PaletteBox(const QImage& picture, std::function<void(int, int)> onMouseUp, QWidget* parent)
        : QWidget(parent), picture_(picture), onMouseUp_(std::move(onMouseUp)) {
        setFocusPolicy(Qt::NoFocus);  // a pick leaves the focus where it is
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
    // The press is taken, so the release comes back here.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    // A release may lie outside the box while the press is grabbed, and flooring a position such
    // as -0.3 gives -1; PixelColour turns either case into -1.
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The pixel the pointer is on (a fractional position lies inside it).
        onMouseUp_(static_cast<int>(std::floor(event->position().x())),
                   static_cast<int>(std::floor(event->position().y())));
    }

private:
    // A reference, not a copy: picks and painting always see the same image that PalettePicture()
    // returns.
    const QImage& picture_;
    std::function<void(int, int)> onMouseUp_;
};

// The colour of a picture's pixel as a 0x00BBGGRR value, -1 outside it.
int64_t PixelColour(const QImage& picture, int x, int y) {
    // QImage::valid rejects negative coordinates and coordinates at or past the width or height.
    if (!picture.valid(x, y)) return -1;
    const QRgb rgb = picture.pixel(x, y);
    return ToolsSettings::ColourValue(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

ctlTools::ctlTools(MForm* form, QWidget* parent) : QWidget(parent), form_(form) {
    // Both the palette and the lock pictures must exist before CreateControls, which hands them to
    // the palette box and to the two lock buttons.
    palette_ = ToolsPanelPictures::PalettePicture();
    for (int i = 0; i < 4; ++i) Image2[i] = ToolsPanelPictures::LockPicture(i);
    CreateControls();
    ConnectEvents();
}

void ctlTools::CreateControls() {
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);  // loses it in Init
    Place(Picture1, kStrip);

    const QSize lockSize(ToolsPanelPictures::kLockPictureSize, ToolsPanelPictures::kLockPictureSize);
    cmd12 = new QPushButton(Picture1);
    cmd34 = new QPushButton(Picture1);
    cmd12->setObjectName(QStringLiteral("cmd12"));
    cmd34->setObjectName(QStringLiteral("cmd34"));
    Place(cmd12, kCmd12);
    Place(cmd34, kCmd34);
    // The buttons start on the free pictures 0 and 2, matching cmd12_Click and cmd34_Click, which
    // pick 1 and 3 once the matching lock is on.
    cmd12->setIcon(Image2[0]);
    cmd34->setIcon(Image2[2]);
    for (QPushButton* button : {cmd12, cmd34}) button->setIconSize(lockSize);
    cmd12->setToolTip(QStringLiteral("Lock 1-2"));
    cmd34->setToolTip(QStringLiteral("Lock 3-4"));

    Check3 = new QCheckBox(QStringLiteral("Subtract 1-2"), Picture1);
    Check3->setObjectName(QStringLiteral("Check3"));
    Place(Check3, kCheck3);

    // File name and readout: sized to their captions, shown in expert mode.
    Label1 = new QLabel(QStringLiteral("1234-1-12"), Picture1);
    ColorLabel = new QLabel(QStringLiteral("M:0 S:0 C:0"), Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    ColorLabel->setObjectName(QStringLiteral("ColorLabel"));
    Place(Label1, kLabel1);
    Place(ColorLabel, kColorLabel);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* label : {Label1, ColorLabel}) {
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        label->hide();
    }
    // After adjustSize the label's width fits its caption, so it is moved to keep its right edge
    // on kLabel1Right.
    PlaceFileNameLabel();

    Image1 = new QLabel(Picture1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFrameShape(QFrame::Box);  // loses it in Init
    Image1->setScaledContents(true);
    Place(Image1, kImage1);

    // A release on the palette calls picPaleta_MouseUp with the pixel under the pointer.
    picPaleta = new PaletteBox(palette_, [this](int x, int y) { picPaleta_MouseUp(x, y); }, Picture1);
    picPaleta->setObjectName(QStringLiteral("picPaleta"));
    Place(picPaleta, kPicPaleta);

    Picture3 = new QWidget(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // The swatch shows its palette's Window colour only because it fills its background;
    // ShowMColor sets that colour.
    Picture3->setAutoFillBackground(true);
    Place(Picture3, kPicture3);

    CreateToolbar();

    cmbFontName = new QComboBox(Picture1);
    cmbFontSize = new QComboBox(Picture1);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    Place(cmbFontName, kCmbFontName);
    Place(cmbFontSize, kCmbFontSize);
    cmbFontName->setToolTip(QStringLiteral("Font"));
    cmbFontSize->setToolTip(QStringLiteral("Font Size"));

    Check1 = new QCheckBox(QStringLiteral("Transparent"), Picture1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Place(Check1, kCheck1);

    // Releases on these four widgets hand the focus back in eventFilter; the palette is not among
    // them.
    for (QWidget* clickable : {static_cast<QWidget*>(this), static_cast<QWidget*>(Picture1),
                               static_cast<QWidget*>(Image1), Picture3}) {
        clickable->installEventFilter(this);
    }
}

void ctlTools::CreateToolbar() {
    Toolbar1 = new QToolBar(Picture1);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(ToolsPanelPictures::kToolbarIconSize, ToolsPanelPictures::kToolbarIconSize));
    // A fixed strip of buttons: no handle or margins, so all seven fit.
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setContentsMargins(0, 0, 0, 0);
    Toolbar1->layout()->setContentsMargins(0, 0, 0, 0);
    Toolbar1->layout()->setSpacing(0);
    Place(Toolbar1, kToolbar1);
    // Indexed by button number 1 to 7; entries 0 and 4 are never read, since 4 is the separator
    // and 0 is skipped.
    const char* keys[8] = {nullptr, "Bold", "Italic", "Underline", nullptr, "IMG5", "IMG6", "IMG7"};
    const char* tips[4] = {nullptr, "Bold", "Italic", "Underline"};
    // With the exclusive policy, checking one width button unchecks the others, and clicking the
    // checked one leaves it checked.
    auto* widths = new QActionGroup(Toolbar1);  // one of buttons 5 to 7 is pressed
    widths->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int k = 1; k <= 7; ++k) {
        if (k == 4) {
            // Buttons[4] holds the separator's action, so Buttons and the toolbar's action list
            // share the same numbering.
            Buttons[k] = Toolbar1->addSeparator();
            continue;
        }
        QAction* button = Toolbar1->addAction(ToolsPanelPictures::ToolbarIcon(QString::fromLatin1(keys[k])), QString());
        button->setObjectName(QStringLiteral("Toolbar1_%1").arg(k));
        button->setCheckable(true);
        if (k < 4) button->setToolTip(QString::fromLatin1(tips[k]));
        if (k > 4) widths->addAction(button);
        Buttons[k] = button;
    }
}

void ctlTools::ConnectEvents() {
    // User actions only: setting a control from code raises none of these,
    // so the panel's own set-up never stores or announces anything.
    connect(Check1, &QCheckBox::clicked, this, &ctlTools::Setting_Click);
    connect(cmbFontName, &QComboBox::activated, this, &ctlTools::Setting_Click);
    connect(cmbFontSize, &QComboBox::activated, this, &ctlTools::Setting_Click);
    // Button 4 is left out because it is the separator.
    for (int k : {1, 2, 3, 5, 6, 7}) connect(Buttons[k], &QAction::triggered, this, &ctlTools::Setting_Click);
    connect(cmd12, &QPushButton::clicked, this, &ctlTools::cmd12_Click);
    connect(cmd34, &QPushButton::clicked, this, &ctlTools::cmd34_Click);
    connect(Check3, &QCheckBox::clicked, this, &ctlTools::Check3_Click);
}

// ---- public operations ------------------------------------------------------------

void ctlTools::Init() {
    // MColor is read and applied first, and InitRtf runs last, so its single ParamChanged comes
    // after the colour is already shown.
    MColor = ToolsSettings::ReadMColor();
    ShowMColor();
    DispTool();
    Image1->setFrameShape(QFrame::NoFrame);
    Picture1->setFrameShape(QFrame::NoFrame);
    InitRtf();
}

void ctlTools::InitRtf() {
    // Both lists are cleared before they are filled, so a repeated call does not add duplicate
    // entries.
    cmbFontName->clear();
    cmbFontName->addItems(QFontDatabase::families());
    cmbFontName->setCurrentIndex(0);
    cmbFontSize->clear();
    cmbFontSize->addItems(ToolsSettings::FontSizeTexts());
    cmbFontSize->setCurrentIndex(ToolsSettings::kDefaultFontSizeIndex);

    const ToolsSettings::TextSettings stored = ToolsSettings::ReadTextSettings();
    // The stored font as listed, else the font this system draws for it;
    // a font the list does not hold at all leaves the first one chosen, so
    // the box always shows the font that is used.
    int font = cmbFontName->findText(stored.FontName, Qt::MatchFixedString);
    if (font < 0) font = cmbFontName->findText(QFontInfo(QFont(stored.FontName)).family(), Qt::MatchFixedString);
    if (font >= 0) cmbFontName->setCurrentIndex(font);
    // With no font families listed, the stored name is kept so that CurFont still has a name.
    CurFont.Name = cmbFontName->count() > 0 ? cmbFontName->currentText() : stored.FontName;

    cmbFontSize->setCurrentIndex(stored.FontSizeIndex);
    // The size is the text of the chosen entry, not its index; the index is what SetParam stores.
    CurFont.Size = cmbFontSize->currentText().toDouble();

    Buttons[1]->setChecked(stored.Bold);
    Buttons[2]->setChecked(stored.Italic);
    Buttons[3]->setChecked(stored.Underline);
    CurFont.Bold = stored.Bold;
    CurFont.Italic = stored.Italic;
    CurFont.Underline = stored.Underline;

    CurFontTransparent = static_cast<int16_t>(stored.FontTransparent);
    // The box means transparent, so a checked box goes with the value 0; SetParam maps it back the
    // same way.
    Check1->setChecked(CurFontTransparent == 0);

    // Widths 1 to 3 map to buttons 5 to 7; for example, a stored width of 2 checks Buttons[6].
    Buttons[stored.LineWidth + 4]->setChecked(true);
    CurLineWidth = static_cast<int16_t>(stored.LineWidth);

    // Only from here on does SetParam act; earlier calls return without storing or announcing.
    paramsReady_ = true;
    emit ParamChanged();
}

void ctlTools::SetParam() {
    if (!paramsReady_) return;
    CurFont.Size = cmbFontSize->currentText().toDouble();
    CurFont.Name = cmbFontName->currentText();
    CurFont.Bold = Buttons[1]->isChecked();
    CurFont.Italic = Buttons[2]->isChecked();
    CurFont.Underline = Buttons[3]->isChecked();
    // If no width button is checked, the width stays 0; the previews draw that as one pixel.
    int16_t width = 0;
    for (int w = 1; w <= 3; ++w) {
        if (Buttons[w + 4]->isChecked()) width = static_cast<int16_t>(w);
    }
    CurLineWidth = width;
    CurFontTransparent = Check1->isChecked() ? 0 : 1;

    ToolsSettings::TextSettings stored;
    stored.FontName = CurFont.Name;
    stored.FontSizeIndex = cmbFontSize->currentIndex();
    stored.Bold = CurFont.Bold;
    stored.Italic = CurFont.Italic;
    stored.Underline = CurFont.Underline;
    stored.LineWidth = CurLineWidth;
    stored.FontTransparent = CurFontTransparent;
    ToolsSettings::SaveTextSettings(stored);

    // The focus is also returned after storing, so callers other than Setting_Click get the same
    // behaviour.
    FocusBack();
    emit ParamChanged();
}

void ctlTools::SetExpertMode() {
    Label1->setVisible(ExpertMode);
    ColorLabel->setVisible(ExpertMode);
    Check3->setVisible(ExpertMode);
    if (!ExpertMode) {
        // The box always shows whether subtraction is on.
        const bool wasSubtracting = Subtract12;
        Subtract12 = false;
        Check3->setChecked(false);
        if (wasSubtracting) ShowSubtraction();
    }
}

void ctlTools::ResizeAll() {
    // Only the horizontal position changes; for a panel 201 pixels wide and a strip of 169, x
    // becomes 16.
    Picture1->move(Numbers::RoundToInt32((width() - Picture1->width()) / 2.0), Picture1->y());
}

void ctlTools::DispTool() {
    // The tool's button on the main window's tool strip (1-based,
    // separators counted, as QToolBar lists its actions).
    const ToolTable::Tool* tool = ToolTable::ByMType(MType);
    // In each early return Image1 keeps whatever picture it showed before.
    if (!tool || !form_ || !form_->Toolbar2) return;
    const QList<QAction*> buttons = form_->Toolbar2->actions();
    // Toolbar2Button counts from 1 while actions() counts from 0, so button 3 is element 2.
    const int index = tool->Toolbar2Button - 1;
    if (!InRange(index, static_cast<int>(buttons.size()))) return;
    const QIcon icon = buttons[index]->icon();
    if (icon.isNull()) return;
    // The icon is rendered at Image1's current size, and the label also scales its contents.
    Image1->setPixmap(icon.pixmap(Image1->size()));
}

void ctlTools::lblFileNameCaption(const QString& str) {
    Label1->setText(str);
    Label1->adjustSize();
    // The right edge is kept fixed, so a longer name grows to the left; ColorLabel below keeps its
    // left edge instead.
    PlaceFileNameLabel();
}

void ctlTools::ColorLabelCaption(const QString& txt) {
    ColorLabel->setText(txt);
    ColorLabel->adjustSize();
}

QString ctlTools::FileNameCaption() const { return Label1->text(); }

QString ctlTools::ColorCaption() const { return ColorLabel->text(); }

void ctlTools::LangChangeText() {
    QString text;
    // Keys 300 to 303 go to Check3, the two lock tooltips and Check1; keys 304 to 306 go to the
    // tooltips of buttons 1 to 3.
    if (colLangText.TryGetText(300, text)) Check3->setText(text);
    if (colLangText.TryGetText(301, text)) cmd12->setToolTip(PlainToolTip(text));
    if (colLangText.TryGetText(302, text)) cmd34->setToolTip(PlainToolTip(text));
    if (colLangText.TryGetText(303, text)) Check1->setText(text);
    for (int k = 1; k <= 3; ++k) {
        if (colLangText.TryGetText(303 + k, text)) Buttons[k]->setToolTip(PlainToolTip(text));
    }
}

TextWalkResult ctlTools::GetObjectText1(int16_t x) {
    const auto describe = [](const char* type, const QWidget* control, const QString& caption) {
        ControlDescription c;
        c.TypeName = QString::fromLatin1(type);
        c.Name = control->objectName();
        c.Caption = caption;
        c.ToolTip = control->toolTip();
        return c;
    };
    ControlDescription fileName = describe("Label", Label1, Label1->text());
    ControlDescription readout = describe("Label", ColorLabel, ColorLabel->text());
    // Only these two labels carry the tag NoLang.
    fileName.Tag = readout.Tag = QStringLiteral("NoLang");
    ControlDescription toolbar = describe("Toolbar", Toolbar1, QString());
    for (int k = 1; k <= 7; ++k) {
        ControlItem button;
        button.Index = k;
        // Item 4 is the separator and gets an empty tooltip, but it still takes its place in the
        // list.
        if (k != 4) button.ToolTip = Buttons[k]->toolTip();
        toolbar.Items << button;
    }
    // The designed order of the panel's controls, which numbers their texts.
    const QList<ControlDescription> controls{describe("CheckBox", Check3, Check3->text()),
                                             describe("CommandButton", cmd12, cmd12->text()),
                                             describe("CommandButton", cmd34, cmd34->text()),
                                             fileName,
                                             readout,
                                             describe("CheckBox", Check1, Check1->text()),
                                             toolbar};
    // The order of the list above decides the numbers given to the texts, starting at x.
    return CollectControlTexts(controls, x);
}

// ---- event handlers ------------------------------------------------------------------

// Check1_Click, cmbFontName_Click, cmbFontSize_Click and the Toolbar1
// button clicks.
void ctlTools::Setting_Click() {
    // SetParam reads every setting control, not just the one clicked, so one handler serves them
    // all.
    SetParam();
    FocusBack();
}

void ctlTools::cmd12_Click() {
    Lock12 = !Lock12;
    // The locked picture is 1 and the free one is 0; cmd34 uses 3 and 2.
    cmd12->setIcon(Image2[Lock12 ? 1 : 0]);
    FocusBack();
}

void ctlTools::cmd34_Click() {
    Lock34 = !Lock34;
    cmd34->setIcon(Image2[Lock34 ? 3 : 2]);
    FocusBack();
}

void ctlTools::Check3_Click() {
    Subtract12 = !Subtract12;
    // Subtract12 is the source of truth: the box is set to match it after the toggle.
    Check3->setChecked(Subtract12);
    ShowSubtraction();
    FocusBack();
}

// Windows 3 and 4 show the difference of windows 1 and 2 while subtraction
// is on and their own images while it is off, from the moment it changes:
// a picture left from the other state would pass for what they show.
void ctlTools::ShowSubtraction() {
    if (!form_) return;
    if (Subtract12) {
        // While subtraction is on, only image windows 0 and 1 are passed to Promeni.
        form_->Promeni(0, false);
        form_->Promeni(1, false);
        return;
    }
    for (const int16_t window : {int16_t{2}, int16_t{3}}) {
        // Windows 2 and 3 are redrawn from their own content when WinRecs reports content 1;
        // otherwise they are emptied.
        if (WinRecs[window].Content == 1) form_->Promeni(window, false);
        else form_->EmptyImageWindow(window);
    }
}

void ctlTools::picPaleta_MouseUp(int x, int y) {
    // A pick outside the picture passes -1 to PickedColour. Unlike the other handlers, this one
    // does not call FocusBack.
    MColor = ToolsSettings::PickedColour(PixelColour(palette_, x, y));
    ToolsSettings::SaveMColor(MColor);
    ShowMColor();
}

bool ctlTools::eventFilter(QObject* watched, QEvent* event) {
    // The panel's background, the strip, the tool icon and the swatch.
    if (event->type() == QEvent::MouseButtonRelease) FocusBack();
    // The event is never consumed here; it still reaches the widget after the focus is moved.
    return QWidget::eventFilter(watched, event);
}

// ---- helpers ---------------------------------------------------------------------------

void ctlTools::FocusBack() {
    // Without a main window, for example when the panel is tested alone, the focus is left where
    // it is.
    if (form_) FocusActiveImageWindow(*form_);
}

void ctlTools::ShowMColor() {
    QPalette swatch = Picture3->palette();
    swatch.setColor(QPalette::Window, ToolsPanelPreviews::ToQColor(MColor));
    Picture3->setPalette(swatch);
    // The swatch is updated even without a main window; the previews are updated only when one
    // exists.
    if (form_) ToolsPanelPreviews::ApplyMeasureColour(*form_, MColor);
}

// For example, at 15 twips per pixel the right edge 2430 gives 162, so a label 50 pixels wide
// starts at x 112.
void ctlTools::PlaceFileNameLabel() { Label1->move(PixelsX(kLabel1Right) - Label1->width(), Label1->y()); }
