// Printing the print panel's filled frames on one page: each frame's
// temporary bitmap is read back and drawn into its cell. Every bitmap is
// read before the page is begun, so a frame that cannot be read ends the job
// before anything reaches the printer. A page for a printer of the system is
// made as a PDF file first and handed to the print system as one job, so
// that a job the system refuses comes back with its reason.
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
    PrinterFailed,    // the page could not be begun, or the print system refused the job
};

struct PrintResult {
    PrintOutcome Outcome = PrintOutcome::Printed;
    QString Reason;  // what went wrong, for the user; empty when printed
};

// The title every job carries: the program's name, never a patient's.
QString PrintJobTitle();

// Draws each cell's picture (pictures[i] belongs to cells[i]) scaled into its
// square, in the painter's current units (the page's units).
void PaintPrintPage(QPainter& painter, const std::vector<PrintPageCell>& cells, const std::vector<QImage>& pictures);

// Reads the cells' bitmaps from tempFolder and prints them on one page of
// printer, whose units are twips measured from the sheet's corner.
PrintResult PrintPage(QPrinter& printer, const std::vector<PrintPageCell>& cells, const QString& tempFolder);
