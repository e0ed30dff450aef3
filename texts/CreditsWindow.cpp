/*
 * Builds the credits window. All five mosaic frames of the credits picture are made up front, and
 * a timer swaps the frame drawn as background until InfoTexts::AdvanceReveal says the reveal is
 * over, with two white labels over the picture. Heights come from twips through PixelsDown and the
 * width from the picture. A click or a typing key closes the window.
 */
#include "texts/CreditsWindow.h"

#include "platform/FreedMemory.h"
#include "platform/Numbers.h"
#include "shell/ShellState.h"
#include "texts/GuidePictures.h"
#include "texts/InfoTexts.h"
#include "texts/WindowParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// The designed inner size and the two lines' places (twips).
constexpr double kInnerHeight = 4005;
constexpr double kLine1Top = 3360;
constexpr double kLine2Top = 3630;
constexpr double kLineHeight = 240;

// Converts vertical twips to whole pixels; with 15 twips per pixel the window is 267 pixels high
// and the first line starts at 224.
int PixelsDown(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelY); }

QLabel* WhiteLine(const QString& text, QWidget* parent) {
    QLabel* label = WindowParts::PlainLabel(text, parent);
    label->setFont(WindowParts::DesignFont(QStringLiteral("MS Sans Serif"), false, 9.75));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(colours);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A click on a line is a click on the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

frmGame7::~frmGame7() { FreedMemory::ReturnSoon(); }

frmGame7::frmGame7(QWidget* owner) : QDialog(owner) {
    const QImage picture = GuidePictures::CreditsPicture();
    for (int k = 0; k < InfoTexts::kRevealFrames; ++k) {
        Image1[static_cast<size_t>(k)] = GuidePictures::Mosaic(picture, InfoTexts::kMosaicBlock[static_cast<size_t>(k)]);
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setWindowIcon(WindowParts::ProgramIcon());
    Label1 = WhiteLine(QString(), this);
    Label2 = WhiteLine(QString(), this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(InfoTexts::kRevealIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

void frmGame7::Form_Load() {
    // As wide as the picture; the designed height.
    setFixedSize(Image1[0].width(), PixelsDown(kInnerHeight));
    // The coarsest frame is shown until the timer first fires.
    background_ = Image1[4];
    Timer1->start();
    FrameNo = 4;
    setWindowTitle(InfoTexts::kMakerLine);
    Label1->setText(InfoTexts::kHelpPageRelativePath);
    Label2->setText(InfoTexts::kMakerLine);
    Label1->setGeometry(0, PixelsDown(kLine1Top), width(), PixelsDown(kLineHeight));
    Label2->setGeometry(0, PixelsDown(kLine2Top), width(), PixelsDown(kLineHeight));
}

void frmGame7::Timer1_Timer() {
    // A negative frame ends the reveal: the timer is stopped and the frame last shown stays.
    const int frame = InfoTexts::AdvanceReveal(FrameNo);
    if (frame < 0) {
        Timer1->stop();
        return;
    }
    background_ = Image1[static_cast<size_t>(frame)];
    update();
}

void frmGame7::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The frame fills the window from its top left corner; the labels are child widgets drawn over
    // it.
    painter.drawImage(0, 0, background_);
}

void frmGame7::mouseReleaseEvent(QMouseEvent*) { close(); }

void frmGame7::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        close();
        return;
    }
    // Arrow and function keys type nothing and leave the window open.
    event->accept();
}
