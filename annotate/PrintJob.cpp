#include "annotate/PrintJob.h"

#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440;

// The cells' bitmaps, in the cells' order; empty when one cannot be read.
std::vector<QImage> ReadPictures(const std::vector<PrintPageCell>& cells, const QString& tempFolder) {
    std::vector<QImage> pictures;
    for (const PrintPageCell& cell : cells) {
        const QString path = PrintTempFilePath(tempFolder, cell.Frame);
        QImage picture;
        if (path.isEmpty() || !picture.load(path, "BMP")) return {};
        pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace

void PaintPrintPage(QPainter& painter, const std::vector<PrintPageCell>& cells, const std::vector<QImage>& pictures) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (size_t i = 0; i < cells.size() && i < pictures.size(); ++i) {
        const PrintPageCell& cell = cells[i];
        if (!std::isfinite(cell.X) || !std::isfinite(cell.Y) || !std::isfinite(cell.Size)) continue;
        painter.drawImage(QRectF(cell.X, cell.Y, cell.Size, cell.Size), pictures[i]);
    }
}

PrintOutcome PrintPage(QPrinter& printer, const std::vector<PrintPageCell>& cells, const QString& tempFolder) {
    const std::vector<QImage> pictures = ReadPictures(cells, tempFolder);
    if (pictures.size() != cells.size()) return PrintOutcome::FrameUnreadable;

    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) return PrintOutcome::PrinterFailed;
    const double devicePerTwip = printer.resolution() / kTwipsPerInch;
    painter.scale(devicePerTwip, devicePerTwip);
    PaintPrintPage(painter, cells, pictures);
    // Ending the painter ends the document: the page goes to the printer.
    painter.end();
    return PrintOutcome::Printed;
}
