/*
 * Builds and runs the quick guide dialog. The constructor creates every control, with the pages
 * hidden. Form_Load then sets the caption, texts, layout and legend, shows page 0 and starts
 * Timer1, which starts page 0's animation after 300 ms. TurnPage switches which of the three page
 * widgets is visible and starts or stops their animations. Every close goes through done to
 * Form_QueryUnload, which stops the timer and both animations and hands the start-up sequence back
 * once.
 */
#include "texts/QuickGuide.h"

#include "platform/FrameShape.h"
#include "platform/FreedMemory.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "shell/StartupSettings.h"
#include "texts/BuiltInEnglish.h"
#include "texts/GuidePictures.h"
#include "texts/InfoTexts.h"
#include "texts/QuickGuideGeometry.h"
#include "texts/QuickGuidePanels.h"
#include "texts/TextCollection.h"
#include "texts/WindowParts.h"
#include "viewer/ViewerState.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using WindowParts::DesignFont;
using WindowParts::PictureLabel;
using WindowParts::PlainLabel;

constexpr int kPanelStartDelayMs = 300;

QRect Pixels(const QuickGuideGeometry::TwipRect& rect) { return WindowParts::ScreenPixels(rect); }

QLabel* BoldNote(const QString& text, QWidget* parent) {
    QLabel* label = PlainLabel(text, parent);
    label->setFont(DesignFont(QStringLiteral("Arial"), true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

FrameShape* Frame(QWidget* parent) {
    auto* shape = new FrameShape(parent);
    shape->SetBorderColor(Qt::black);
    return shape;
}

}  // namespace

frmIntro::~frmIntro() { FreedMemory::ReturnSoon(); }

// CreateControls must run before Form_Load, which uses every control it creates.
frmIntro::frmIntro(MForm* owner) : QDialog(owner), owner_(owner) {
    CreateControls();
    Form_Load();
}

void frmIntro::CreateControls() {
    setFont(DesignFont(QStringLiteral("MS Sans Serif"), false));
    setWindowIcon(WindowParts::ProgramIcon());
    // The fixed size is the design's width and height in twips, converted to screen pixels.
    setFixedSize(Pixels({0, 0, QuickGuideGeometry::kIntroWidth, QuickGuideGeometry::kIntroHeight}).size());

    ctlQHelp11 = new ctlQHelp1(this);
    ctlQHelp21 = new ctlQHelp2(this);
    // Both demonstration panels start hidden. Form_Load shows page 0 only after its texts and
    // layout are set.
    ctlQHelp11->hide();
    ctlQHelp21->hide();

    // Picture1 is page 2. It is the parent of that page's pictures, frames and labels, so one hide
    // or show switches them all.
    Picture1 = new QWidget(this);
    Picture1->hide();
    Image1 = PictureLabel(GuidePictures::FileMenuPicture(), Picture1);
    Image2 = PictureLabel(GuidePictures::MainToolbarPicture(), Picture1);
    Image3 = PictureLabel(GuidePictures::ToolStripPicture(), Picture1);
    Shape1 = Frame(Picture1);
    Shape2 = Frame(Picture1);
    Shape3 = Frame(Picture1);
    Label1 = BoldNote(QStringLiteral("Load next patient images from menu or toolbar"), Picture1);
    Label3 = BoldNote(QStringLiteral("Use right mouse button for measurement and drawing"), Picture1);
    // The legend labels start empty; FillLegend gives them their text and size.
    for (QLabel*& label : Label2) label = PlainLabel(QString(), Picture1);

    Command1 = new QPushButton(QStringLiteral("Prev"), this);
    // Prev starts disabled because the guide opens on page 0.
    Command1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("Next"), this);
    Command3 = new QPushButton(QStringLiteral("Close"), this);
    // Turning autoDefault off keeps any button from becoming the dialog's default, so Enter does
    // not press Prev, Next or Close.
    for (QPushButton* button : {Command1, Command2, Command3}) button->setAutoDefault(false);
    Check3 = new QCheckBox(QStringLiteral("Do not show this help again"), this);
    Line1 = new QFrame(this);
    Line1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kPanelStartDelayMs);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void frmIntro::Form_Load() {
    setWindowTitle(InfoTexts::DialogCaption(WindowParts::HelpEntryCaption(parentWidget(), 1, QStringLiteral("Quick Guide"))));
    // PageNo must name the page that is visible, because TurnPage computes each turn from it.
    PageNo = 0;
    ctlQHelp11->ResizeIt();
    ctlQHelp21->ResizeIt();
    ApplyTexts();
    LayOut();
    FillLegend();

    // The setting is read before the box reports changes, so only the
    // user's ticks are saved.
    Check3->setChecked(StartupSettings::ReadQuickGuide());
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });

    ctlQHelp11->show();
    Timer1->start();
}

void frmIntro::ApplyTexts() {
    // Each text number sets one control. A number that colLangText lacks leaves the English
    // caption the control got in CreateControls.
    const std::pair<int, QWidget*> keys[] = {{800, Label3}, {801, Label1}, {802, Command3},
                                             {803, Command2}, {804, Command1}, {805, Check3}};
    for (const auto& [number, control] : keys) {
        QString text;
        if (colLangText.TryGetText(number, text)) WindowParts::SetControlText(control, text);
    }
    ctlQHelp11->LangChangeText();
    ctlQHelp21->LangChangeText();
}

void frmIntro::LayOut() {
    const QuickGuideGeometry::IntroLayout layout = QuickGuideGeometry::LayoutIntro(WindowParts::ScreenFactors());
    ctlQHelp11->move(Pixels(layout.BrightnessContrastPanel).topLeft());
    ctlQHelp21->move(Pixels(layout.SteppingPanel).topLeft());
    Command1->setGeometry(Pixels(layout.Command1));
    Command2->setGeometry(Pixels(layout.Command2));
    Command3->setGeometry(Pixels(layout.Command3));
    Check3->setGeometry(Pixels(layout.Check3));
    // The line is zero twips high. It is drawn 2 pixels high, starting one pixel above its y, so
    // it straddles the design's line.
    const QRect line = Pixels({layout.LineX1, layout.LineY, layout.LineX2 - layout.LineX1, 0});
    Line1->setGeometry(line.left(), line.top() - 1, line.width(), 2);

    Picture1->setGeometry(Pixels(layout.Picture1));
    Image1->setGeometry(Pixels(layout.Image1));
    Image2->setGeometry(Pixels(layout.Image2));
    Image3->setGeometry(Pixels(layout.Image3));
    Shape1->setGeometry(Pixels(layout.Shape1));
    Shape2->setGeometry(Pixels(layout.Shape2));
    Shape3->hide();
    Label1->setGeometry(Pixels(layout.Label1));
    Label3->setGeometry(Pixels(layout.Label3));
    for (size_t k = 0; k < Label2.size(); ++k) {
        // Only the top-left corner is used here. FillLegend sizes each label to its text with
        // adjustSize.
        Label2[k]->move(Pixels({layout.LegendLeft, static_cast<double>(layout.LegendTop[k]), 0, 0}).topLeft());
    }
}

// Each label shows what its tool-strip button's tooltip shows: the main
// window's kept tooltips (Toolbar2Tips), which follow the options and keep
// an earlier language's text where a pack lacks a key, also while tooltips
// are switched off. Until the main window has made that list, the label
// takes the text its button's tooltip would get from the present texts.
void frmIntro::FillLegend() {
    QuickGuideGeometry::ToggleState state;
    // Any window count above one selects the four-window variant of a tool-strip text.
    state.FourWindows = WindowCount > 1;
    state.ImagesFixed = ImagesFixed;
    state.MouseSlow = MouseSlow;
    state.TextOnImages = TextOnImages;
    const TextCollection english = BuiltInEnglishTexts();
    for (size_t k = 0; k < Label2.size(); ++k) {
        const int button = QuickGuideGeometry::kLegendButtons[k];
        QString text;
        // button indexes the main window's kept tooltips once that list is long enough. While the
        // list is empty, every label goes to the text lookup below.
        if (button < Toolbar2Tips.size()) {
            text = Toolbar2Tips[button];
        } else {
            const QString key = LangTextCollection::KeyOf(QuickGuideGeometry::ToolStripTextNumber(button, state));
            // English is tried first and the current texts second, both writing into the same
            // text. So the current texts' entry is the one kept when they have the key.
            english.TryGetText(key, text);
            colLangText.TryGetText(key, text);
        }
        Label2[k]->setText(text);
        Label2[k]->adjustSize();
    }
}

void frmIntro::Timer1_Timer() {
    // Stopping the timer first makes it fire only once, so page 0's animation is started a single
    // time by the timer.
    Timer1->stop();
    ctlQHelp11->StartIt();
}

void frmIntro::Command1_Click() { TurnPage(false); }

void frmIntro::Command2_Click() { TurnPage(true); }

void frmIntro::TurnPage(bool next) {
    const auto turn =
        QuickGuideGeometry::TurnPage(PageNo, next ? QuickGuideGeometry::PageButton::Next : QuickGuideGeometry::PageButton::Prev);
    // An empty result leaves the page, the buttons and the timer untouched.
    if (!turn) return;
    // Page 0's animation starts only while page 0 is shown.
    Timer1->stop();
    Command1->setEnabled(turn->PrevEnabled);
    Command2->setEnabled(turn->NextEnabled);
    const auto leave = [this](int16_t page) {
        if (page == 0) {
            ctlQHelp11->hide();
            ctlQHelp11->StopIt();
        } else if (page == 1) {
            ctlQHelp21->hide();
            ctlQHelp21->StopIt();
        } else {
            Picture1->hide();
        }
    };
    const auto enter = [this](int16_t page) {
        if (page == 0) {
            ctlQHelp11->show();
            ctlQHelp11->StartIt();
        } else if (page == 1) {
            ctlQHelp21->show();
            ctlQHelp21->StartIt();
        } else {
            Picture1->show();
        }
    };
    // Going forward hides the old page before showing the new one; going back shows the new page
    // first. Either way, exactly one page is visible after the turn.
    if (next) {
        leave(turn->From);
        enter(turn->To);
    } else {
        enter(turn->To);
        leave(turn->From);
    }
    // PageNo changes last, so leave and enter work from the turn's From and To rather than from
    // PageNo.
    PageNo = turn->To;
}

void frmIntro::Command3_Click() { close(); }

// Each toggle saves the setting at once, so closing the guide needs no further save.
void frmIntro::Check3_Click() { StartupSettings::SaveQuickGuide(Check3->isChecked()); }

void frmIntro::done(int result) {
    Form_QueryUnload();
    QDialog::done(result);
}

void frmIntro::Form_QueryUnload() {
    // unloaded_ makes the cleanup and the hand-back run once, even if done is reached more than
    // once.
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->stop();
    ctlQHelp11->StopIt();
    ctlQHelp21->StopIt();
    // The hand-back comes after both animations and the timer have stopped.
    StartupDialogs::HandBack(owner_, StartupDialogs::kQuickGuideStage);
}

void ShowQuickGuide(MForm& owner) {
    // The dialog lives on the stack, so it and its controls are destroyed as soon as exec returns.
    frmIntro guide(&owner);
    guide.exec();
}
