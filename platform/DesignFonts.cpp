#include "platform/DesignFonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

const QString kControlFamily = QStringLiteral("MS Sans Serif");

// Makes "MS Sans Serif" resolve to the "Arial" face where the system has no
// face of its own for it; once per run.
void SubstituteControlFamily() {
    static const bool done = [] {
        if (QFontDatabase::hasFamily(kControlFamily)) return true;
        const QString standIn = QFontInfo(QFont(QStringLiteral("Arial"))).family();
        if (!standIn.isEmpty() && QFontDatabase::hasFamily(standIn)) QFont::insertSubstitution(kControlFamily, standIn);
        return true;
    }();
    (void)done;
}

}  // namespace

QFont DesignControlFont(double points) {
    SubstituteControlFamily();
    QFont font(kControlFamily);
    font.setPointSizeF(points);
    return font;
}
