/*
 * Holds the print panel's one shared state and the arithmetic on it: the frames' rectangles in the
 * panel, the filled frames' cells on the page, the frame selected next, and the temporary bitmap
 * names and their cleanup. Any layout other than 1, 2 or 3 gives no frames and no cells.
 */
#include "annotate/PrintLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

PrintPanelState PrintPanel;

void ResetPrintPanelState() { PrintPanel = PrintPanelState{}; }

int ShownPrintFrames(int layout) { return layout >= 1 && layout <= 3 ? layout * layout : 0; }

std::vector<PrintFrameRect> PrintFrameLayout(int layout, double panelWidth) {
    std::vector<PrintFrameRect> frames;
    const int n = layout;
    if (ShownPrintFrames(n) == 0) return frames;
    // The columns share the width between 3 pixels on the left and 5 on the
    // right, with a gap of 2 (3 x 3) or 1 (2 x 2) pixels between them.
    const double c = panelWidth - 9 + n;
    for (int f = 0; f < n * n; ++f) {
        const int r = f / n;
        const int k = f % n;
        switch (n) {
            case 3: frames.push_back({3 + k * c / 3, 10 + r * 140.0 / 3, c / 3 - 2, 140.0 / 3 - 2}); break;
            case 2: frames.push_back({3 + k * c / 2, 10.0 + r * 70, c / 2 - 1, 69}); break;
            default: frames.push_back({3, 10, c, 140}); break;
        }
    }
    return frames;
}

int16_t NextPrintFrame(int frame, int layout) {
    const int next = frame + 1;
    // For example, frame 3 in layout 2 gives 4 ≥ 4, so the selection wraps back to 0.
    return static_cast<int16_t>(next >= layout * layout ? 0 : next);
}

bool AnyShownFrameFilled(const PrintPanelState& state) {
    const int shown = ShownPrintFrames(state.PrintLayout);
    for (int f = 0; f < shown; ++f) {
        if (state.PrintFrameFilled[f] != 0) return true;
    }
    return false;
}

std::vector<PrintPageCell> ComposePrintPage(const PrintPanelState& state, double pageWidth, double pageHeight) {
    std::vector<PrintPageCell> cells;
    const int n = state.PrintLayout;
    if (ShownPrintFrames(n) == 0) return cells;
    // On a 12240 x 15840 twip page, p = 12240, m = 1224 and s = 9792. For n = 2, each cell is 4896
    // and each picture 4590; for n = 3, each cell is 3264 and each picture 3060.
    const double p = std::min(pageWidth, pageHeight);
    const double m = p / 10;
    const double s = p - 2 * m;
    if (n == 1) {
        if (state.PrintFrameFilled[0] != 0) cells.push_back({0, m, m, s});
        return cells;
    }
    const double cell = s / n;
    const double size = cell - (n == 3 ? m / 6 : m / 4);
    for (int k = 0; k < n; ++k) {
        for (int r = 0; r < n; ++r) {
            // Frames are numbered row by row, while the outer loop runs over the columns, so cells
            // come out column by column.
            const int f = r * n + k;
            if (state.PrintFrameFilled[f] == 0) continue;
            cells.push_back({static_cast<int16_t>(f), m + k * cell, m + r * cell, size});
        }
    }
    return cells;
}

QString PrintTempFilePath(const QString& tempFolder, int frame) {
    if (tempFolder.isEmpty()) return {};
    return tempFolder + QStringLiteral("imatmp") + QString::number(frame) + QStringLiteral(".bmp");
}

void DeletePrintTempFiles(const QString& tempFolder) {
    if (tempFolder.isEmpty()) return;
    const QDir folder(tempFolder);
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("imatmp*.bmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : files) QFile::remove(file.absoluteFilePath());
}
