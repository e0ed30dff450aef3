/*
 * Keeps one QPrinter, made on first use, and what the print system reports about installed
 * printers. AskInTheBackground runs the query once on a detached thread, which posts its answer to
 * the application's thread with a queued call. There Deliver stores the answer, binds a native
 * printer to the default and runs each waiting callback whose context still lives. A generation
 * counter lets SetPrinterQuery discard answers from a replaced query. The mutex-guarded mailbox
 * stops a late thread from posting once the application is gone. PrintSetup fills its dialog from
 * the kept answer and stores the resulting page size in twips.
 */
#include "annotate/SharedPrinter.h"

#include "annotate/PrintLayout.h"
#include "annotate/PrintSetupDialog.h"
#include "platform/Numbers.h"
#include "shell/ShellState.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace SharedPrinter {
namespace {

// A function-local static, so the printer exists only once Printer() first asks for it.
std::unique_ptr<QPrinter>& Holder() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// A printer must not outlive the application it belongs to.
void ReleasePrinter() { Holder().reset(); }

// What the user-interface thread knows of the print system.
struct Knowledge {
    std::function<PrintSystem::Printers()> query = PrintSystem::AskForPrinters;
    int generation = 0;  // bumped when the question is replaced; older answers are dropped
    bool asked = false;
    bool answered = false;
    PrintSystem::Printers printers;
    // Each QPointer turns null when its context object is destroyed, so Deliver skips that
    // callback and WhenAnswered prunes it.
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

Knowledge& Known() {
    static Knowledge knowledge;
    return knowledge;
}

// Lets a question's thread hand its answer to the application only while the
// application is there. Never freed: a thread may still be waiting on a
// silent server when the program ends.
struct Delivery {
    std::mutex lock;
    bool applicationAlive = false;
};

Delivery& Mailbox() {
    // Allocated once and never deleted, so a detached thread can still lock it during shutdown.
    // The post routine clears applicationAlive under the lock as the application ends.
    static Delivery* delivery = [] {
        auto* made = new Delivery;
        made->applicationAlive = QCoreApplication::instance() != nullptr;
        qAddPostRoutine([] {
            std::lock_guard<std::mutex> guard(Mailbox().lock);
            Mailbox().applicationAlive = false;
        });
        return made;
    }();
    return *delivery;
}

QPageLayout::Orientation TurnOf(bool landscape) { return landscape ? QPageLayout::Landscape : QPageLayout::Portrait; }

// A printer made before the answer (tests print to a file) keeps its output;
// one that prints on the system's default takes the default's own settings.
void BindToDefault(const PrintSystem::Printers& printers) {
    QPrinter& printer = Printer();
    // Output to a file is left alone, and an empty default name leaves nothing to bind to.
    if (printer.outputFormat() != QPrinter::NativeFormat || printers.DefaultName.isEmpty()) return;
    BindPrinter(printer, printers.DefaultName, QPageSize(), TurnOf(printers.DefaultLandscape));
}

void Deliver(int generation, const PrintSystem::Printers& printers) {
    Knowledge& known = Known();
    // An answer from a query that SetPrinterQuery has since replaced is dropped here.
    if (generation != known.generation) return;
    known.answered = true;
    known.printers = printers;
    if (!printers.Names.isEmpty()) BindToDefault(printers);
    // Callbacks run from a local list, so any that reach known.waiting, through WhenAnswered after
    // a new query, cannot disturb the loop. clear() makes the moved-from vector definitely empty.
    const auto waiting = std::move(known.waiting);
    known.waiting.clear();
    for (const auto& [context, callback] : waiting) {
        if (context) callback();
    }
}

void AskInTheBackground() {
    Knowledge& known = Known();
    // The asked flag limits each generation to one thread; SetPrinterQuery resets it.
    if (known.asked) return;
    known.asked = true;
    Delivery& mailbox = Mailbox();
    // Query and generation are captured by value, so a later SetPrinterQuery changes neither what
    // this thread runs nor which generation it reports.
    std::thread([query = known.query, generation = known.generation, &mailbox] {
        const PrintSystem::Printers printers = query();
        // Holding the lock while posting means the post routine cannot mark the application gone
        // between the check and invokeMethod.
        std::lock_guard<std::mutex> guard(mailbox.lock);
        if (!mailbox.applicationAlive) return;
        // Queued onto the application object, Deliver runs on that object's thread, so Knowledge
        // is only touched there.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [generation, printers] { Deliver(generation, printers); },
            Qt::QueuedConnection);
    }).detach();
}

}  // namespace

QPrinter& Printer() {
    std::unique_ptr<QPrinter>& printer = Holder();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Page positions are measured from the sheet's corner.
        printer->setFullPage(true);
        // The comma expression makes the static initialiser register ReleasePrinter exactly once
        // per run.
        static const bool releasedAtExit = (qAddPostRoutine(ReleasePrinter), true);
        (void)releasedAtExit;
    }
    return *printer;
}

bool AnyPrinterInstalled() {
    AskInTheBackground();
    const Knowledge& known = Known();
    // Until the answer arrives this is false, even where printers exist.
    return known.answered && !known.printers.Names.isEmpty();
}

bool Answered() { return Known().answered; }

const PrintSystem::Printers& KnownPrinters() { return Known().printers; }

void WhenAnswered(QObject* context, std::function<void()> callback) {
    Knowledge& known = Known();
    if (known.answered) {
        callback();
        return;
    }
    // Entries whose context has died are pruned before adding. A null context therefore runs its
    // callback only when the answer is already in.
    std::erase_if(known.waiting, [](const auto& entry) { return entry.first.isNull(); });
    known.waiting.emplace_back(context, std::move(callback));
}

void SetPrinterQuery(std::function<PrintSystem::Printers()> query) {
    Knowledge& known = Known();
    known.query = query ? std::move(query) : std::function<PrintSystem::Printers()>(PrintSystem::AskForPrinters);
    ++known.generation;
    // Callbacks still waiting stay in the list and run when the new query answers.
    known.asked = known.answered = false;
    known.printers = {};
}

void BindPrinter(QPrinter& printer, const QString& name, const QPageSize& page, QPageLayout::Orientation turn) {
    printer.setPrinterName(name);
    // An invalid page falls back to the named printer's default; if that is invalid too, the paper
    // is left unchanged.
    const QPageSize paper = page.isValid() ? page : QPrinterInfo::printerInfo(name).defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setPageOrientation(turn);
    // Full page is set again so positions stay measured from the sheet's corner after rebinding.
    printer.setFullPage(true);
}

PageSize PageSizeTwips(const QPrinter& printer) {
    // 20 twips make a point.
    const QRectF sheet = printer.pageLayout().fullRect(QPageLayout::Point);
    // Example: A4 portrait, about 595.28 by 841.89 points, gives 11906 by 16838 twips.
    return {Numbers::RoundToInt32(sheet.width() * 20), Numbers::RoundToInt32(sheet.height() * 20)};
}

QString PrinterTitle(const QPrinter& printer) {
    // A printer writing to a PDF is shown by its file path in the platform's separators.
    if (printer.outputFormat() == QPrinter::PdfFormat) return QDir::toNativeSeparators(printer.outputFileName());
    return printer.printerName();
}

}  // namespace SharedPrinter

void PrintSetup(QWidget* owner) {
    // With PrinterExists false, nothing is shown and PrintPanel keeps its page size.
    if (!PrinterExists) return;
    QPrinter& printer = SharedPrinter::Printer();
    const PrintSystem::Printers& known = SharedPrinter::KnownPrinters();
    // The printer's own name counts as current only when the answer lists it; otherwise the system
    // default is offered.
    const QString current = known.Names.contains(printer.printerName()) ? printer.printerName() : known.DefaultName;
    const QPageLayout layout = printer.pageLayout();
    PrintSetupDialog dialog(known.Names, current, layout.pageSize(), layout.orientation(), owner);
    if (dialog.exec() == QDialog::Accepted) {
        // Printing to a file stays so unless another printer is chosen.
        const QString chosen = dialog.ChosenPrinter();
        // Choosing nothing new changes only paper and turn, so output to a file stays as it was.
        if (!chosen.isEmpty() && chosen != current) {
            SharedPrinter::BindPrinter(printer, chosen, dialog.ChosenPageSize(), dialog.ChosenOrientation());
        } else {
            if (dialog.ChosenPageSize().isValid()) printer.setPageSize(dialog.ChosenPageSize());
            printer.setPageOrientation(dialog.ChosenOrientation());
        }
    }
    // Stored even after Cancel, so PrintPanel always matches the printer's current page.
    const SharedPrinter::PageSize page = SharedPrinter::PageSizeTwips(printer);
    PrintPanel.PrintPageWidth = page.Width;
    PrintPanel.PrintPageHeight = page.Height;
}
