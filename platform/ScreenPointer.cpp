#include "platform/ScreenPointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace ScreenPointer {
namespace {

Pointer current = Pointer::Default;

}  // namespace

void Set(Pointer pointer) {
    // Someone may have cleared every override in between (a test's tear-down);
    // then ours is gone too and is set anew.
    const bool ownOverrideShown = current != Pointer::Default && QGuiApplication::overrideCursor() != nullptr;
    current = pointer;
    if (pointer == Pointer::Default) {
        if (ownOverrideShown) QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(pointer == Pointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor);
    if (ownOverrideShown) QGuiApplication::changeOverrideCursor(cursor);
    else QGuiApplication::setOverrideCursor(cursor);
}

Pointer Current() { return current; }

}  // namespace ScreenPointer
