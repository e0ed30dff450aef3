#include "texts/CreditsWindow.h"

#include "platform/Numbers.h"
#include "shell/ShellState.h"

#include <QKeyEvent>

namespace {

// The designed inner size in twips.
constexpr double kInnerWidth = 4515;
constexpr double kInnerHeight = 4005;

}  // namespace

frmGame7::frmGame7(QWidget* owner) : QDialog(owner) {
    setWindowTitle(QStringLiteral("Vantorel"));
    setFixedSize(Numbers::RoundToInt32(kInnerWidth / TwipsPerPixelX),
                 Numbers::RoundToInt32(kInnerHeight / TwipsPerPixelY));
}

void frmGame7::mousePressEvent(QMouseEvent*) { accept(); }

void frmGame7::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty()) accept();
    else QDialog::keyPressEvent(event);
}
