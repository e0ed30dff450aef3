/*
 * Each request is shown either by a replaceable function or, when none is set, by a modal
 * QMessageBox built from it. The function lives in one function-local static, so Show and
 * SetFunction share it, and SetFunction hands back the previous one for the caller to restore.
 */
#include "platform/MsgBox.h"

#include <QMessageBox>

#include <utility>

namespace MsgBox {

namespace {

QMessageBox::Icon BoxIcon(Icon icon) {
    switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer ShowModal(const Request& request) {
    const bool yesNo = request.buttons == Buttons::YesNo;
    // CR LF pairs become single line feeds before the text is shown.
    const QString text = QString(request.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(BoxIcon(request.icon), request.title, text,
                    yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok, request.owner);
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    // A box with only OK answers Ok whatever exec returns; a Yes/No box closed without a button
    // answers No.
    if (!yesNo) return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Function& CurrentFunction() {
    static Function function;
    return function;
}

}  // namespace

Answer Show(const Request& request) {
    const Function& function = CurrentFunction();
    return function ? function(request) : ShowModal(request);
}

Function SetFunction(Function function) { return std::exchange(CurrentFunction(), std::move(function)); }

}  // namespace MsgBox
