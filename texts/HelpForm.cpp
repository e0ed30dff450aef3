/*
 * Builds the key-reference window. WindowParts turns its twip sizes into screen pixels, and the
 * constructor places the text box and OK button before running Form_Load, which sets the title,
 * the OK text and the key list. Mouse releases on the text reach eventFilter through the viewport,
 * and both they and OK close the window.
 */
#include "texts/HelpForm.h"

#include "platform/FreedMemory.h"
#include "texts/InfoTexts.h"
#include "texts/QuickGuideGeometry.h"
#include "texts/TextCollection.h"
#include "texts/WindowParts.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using QuickGuideGeometry::TwipRect;

constexpr double kWidth = 7230, kHeight = 5445;
constexpr TwipRect kText{270, 90, 6780, 5205};
constexpr TwipRect kOkButton{5880, 4725, 1020, 375};

QRect Pixels(const TwipRect& rect) { return WindowParts::ScreenPixels(rect); }

}  // namespace

HelpForm::~HelpForm() { FreedMemory::ReturnSoon(); }

HelpForm::HelpForm(QWidget* owner) : QDialog(owner) {
    setFont(WindowParts::DesignFont(font().family(), false));
    setWindowIcon(WindowParts::ProgramIcon());
    setFixedSize(Pixels({0, 0, kWidth, kHeight}).size());

    Text1 = new QPlainTextEdit(this);
    Text1->setFont(WindowParts::DesignFont(QStringLiteral("MS Sans Serif"), true));
    Text1->setReadOnly(true);
    Text1->setGeometry(Pixels(kText));
    // A QPlainTextEdit's viewport receives its mouse events, so the filter is installed there
    // rather than on the edit itself.
    Text1->viewport()->installEventFilter(this);
    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(Pixels(kOkButton));
    // The OK button's rectangle lies inside the text box's, so raise keeps the button on top.
    Command1->raise();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Form_Load();
}

void HelpForm::Form_Load() {
    setWindowTitle(InfoTexts::DialogCaption(WindowParts::HelpEntryCaption(parentWidget(), 0, QStringLiteral("Help"))));
    QString ok = Command1->text();
    // The OK text changes only when the collection has text 700.
    if (colLangText.TryGetText(700, ok)) Command1->setText(ok);
    // The text's lines end in carriage return and line feed; the box shows
    // each as one line break.
    Text1->setPlainText(InfoTexts::KeyReferenceText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void HelpForm::Command1_Click() { close(); }

void HelpForm::Text1_MouseUp() { close(); }

bool HelpForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        Text1_MouseUp();
        // Returning true consumes the release, so the text box does not handle it as well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
