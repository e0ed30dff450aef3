/*
 * Reads back every cell's temporary bitmap, then paints them all, scaled into their squares, on
 * one page measured in twips. ReadPictures stops at the first unreadable frame, so PrintPage
 * returns before any painter has begun on the printer. A printer of the system gets the page drawn
 * into a PDF in the temporary folder, with the printer's page layout; the PDF is submitted through
 * PrintSystem and then removed. Other output formats are painted on directly. Both paths go
 * through PaintOn, which sets full-page mode so that the cells' twips count from the sheet's
 * corner.
 */
#include "annotate/PrintJob.h"

#include "annotate/PrintSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440;

struct Pictures {
    std::vector<QImage> images;  // in the cells' order
    int unreadableFrame = -1;    // the first frame whose bitmap could not be read
};

Pictures ReadPictures(const std::vector<PrintPageCell>& cells, const QString& tempFolder) {
    Pictures pictures;
    for (const PrintPageCell& cell : cells) {
        const QString path = PrintTempFilePath(tempFolder, cell.Frame);
        QImage picture;
        // An empty path (no temporary folder) counts as unreadable too; returning here leaves
        // images holding only the frames read before it.
        if (path.isEmpty() || !picture.load(path, "BMP")) {
            pictures.unreadableFrame = cell.Frame;
            return pictures;
        }
        pictures.images.push_back(picture);
    }
    return pictures;
}

// Paints the page on device, twips from the sheet's corner; false when the
// page could not be begun.
bool PaintOn(QPrinter& device, const std::vector<PrintPageCell>& cells, const std::vector<QImage>& pictures) {
    device.setFullPage(true);
    device.setDocName(PrintJobTitle());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Turns twips into device units: at 1200 dots per inch, 1200 / 1440 ≈ 0.83 units per twip, so
    // the cells can be given in twips.
    const double devicePerTwip = device.resolution() / kTwipsPerInch;
    painter.scale(devicePerTwip, devicePerTwip);
    PaintPrintPage(painter, cells, pictures);
    // Ending the painter ends the document.
    return painter.end();
}

// A page for a printer of the system: drawn into a PDF file of the printer's
// page in tempFolder, handed over as one job, then removed.
PrintResult PrintThroughTheSystem(QPrinter& printer, const std::vector<PrintPageCell>& cells,
                                  const std::vector<QImage>& pictures, const QString& tempFolder) {
    const QString pdfPath = tempFolder + QStringLiteral("printjob.pdf");
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(pdfPath);
    pdf.setPageLayout(printer.pageLayout());
    // With no temporary folder nothing is painted, and a PDF partly written by a failed page is
    // removed.
    if (tempFolder.isEmpty() || !PaintOn(pdf, cells, pictures)) {
        QFile::remove(pdfPath);
        return {PrintOutcome::PrinterFailed, QStringLiteral("the page could not be made")};
    }
    const PrintSystem::Submission job = PrintSystem::SubmitPdf(printer.printerName(), pdfPath, PrintJobTitle(),
                                                               printer.pageLayout().pageSize().key());
    // The PDF is removed whether or not the print system accepted the job.
    QFile::remove(pdfPath);
    if (!job.Accepted) return {PrintOutcome::PrinterFailed, job.Reason};
    return {};
}

}  // namespace

QString PrintJobTitle() { return QCoreApplication::applicationName(); }

void PaintPrintPage(QPainter& painter, const std::vector<PrintPageCell>& cells, const std::vector<QImage>& pictures) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Cells and pictures are paired by index; entries past the shorter list are not drawn.
    for (size_t i = 0; i < cells.size() && i < pictures.size(); ++i) {
        const PrintPageCell& cell = cells[i];
        // A cell with a non-finite place or size is skipped, and the other cells are still drawn.
        if (!std::isfinite(cell.X) || !std::isfinite(cell.Y) || !std::isfinite(cell.Size)) continue;
        painter.drawImage(QRectF(cell.X, cell.Y, cell.Size, cell.Size), pictures[i]);
    }
}

PrintResult PrintPage(QPrinter& printer, const std::vector<PrintPageCell>& cells, const QString& tempFolder) {
    const Pictures pictures = ReadPictures(cells, tempFolder);
    if (pictures.unreadableFrame >= 0) {
        return {PrintOutcome::FrameUnreadable,
                QStringLiteral("the picture of frame %1 cannot be read").arg(pictures.unreadableFrame + 1)};
    }
    if (printer.outputFormat() == QPrinter::NativeFormat) {
        return PrintThroughTheSystem(printer, cells, pictures.images, tempFolder);
    }
    if (!PaintOn(printer, cells, pictures.images)) {
        return {PrintOutcome::PrinterFailed, QStringLiteral("the page could not be begun")};
    }
    return {};
}
