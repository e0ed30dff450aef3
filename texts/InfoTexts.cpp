/*
 * Builds the fixed texts of the information windows: dialog captions, version and build lines, the
 * credits and the key reference. The multi-line texts end each line in carriage return and line
 * feed. AdvanceReveal counts a reveal animation down.
 */
#include "texts/InfoTexts.h"

#include "texts/TextCollection.h"

#include <QStringList>

namespace InfoTexts {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace

// The caption gets two leading spaces and loses its access-key marks: "&Help" becomes "  Help".
QString DialogCaption(QString entryCaption) { return QStringLiteral("  ") + entryCaption.remove(QLatin1Char('&')); }

QString VersionText(int major, int minor) {
    // Major 2 and minor 5 give "V. 2.5". The minor number is not zero-padded, so minor 5 and minor
    // 50 read differently.
    return QStringLiteral("V. %1.%2").arg(major).arg(minor);
}

QString BuildText(int revision) { return QStringLiteral("Build %1").arg(revision); }

QString CreditsText(bool secondLanguage) {
    const QString team = secondLanguage ? QStringLiteral("Razvojni Tim") : QStringLiteral("Development Team");
    const QString order = secondLanguage ? QStringLiteral("(abecednim redom)") : QStringLiteral("(alphabetical order)");
    const QString thanks = secondLanguage ? QStringLiteral("Zahvaljujemo se") : QStringLiteral("Thanks to");
    const QString thanked =
        secondLanguage ? QStringLiteral("svima koji su isprobali Vantorel") : QStringLiteral("everyone who tried Vantorel");
    // Lines 1 to 20: the names' lines hold the project, not people; the
    // unused name and institution lines stay empty.
    const QStringList lines{
        {}, {}, team, order, {},                          // 1 to 5
        kMakerLine, {}, {}, {}, {},                       // 6 to 10: the authors
        {}, thanks, thanked, {},                          // 11 to 14: the thanked
        {}, {}, {}, {}, {}, {},                           // 15 to 20
    };
    QString text;
    // Every one of the twenty lines, the empty ones included, gets a CR LF, so the text has
    // exactly twenty line ends.
    for (const QString& line : lines) text += line + kCrLf;
    return text;
}

QString KeyReferenceText() {
    const QStringList lines{
        QStringLiteral("Mouse:"),
        QStringLiteral("- Press left button on image and drag to get image contrast and brightness"),
        QStringLiteral("- Press right button and drag to measure objects"),
        QString(),
        QStringLiteral("Keyboard:"),
        QStringLiteral("F1 - 1 or 4 windows/images "),
        QStringLiteral("F2 - Show images in fixedwindow or in next window"),
        QStringLiteral("F3 - Mouse Speed slow/fast "),
        QStringLiteral("F4 - Text on/off "),
        QStringLiteral("F5 - Reload/Restore original image "),
        QString(),
        QStringLiteral("Up - Previous Study (+)"),
        QStringLiteral("Down - Next Study (-)"),
        QStringLiteral("Left - Previous Image (+)"),
        QStringLiteral("Right - Next Image (-)"),
        QString(),
        QStringLiteral("1 - Select top left image"),
        QStringLiteral("2 - Select top right image"),
        QStringLiteral("3 - Select bottom left image"),
        QStringLiteral("4 - Select bottom right image"),
    };
    // The text starts with one line end and finishes with two, so the twenty lines yield 1 + 19 +
    // 2 = 22 CR LF pairs.
    return kCrLf + lines.join(kCrLf) + kCrLf + kCrLf;
}

// frameNo drops by one per call while it is above -1, and the call returns the new value, or -1
// once it is below zero. Starting from 2, calls return 1, 0, -1, -1. A value below -1 stays as it
// is and also returns -1.
int AdvanceReveal(int16_t& frameNo) {
    if (frameNo > -1) --frameNo;
    return frameNo < 0 ? -1 : frameNo;
}

}  // namespace InfoTexts
