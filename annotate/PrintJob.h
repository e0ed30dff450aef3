// Printing the print panel's filled frames on one page: each frame's
// temporary bitmap is read back and drawn into its cell. Every bitmap is
// read before the page is begun, so a frame that cannot be read ends the job
// before anything reaches the printer.
#pragma once

#include "annotate/PrintLayout.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;
class QPrinter;

enum class PrintOutcome {
    Printed,
    FrameUnreadable,  // a frame's bitmap is missing or unreadable: nothing printed
    PrinterFailed,    // the printer could not begin the page
};

// Draws each cell's picture (pictures[i] belongs to cells[i]) scaled into its
// square, in the painter's current units (the page's units).
void PaintPrintPage(QPainter& painter, const std::vector<PrintPageCell>& cells, const std::vector<QImage>& pictures);

// Reads the cells' bitmaps from tempFolder and prints them on one page of
// printer, whose units are twips measured from the sheet's corner.
PrintOutcome PrintPage(QPrinter& printer, const std::vector<PrintPageCell>& cells, const QString& tempFolder);
