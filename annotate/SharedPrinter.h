// The one printer of the run. Print Setup and printing use the same QPrinter,
// so a printer and page chosen in Print Setup are the ones the print panel
// reads back, after every relayout and tab switch, and the ones a print goes
// to.
//
// Which printers exist is asked of the print system once, on a thread of its
// own, so a slow or silent print server never holds up the window; the
// answer is kept for the run. Until it arrives there is no printer.
#pragma once

#include "annotate/PrintSystem.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class QPrinter;
class QWidget;

namespace SharedPrinter {

// The printer, made at first use and kept until the application ends. Once
// the print system has named its default printer it is bound to that one,
// with that printer's own paper and turn. Tests point it at a PDF file.
QPrinter& Printer();

// True when the print system has answered and listed at least one printer.
// The first call asks, in the background; it never waits for the answer.
bool AnyPrinterInstalled();

// True once the print system's answer is in.
bool Answered();

// The printers of the answer (empty before it).
const PrintSystem::Printers& KnownPrinters();

// Runs callback on the user-interface thread when the answer arrives, for as
// long as context lives (at once, when the answer is already in).
void WhenAnswered(QObject* context, std::function<void()> callback);

// Replaces how the print system is asked (tests); the question runs on its
// own thread like the real one. An empty function restores the real
// question. Either way the kept answer is dropped and the next use asks
// again; an answer still under way is ignored when it comes.
void SetPrinterQuery(std::function<PrintSystem::Printers()> query);

// Makes printer print on the installed printer name with paper page (an
// invalid page: that printer's own default paper), turned as given.
void BindPrinter(QPrinter& printer, const QString& name, const QPageSize& page, QPageLayout::Orientation turn);

// The whole sheet of the printer's current page, as oriented, in twips.
struct PageSize {
    int32_t Width = 0;
    int32_t Height = 0;
};
PageSize PageSizeTwips(const QPrinter& printer);

// The printer as the user knows it: its name, or the file it writes to.
QString PrinterTitle(const QPrinter& printer);

}  // namespace SharedPrinter

// The File menu's Print Setup: with a printer installed, the print setup
// dialog (printer, paper and turn) on the shared printer; afterwards its page
// size is stored in PrintPanel. Without a printer it does nothing.
void PrintSetup(QWidget* owner);
