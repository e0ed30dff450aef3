/*
 * Builds the about box from twip rectangles converted to screen pixels, places its logo, labels
 * and buttons, and wires the three buttons to close the box, lay the credits over it and open the
 * web page. The version and build labels get their text in Form_Load and are only then sized to
 * it, so the constructor's order matters. The credits are a hidden read-only text box that
 * Command2_Click sizes, fills and shows on top. ShowAboutBox runs the box modally on the stack.
 */
#include "texts/AboutForm.h"

#include "VantorelVersion.h"
#include "platform/FreedMemory.h"
#include "platform/SettingsStore.h"
#include "shell/MForm.h"
#include "shell/MenuCommands.h"
#include "shell/ShellState.h"
#include "texts/GuidePictures.h"
#include "texts/InfoTexts.h"
#include "texts/LanguageChoice.h"
#include "texts/QuickGuideGeometry.h"
#include "texts/WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using QuickGuideGeometry::TwipRect;

// The box's designed inner size and controls (twips).
constexpr double kWidth = 4200, kHeight = 5550;
constexpr TwipRect kLogo{1140, 150, 1920, 1920};
constexpr TwipRect kMakerLine{788, 2520, 2625, 315};
constexpr TwipRect kWebButton{998, 2970, 2205, 375};
constexpr TwipRect kCreditsButton{998, 3870, 2205, 375};
constexpr TwipRect kNoticeLine{623, 4380, 2955, 195};
constexpr TwipRect kVersion{180, 4920, 585, 195};
constexpr TwipRect kOkButton{2850, 5100, 1164, 372};
constexpr TwipRect kBuild{180, 5190, 570, 195};

QRect Pixels(const TwipRect& rect) { return WindowParts::ScreenPixels(rect); }

using WindowParts::PlainLabel;

// A line of text centred where its designed label was centred, as wide as
// the text needs within the box.
void PlaceCentred(QLabel* label, const TwipRect& designed, int boxWidth) {
    const QRect place = Pixels(designed);
    // The label is as wide as the designed box or its text, whichever is wider, but no wider than
    // the dialog. For example, designed 200 px, text 260 px and dialog 280 px give 260, placed 130
    // px either side of the designed centre.
    const int width = std::min(boxWidth, std::max(place.width(), label->sizeHint().width()));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setGeometry(place.center().x() - width / 2, place.top(), width, std::max(place.height(), label->sizeHint().height()));
}

// Grows a label to its text from its designed top left corner.
void PlaceGrowing(QLabel* label, const TwipRect& designed) {
    const QRect place = Pixels(designed);
    label->setGeometry(place.left(), place.top(), std::max(place.width(), label->sizeHint().width()),
                       std::max(place.height(), label->sizeHint().height()));
}

}  // namespace

AboutForm::~AboutForm() { FreedMemory::ReturnSoon(); }

AboutForm::AboutForm(QWidget* owner) : QDialog(owner) {
    setFont(WindowParts::DesignFont(font().family(), false));
    setWindowIcon(WindowParts::ProgramIcon());
    // The fixed size comes from the designed inner size through the same twip conversion as every
    // control.
    const QSize inner = Pixels({0, 0, kWidth, kHeight}).size();
    setFixedSize(inner);

    Image1 = WindowParts::PictureLabel(GuidePictures::LogoPicture(), this);
    Image1->setGeometry(Pixels(kLogo));
    Text1 = new QLineEdit(InfoTexts::kMakerLine, this);
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setGeometry(Pixels(kMakerLine));
    Command3 = new QPushButton(QStringLiteral("Vantorel Online"), this);
    Command3->setGeometry(Pixels(kWebButton));
    Command2 = new QPushButton(QStringLiteral("Credits"), this);
    Command2->setGeometry(Pixels(kCreditsButton));
    Label5 = PlainLabel(InfoTexts::kNoticeLine, this);
    PlaceCentred(Label5, kNoticeLine, inner.width());
    Label1 = PlainLabel(QString(), this);
    Label1->setFont(WindowParts::DesignFont(QStringLiteral("Arial"), true));
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(Pixels(kOkButton));
    Label3 = PlainLabel(QString(), this);
    Text2 = new QTextEdit(this);
    Text2->setReadOnly(true);
    Text2->setAcceptRichText(false);
    Text2->hide();
    // None of the buttons becomes the default button when it has focus, so Enter does not press
    // them.
    for (QPushButton* button : {Command1, Command2, Command3}) button->setAutoDefault(false);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Form_Load must run before the two PlaceGrowing calls, because they size Label1 and Label3 to
    // their text and Form_Load sets that text.
    Form_Load();
    PlaceGrowing(Label1, kVersion);
    PlaceGrowing(Label3, kBuild);
}

void AboutForm::Form_Load() {
    setWindowTitle(InfoTexts::DialogCaption(WindowParts::HelpEntryCaption(parentWidget(), 6, QStringLiteral("About"))));
    Label1->setText(InfoTexts::VersionText(VantorelVersion::kMajor, VantorelVersion::kMinor));
    Label3->setText(InfoTexts::BuildText(VantorelVersion::kRevision));
}

void AboutForm::Command1_Click() { close(); }

void AboutForm::Command2_Click() {
    const double pixel = TwipsPerPixelX;
    // The rectangle is ten pixels in from the box's left and top, twenty pixels narrower than the
    // box, and reaches twenty pixels below the Credits button, so the text covers that button
    // while OK stays free. The vertical margins also use TwipsPerPixelX. With 15 twips per pixel
    // it is 150, 150, 3900 by 4545 twips.
    const TwipRect place{10 * pixel, 10 * pixel, kWidth - 20 * pixel,
                         kCreditsButton.Top + kCreditsButton.Height + 20 * pixel};
    Text2->setGeometry(Pixels(place));
    const bool secondLanguage = IsSerbianLanguage(SettingsStore::GetText(kLangFilePathKey));
    // Shown as plain text, each line centred.
    Text2->setPlainText(InfoTexts::CreditsText(secondLanguage).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Selecting all the text first lets setAlignment centre every paragraph; moving to the start
    // then drops the selection and shows the first line.
    Text2->selectAll();
    Text2->setAlignment(Qt::AlignHCenter);
    Text2->moveCursor(QTextCursor::Start);
    Text2->show();
    Text2->raise();
}

// The same page as the Help menu's web entry.
void AboutForm::Command3_Click() { MenuCommands::OpenWebPage(); }

void ShowAboutBox(MForm& owner) {
    // exec blocks until the box closes, and the box is destroyed when this function returns.
    AboutForm about(&owner);
    about.exec();
}
