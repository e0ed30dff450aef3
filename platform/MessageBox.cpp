/*
 * Maps a Message onto a modal QMessageBox, either Yes/No or OK only. The box is shown through a
 * replaceable handler in a function-local static, and SetHandler swaps that handler.
 */
#include "platform/MessageBox.h"

#include <QMessageBox>

#include <utility>

namespace MessageBox {
namespace {

QMessageBox::Icon ToQt(Icon icon) {
    switch (icon) {
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer ShowQMessageBox(QWidget* owner, const Message& message) {
    QMessageBox box(ToQt(message.Symbol), message.Title, message.Text, QMessageBox::NoButton, owner);
    // Plain text keeps characters that look like markup in the message shown as typed.
    box.setTextFormat(Qt::PlainText);
    if (message.Kind == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter chooses Yes, and Escape or closing the box chooses No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        // Any result other than the Yes button is reported as No.
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

Handler& CurrentHandler() {
    static Handler handler = ShowQMessageBox;
    return handler;
}

}  // namespace

Answer Show(QWidget* owner, const Message& message) { return CurrentHandler()(owner, message); }

Handler SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    // An empty function restores the real message box, so Show always has a callable handler.
    CurrentHandler() = handler ? std::move(handler) : Handler(ShowQMessageBox);
    return previous;
}

}  // namespace MessageBox
