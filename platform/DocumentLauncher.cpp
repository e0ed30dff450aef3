/*
 * Open forwards to a replaceable handler held in a function-local static that starts as the
 * desktop's opener; SetHandler swaps it and hands the previous one back.
 */
#include "platform/DocumentLauncher.h"

#include <QDesktopServices>

#include <utility>

namespace DocumentLauncher {

namespace {

bool OpenOnDesktop(const QUrl& url) { return QDesktopServices::openUrl(url); }

Handler& CurrentHandler() {
    static Handler handler = OpenOnDesktop;
    return handler;
}

}  // namespace

bool Open(const QUrl& url) { return CurrentHandler()(url); }

Handler SetHandler(Handler handler) {
    Handler previous = std::move(CurrentHandler());
    // An empty function restores the desktop opener, so Open never calls an empty handler.
    CurrentHandler() = handler ? std::move(handler) : Handler(OpenOnDesktop);
    return previous;
}

}  // namespace DocumentLauncher
