/*
 * Maps plain inputs (option states, label captions, rectangles, file names, a window record,
 * folders) to a text, a number or a yes/no, with no widgets and no shared state, so the functions
 * may be called in any order and on their own.
 */
#include "shell/MenuDecisions.h"

#include "texts/LanguageChoice.h"
#include "viewer/WindowRec.h"

#include <QDir>
#include <QFileInfo>

namespace MenuDecisions {

ToggleTexts DoTextTexts(const ToggleStates& s, const std::array<QString, kToggleLabels>& labels) {
    // pick returns labels[whenTrue] when state is set, else labels[whenFalse]; for example
    // LeftSideWorkspace true gives labTxt(1) and false gives labTxt(0).
    const auto pick = [&](bool state, int whenTrue, int whenFalse) { return labels[state ? whenTrue : whenFalse]; };
    ToggleTexts texts;
    texts.WorkspacePosition = pick(s.LeftSideWorkspace, 1, 0);
    texts.WorkspaceColour = pick(s.WinBlack, 2, 3);
    texts.Paging = pick(s.ImagesFixed, 4, 5);
    // Layout counts more than one window as true: WindowCount 2 picks labTxt(6), WindowCount 1
    // picks labTxt(7).
    texts.Layout = pick(s.WindowCount > 1, 6, 7);
    texts.MouseSpeed = pick(s.MouseSlow, 8, 9);
    texts.TextOverlay = pick(s.TextOnImages, 10, 11);
    return texts;
}

int PresetPopupButton(const QList<QRect>& buttonRects, double x, double y) {
    for (int k = 0; k < buttonRects.size() && k < kPresetSlots; ++k) {
        const QRect& r = buttonRects[k];
        // The comparisons are strict, so edges miss: with left 10 and width 20, x 10 and x 30 both
        // fail while x 10.5 hits.
        const bool inside = r.left() < x && x < r.left() + r.width() && r.top() < y && y < r.top() + r.height();
        // Rectangle k answers button k + 2, so the first hit on buttonRects[0] gives 2; rectangles
        // past kPresetSlots are never tried.
        if (inside) return k + 2;
    }
    return 0;
}

QString SuggestedBmpName(const QString& imageFileName) {
    // The cut is clamped at zero, so a name shorter than three characters is replaced wholly:
    // "scan.ima" gives "scan.bmp", "ab" gives "bmp".
    return imageFileName.left(std::max<qsizetype>(0, imageFileName.size() - 3)) + QStringLiteral("bmp");
}

bool IsProtectedFromBmp(const QString& path) {
    // The suffix is the text after the last dot of the file name, lowered so ".IMA" is caught too;
    // a name with no dot has an empty suffix and is not protected.
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("ima") || suffix == QLatin1String("ami") || suffix == QLatin1String("lqm") ||
           suffix == QLatin1String("fav");
}

QString SuggestedFavoriteName(const WindowRec& rec) {
    // For example HeaderText[1] "123", CurStudy 2, CurImage 7 and HeaderText[0] "Name" give
    // "123-2-7 Name".
    return rec.HeaderText[1] + QLatin1Char('-') + QString::number(rec.CurStudy) + QLatin1Char('-') +
           QString::number(rec.CurImage) + QLatin1Char(' ') + rec.HeaderText[0];
}

QString HelpFilePath(const QString& programFolder, const QString& langFilePath) {
    // The path is built whether or not the page exists; ShowHelp checks for the file before
    // opening it.
    const QString page = IsSerbianLanguage(langFilePath) ? QStringLiteral("vantorel_uputstvo.html")
                                                         : QStringLiteral("vantorel_help.html");
    return QDir(programFolder).filePath(QStringLiteral("help/") + page);
}

}  // namespace MenuDecisions
