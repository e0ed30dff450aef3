// The system's print service, asked directly: which printers exist, which is
// the default and how it turns its page, and handing it a finished page.
// Every call talks to the print server over its own connection with a time
// limit, so a server that accepts connections and never answers costs a
// bounded wait, and the questions may be asked from any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace PrintSystem {

// How long a server may stay silent before a question is given up.
constexpr int kAnswerTimeoutSeconds = 30;

struct Printers {
    QStringList Names;          // the installed printers (queues)
    QString DefaultName;        // the default printer; empty when none is set
    bool DefaultLandscape = false;  // the default printer turns its pages
    QString Error;              // why no list came back (no server, no answer)
};

// Asks the print server for its printers. Blocks up to the time limit.
Printers AskForPrinters();

struct Submission {
    bool Accepted = false;
    int JobId = 0;
    QString Reason;  // the server's reason when the job was refused
};

// Hands the PDF file at pdfPath to printer as one job named title, on paper
// mediaName (the printer's own name for it; empty: the printer's default).
Submission SubmitPdf(const QString& printer, const QString& pdfPath, const QString& title,
                     const QString& mediaName);

}  // namespace PrintSystem
