#include "annotate/PrintSystem.h"

#include <cups/cups.h>

#include <sys/socket.h>

namespace PrintSystem {
namespace {

// Called when the server has been silent for the time limit: give up.
int GiveUp(http_t*, void*) { return 0; }

// One connection to the configured server (CUPS_SERVER, the client
// configuration or the local socket), closed when it goes.
class Connection {
public:
    Connection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                             kAnswerTimeoutSeconds * 1000, nullptr)) {
        if (http_) httpSetTimeout(http_, kAnswerTimeoutSeconds, GiveUp, nullptr);
    }
    ~Connection() {
        if (http_) httpClose(http_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* get() const { return http_; }

private:
    http_t* http_;
};

QString LastError() { return QString::fromUtf8(cupsLastErrorString()); }

QString Unreachable() { return QStringLiteral("the print server cannot be reached"); }

// The default's turn from its own options: 4 and 5 are the two landscapes.
bool TurnsLandscape(const cups_dest_t& dest) {
    const char* requested = cupsGetOption("orientation-requested", dest.num_options, dest.options);
    if (requested) return QByteArray(requested) == "4" || QByteArray(requested) == "5";
    return cupsGetOption("landscape", dest.num_options, dest.options) != nullptr;
}

}  // namespace

Printers AskForPrinters() {
    Printers printers;
    Connection connection;
    if (!connection.get()) {
        printers.Error = Unreachable();
        return printers;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.get(), &dests);
    if (count == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) printers.Error = LastError();
    for (int i = 0; i < count; ++i) {
        // An instance is a set of saved options on a printer, not a printer.
        if (!dests[i].instance) printers.Names << QString::fromUtf8(dests[i].name);
    }
    if (const cups_dest_t* fallback = cupsGetDest(nullptr, nullptr, count, dests)) {
        printers.DefaultName = QString::fromUtf8(fallback->name);
        printers.DefaultLandscape = TurnsLandscape(*fallback);
    }
    cupsFreeDests(count, dests);
    return printers;
}

Submission SubmitPdf(const QString& printer, const QString& pdfPath, const QString& title,
                     const QString& mediaName) {
    Submission submission;
    Connection connection;
    if (!connection.get()) {
        submission.Reason = Unreachable();
        return submission;
    }
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!mediaName.isEmpty()) optionCount = cupsAddOption("media", mediaName.toUtf8().constData(), optionCount, &options);
    optionCount = cupsAddOption("document-format", "application/pdf", optionCount, &options);
    submission.JobId = cupsPrintFile2(connection.get(), printer.toUtf8().constData(), pdfPath.toUtf8().constData(),
                                      title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    submission.Accepted = submission.JobId > 0;
    if (!submission.Accepted) submission.Reason = LastError();
    return submission;
}

}  // namespace PrintSystem
