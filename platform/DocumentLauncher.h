// Opening a document or web page with the user's default program (a help
// page in the browser). Every opening goes through Open, whose handler tests
// replace, so that no test starts a browser.
#pragma once

#include <QUrl>

#include <functional>

namespace DocumentLauncher {

// Asks the desktop to open url; false when it could not. Callers that
// report nothing on failure may ignore the result.
bool Open(const QUrl& url);

using Handler = std::function<bool(const QUrl& url)>;

// Replaces the handler; an empty function restores the desktop's opener.
// Returns the handler that was in place.
Handler SetHandler(Handler handler);

}  // namespace DocumentLauncher
