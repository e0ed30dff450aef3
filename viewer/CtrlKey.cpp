#include "viewer/CtrlKey.h"

#include <QGuiApplication>

bool IsCtrlDown() {
    // Asks the platform for the keys held now, not the state of the last
    // event, so a Ctrl press that was released before the call counts not.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}
