// A print server of the test's own: cupsd with its own configuration folder,
// port and socket, started in the foreground as a child and stopped when the
// object goes. Queues print through a PDF-taking driver straight into a
// file of the test (a file: device), so what a job printed can be read back.
// Where cupsd cannot be started, Started() is false and WhyNot() says why.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace fixtures {

// All setup happens in the constructor. Callers must check Started() before adding queues or
// reading jobs, because every later call goes to the socket of a server that may not be running.
class PrivateCupsd {
public:
    // Start returns early at the first failed step, leaving started_ false and whyNot_ naming the
    // step.
    PrivateCupsd() { Start(); }
    // Members are destroyed in reverse order, so process_ goes before folder_, and the folder is
    // deleted only after cupsd has been stopped.
    ~PrivateCupsd() { Stop(); }
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool Started() const { return started_; }
    QString WhyNot() const { return whyNot_; }

    // What CUPS_SERVER names to reach this server: its socket.
    QString Server() const { return folder_.filePath(QStringLiteral("cups.sock")); }
    // The TCP port cupsd also listens on; 0 when no free port was found.
    int Port() const { return port_; }

    // Adds an accepting queue named name whose default paper is paper
    // ("Letter" or "A4"); its jobs go to OutputOf(name).
    bool AddQueue(const QString& name, const QString& paper) {
        const QString ppd = folder_.filePath(name + QStringLiteral(".ppd"));
        QFile file(ppd);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write(PpdText(paper));
        file.close();
        return Admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                 QStringLiteral("file://") + OutputOf(name), QStringLiteral("-P"), ppd});
    }
    // lpadmin -d makes the queue the server's default destination.
    bool SetDefault(const QString& name) { return Admin(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}); }
    // Sets a default of the queue, as "orientation-requested-default=4".
    bool SetQueueDefault(const QString& name, const QString& setting) {
        return Admin(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-o"), setting});
    }
    // The queue takes no more jobs, giving reason.
    bool Reject(const QString& name, const QString& reason) {
        // The queue stays defined but refuses new jobs with the given reason.
        return Admin(QStringLiteral("cupsreject"), {QStringLiteral("-r"), reason, name});
    }

    QString OutputOf(const QString& queue) const {
        return folder_.filePath(QStringLiteral("out/") + queue + QStringLiteral(".pdf"));
    }

    // The titles of the jobs the queue has finished, waiting up to
    // timeoutMs for at least one.
    QStringList FinishedJobTitles(const QString& queue, int timeoutMs = 20000) const {
        // Polls the completed jobs until at least one is listed. qWaitFor's result is dropped, so
        // a timeout returns an empty list.
        QStringList titles;
        (void)QTest::qWaitFor(
            [&] {
                titles = JobTitles(queue, CUPS_WHICHJOBS_COMPLETED);
                return !titles.isEmpty();
            },
            timeoutMs);
        return titles;
    }
    // Jobs in any state, read once without waiting.
    QStringList AllJobTitles(const QString& queue) const { return JobTitles(queue, CUPS_WHICHJOBS_ALL); }

private:
    // Searches only these system folders and returns an empty string when the tool is not in any
    // of them.
    static QString Tool(const QString& name) {
        return QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/usr/local/sbin"),
                   QStringLiteral("/sbin")});
    }

    // A port nobody listens on just now.
    static int FreePort() {
        // Listening on port 0 lets the system choose a port. The probe closes when it goes out of
        // scope, so the port is free but not reserved for cupsd.
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    // False when the file cannot be opened or the write reports an error (-1).
    bool Write(const QString& name, const QString& text) {
        QFile file(folder_.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
    }

    void Start() {
        const QString cupsd = Tool(QStringLiteral("cupsd"));
        // Checks are ordered from cheapest to dearest: tools, backend folder, the lp user when
        // running as root, folder and port, configuration, then the process itself.
        if (cupsd.isEmpty() || Tool(QStringLiteral("lpadmin")).isEmpty() || Tool(QStringLiteral("cupsreject")).isEmpty()) {
            whyNot_ = QStringLiteral("cupsd, lpadmin or cupsreject is not installed (Debian packages cups, cups-client)");
            return;
        }
        const QString serverBin = QStringLiteral("/usr/lib/cups");
        if (!QFileInfo(serverBin + QStringLiteral("/backend")).isDir()) {
            whyNot_ = QStringLiteral("no CUPS backends in ") + serverBin;
            return;
        }
        // As root, cupsd runs its filters as lp, so that user must exist; cups-files.conf then
        // gets User and Group lp.
        const bool root = geteuid() == 0;
        if (root && !getpwnam("lp")) {
            whyNot_ = QStringLiteral("running as root without the user lp for cupsd's filters");
            return;
        }
        port_ = FreePort();
        if (!folder_.isValid() || port_ == 0) {
            whyNot_ = QStringLiteral("no temporary folder or free port");
            return;
        }
        const QString home = folder_.path();
        // Filters run as lp when cupsd runs as root: they must reach the spool.
        QFile::setPermissions(home, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
        // Subfolders are writable by everyone, so filters running as lp can write to the spool,
        // logs and output files.
        for (const char* sub : {"spool", "spool/tmp", "cache", "state", "log", "ppd", "out"}) {
            const QString path = folder_.filePath(QString::fromLatin1(sub));
            QDir().mkpath(path);
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
        }
        // Every writable path lies under the private folder, while the shared data stays in the
        // system folder. FileDevice Yes is what lets AddQueue use file: URIs.
        QString files = QStringLiteral(
                            "ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                            "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                            "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin %2\nDataDir /usr/share/cups\n"
                            "FileDevice Yes\n")
                            .arg(home, serverBin);
        if (root) files += QStringLiteral("User lp\nGroup lp\n");
        // Listens on loopback at the chosen port and on the socket path, with no authentication
        // and every operation allowed.
        const QString server = QStringLiteral(
                                   "Listen 127.0.0.1:%1\nListen %2\nBrowsing Off\nWebInterface No\nLogLevel warn\n"
                                   "DefaultAuthType None\n<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                                   "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n")
                                   .arg(port_)
                                   .arg(Server());
        if (!Write(QStringLiteral("cups-files.conf"), files) || !Write(QStringLiteral("cupsd.conf"), server)) {
            whyNot_ = QStringLiteral("the configuration could not be written");
            return;
        }
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps cupsd in the foreground so QProcess tracks it and can stop it. -c and -s point
        // to the two configuration files written above.
        process_->start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"), folder_.filePath(QStringLiteral("cupsd.conf")),
                                QStringLiteral("-s"), folder_.filePath(QStringLiteral("cups-files.conf"))});
        if (!process_->waitForStarted(10000)) {
            whyNot_ = QStringLiteral("cupsd did not start: ") + process_->errorString();
            return;
        }
        // Ready means the process is still running, the socket file exists and lpstat -r succeeds
        // against it, within 15 seconds.
        const bool running = QTest::qWaitFor(
            [&] {
                return process_->state() == QProcess::Running && QFileInfo::exists(Server()) &&
                       Admin(QStringLiteral("lpstat"), {QStringLiteral("-r")});
            },
            15000);
        if (!running) {
            // The reason combines cupsd's merged output with the last 2000 bytes of its error log.
            whyNot_ = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(process_->readAll()) +
                      ErrorLog();
            // Stops the half-started cupsd so it does not outlive the object.
            Stop();
            return;
        }
        started_ = true;
    }

    // Does nothing when no process was created or it has already ended.
    void Stop() {
        if (!process_ || process_->state() == QProcess::NotRunning) return;
        process_->terminate();
        // Asks for a clean exit first and kills the process only after 10 seconds without one.
        if (!process_->waitForFinished(10000)) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }

    QString ErrorLog() const {
        QFile log(folder_.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000)) : QString();
    }

    // Runs a CUPS client tool against this server; true when it succeeded.
    bool Admin(const QString& tool, const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // CUPS_SERVER set to the socket path sends the client tool to this server instead of the
        // system one.
        environment.insert(QStringLiteral("CUPS_SERVER"), Server());
        process.setProcessEnvironment(environment);
        // Falls back to the bare name, leaving the search to PATH, when Tool finds nothing.
        process.start(Tool(tool).isEmpty() ? tool : Tool(tool), arguments);
        // Success requires the tool to finish within 20 seconds, exit normally and return code 0.
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QStringList JobTitles(const QString& queue, int which) const {
        QStringList titles;
        // Connects to the socket path with port 0, no encryption, blocking I/O and a 5-second
        // timeout. A failed connection returns an empty list.
        http_t* http = httpConnect2(Server().toUtf8().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                                    5000, nullptr);
        if (!http) return titles;
        cups_job_t* jobs = nullptr;
        // myjobs 0 asks for every user's jobs in the queue. The loop runs only for a positive
        // count.
        const int count = cupsGetJobs2(http, &jobs, queue.toUtf8().constData(), 0, which);
        for (int i = 0; i < count; ++i) titles << QString::fromUtf8(jobs[i].title);
        cupsFreeJobs(count, jobs);
        httpClose(http);
        return titles;
    }

    // The driver description of a printer that takes PDF as it comes (passed
    // through unchanged by the pass-through filter), with
    // US Letter and A4 paper and paper as its default.
    static QByteArray PpdText(const QString& paper) {
        // %1 fills all four defaults: page size, page region, imageable area and paper dimension.
        // "A4" makes every one of them the 595×842-point page.
        return QStringLiteral(
                   "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                   "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TESTQ.PPD\"\n*Manufacturer: \"Test\"\n"
                   "*Product: \"(Test)\"\n*ModelName: \"Test Queue\"\n*ShortNickName: \"Test Queue\"\n"
                   "*NickName: \"Test Queue\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                   "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                   "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                   "*cupsFilter2: \"application/pdf application/pdf 0 gziptoany\"\n"
                   "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
                   "*DefaultPageSize: %1\n"
                   "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                   "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageSize\n"
                   "*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                   "*DefaultPageRegion: %1\n"
                   "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
                   "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n*CloseUI: *PageRegion\n"
                   "*DefaultImageableArea: %1\n*ImageableArea Letter/US Letter: \"18 36 594 756\"\n"
                   "*ImageableArea A4/A4: \"18 36 577 806\"\n*DefaultPaperDimension: %1\n"
                   "*PaperDimension Letter/US Letter: \"612 792\"\n*PaperDimension A4/A4: \"595 842\"\n")
            .arg(paper)
            .toLatin1();
    }

    // The XXXXXX placeholder is replaced with unique characters, so parallel test processes get
    // separate server folders.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/cupsd-XXXXXX")};
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
    bool started_ = false;
    QString whyNot_;
};

}  // namespace fixtures
