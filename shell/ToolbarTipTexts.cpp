/*
 * Rebuilds a toolbar's tooltip list after the texts change, indexed by button number, so element 0
 * is an empty placeholder.
 */
#include "shell/ToolbarTipTexts.h"

#include "texts/TextCollection.h"

namespace ToolbarTipTexts {

QStringList AfterTextChange(const QList<ButtonTip>& buttons, const QStringList& previous,
                            const LangTextCollection& texts) {
    QStringList tips{QString()};
    for (qsizetype i = 1; i <= buttons.size(); ++i) {
        const ButtonTip& button = buttons[i - 1];
        // previous[i], not previous[i - 1], because both lists keep element 0 empty and index i is
        // button i in each.
        QString tip = i < previous.size() ? previous[i] : button.Designed;
        if (button.TextKey > 0) texts.TryGetText(button.TextKey, tip);
        tips.append(tip);
    }
    return tips;
}

}  // namespace ToolbarTipTexts
