// The tooltips the buttons of Toolbar1 and Toolbar2 are meant to carry
// (Toolbar1Tips, Toolbar2Tips). Show Tool Tips restores the buttons'
// tooltips from these lists, so they are worked out from the texts and never
// read back from the buttons, whose tooltips are cleared while the option is
// off.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LangTextCollection;

namespace ToolbarTipTexts {

struct ButtonTip {
    int TextKey = 0;   // the tooltip's text key "x<TextKey>"; 0: none
    QString Designed;  // the tooltip the button was designed with
};

// The list after the texts changed, for buttons 1 to buttons.size() (element
// 0 stays empty). Button i gets its key's text when texts hold the key, also
// an empty text; otherwise it keeps previous[i], the tooltip it had (a text
// of an earlier language, or the one DoText gave an option button), or its
// designed tooltip when previous has no element i.
QStringList AfterTextChange(const QList<ButtonTip>& buttons, const QStringList& previous,
                            const LangTextCollection& texts);

}  // namespace ToolbarTipTexts
