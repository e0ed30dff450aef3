#include "annotate/SharedPrinter.h"

#include "annotate/PrintLayout.h"
#include "platform/Numbers.h"
#include "shell/ShellState.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <utility>

namespace SharedPrinter {
namespace {

std::unique_ptr<QPrinter>& Holder() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// A printer must not outlive the application it belongs to.
void ReleasePrinter() { Holder().reset(); }

bool AskTheSystem() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

std::function<bool()>& Query() {
    static std::function<bool()> query = AskTheSystem;
    return query;
}

}  // namespace

QPrinter& Printer() {
    std::unique_ptr<QPrinter>& printer = Holder();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Page positions are measured from the sheet's corner.
        printer->setFullPage(true);
        static const bool releasedAtExit = (qAddPostRoutine(ReleasePrinter), true);
        (void)releasedAtExit;
    }
    return *printer;
}

bool AnyPrinterInstalled() { return Query()(); }

void SetPrinterQuery(std::function<bool()> query) {
    Query() = query ? std::move(query) : std::function<bool()>(AskTheSystem);
}

PageSize PageSizeTwips(const QPrinter& printer) {
    // 20 twips make a point.
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Point);
    return {Numbers::RoundToInt32(sheet.width() * 20), Numbers::RoundToInt32(sheet.height() * 20)};
}

}  // namespace SharedPrinter

void PrintSetup(QWidget* owner) {
    if (!PrinterExists) return;
    QPrinter& printer = SharedPrinter::Printer();
    QPageSetupDialog dialog(&printer, owner);
    dialog.exec();
    const SharedPrinter::PageSize page = SharedPrinter::PageSizeTwips(printer);
    PrintPanel.PrintPageWidth = page.Width;
    PrintPanel.PrintPageHeight = page.Height;
}
