// Tooltips that show their text as it stands. Qt renders a tooltip as rich
// text when it looks like markup ("<b>Bold</b>"), so a text from a language
// pack could change what the user sees; this wraps such a text so that it
// is shown literally and leaves every other text unchanged.
#pragma once

#include <QString>

// The tooltip string that shows text literally.
QString PlainToolTip(const QString& text);
