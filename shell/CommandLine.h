// The program's command line: one optional argument, a patient folder or an
// image file in one, whose folder is opened into all windows at start-up.
#pragma once

#include <QString>
#include <QStringList>

// What start-up does with the command line.
struct CommandLineFolder {
    QString Folder;     // absolute folder to open; empty: start without one
    QString Complaint;  // one line saying why the argument was not usable
};

// The argument with its double quotes removed, trimmed and a leading "###"
// dropped, is used when it names an existing folder, or an existing image
// file (".ima" or ".ami" in any letter case), whose folder is used then. A
// relative path is taken from currentDirectory. An empty argument starts
// without a folder silently; anything else starts without one and says why.
CommandLineFolder FolderFromCommandLine(const QString& commandLine, const QString& currentDirectory);

// The arguments after the program's own path, as one command line (a path
// with blanks that was not quoted arrives as several arguments).
QString JoinCommandLineArguments(const QStringList& argumentsAfterProgram);

// The command line of this run, handed over by main() before the main
// window loads; read by the start-up sequencer.
void SetProgramCommandLine(const QString& commandLine);
QString ProgramCommandLine();
