// The one printer of the run. Print Setup and printing use the same QPrinter,
// so a page size chosen in Print Setup is the one the print panel reads
// back, after every relayout and tab switch, and the one a print goes to.
#pragma once

#include <cstdint>
#include <functional>

class QPrinter;
class QWidget;

namespace SharedPrinter {

// The printer, made at first use (the system's default printer, whole-sheet
// coordinates) and kept until the application ends. Tests point it at a PDF
// file themselves.
QPrinter& Printer();

// True when the system lists at least one installed printer.
bool AnyPrinterInstalled();

// Replaces how installed printers are looked for (tests); an empty function
// restores asking the system.
void SetPrinterQuery(std::function<bool()> query);

// The whole sheet of the printer's current page, as oriented, in twips.
struct PageSize {
    int32_t Width = 0;
    int32_t Height = 0;
};
PageSize PageSizeTwips(const QPrinter& printer);

}  // namespace SharedPrinter

// The File menu's Print Setup: with a printer installed, the page setup
// dialog on the shared printer; afterwards its page size is stored in
// PrintPanel. Without a printer it does nothing.
void PrintSetup(QWidget* owner);
