// The program's command line on any text: cleaning the argument and
// deciding which folder, if any, start-up opens, against a current folder
// that holds a patient folder and image files in both letter cases.
#include "shell/CommandLine.h"
#include "tests/fuzz/FuzzScratch.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <filesystem>

namespace {

// The current folder of the command line: patients/ with an image file in
// it, and image files beside it whose names the seeds use.
QString CurrentFolder() {
    static const QString folder = [] {
        const std::filesystem::path& root = fuzz::ScratchFolder::Path();
        std::filesystem::create_directories(root / "patients" / "with blank");
        const uint8_t header[16] = {};
        for (const char* name : {"patients/ABC-1-1.ima", "patients/ABC-1-2.IMA", "scan.Ami", "notes.txt"}) {
            if (!fuzz::WriteFile(root / name, header, sizeof header)) fuzz::Fail("cannot write the current folder");
        }
        return QString::fromStdString(root.string());
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString current = CurrentFolder();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    // main() joins the arguments after the program's path; a zero byte
    // stands for the boundary between two arguments here.
    const QString commandLine = JoinCommandLineArguments(text.split(QChar(u'\0')));
    const CommandLineFolder result = FolderFromCommandLine(commandLine, current);

    fuzz::Check(result.Folder.isEmpty() || result.Complaint.isEmpty(), "a folder is opened or refused, not both");
    if (!result.Folder.isEmpty()) {
        fuzz::Check(QDir::isAbsolutePath(result.Folder), "the folder to open is absolute");
        fuzz::Check(QFileInfo(result.Folder).isDir(), "the folder to open exists");
        fuzz::Check(QDir::cleanPath(result.Folder) == result.Folder, "the folder to open is a clean path");
    }
    return 0;
}
