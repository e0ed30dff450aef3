// A patient's notes file on fuzzed contents, read the way the program reads
// it: the main window's active window takes the patient (LoadActiveText)
// and the Notes box shows the note; then the window is left.
//
// Findings besides crashes and sanitizer reports: a readable note the box
// does not show or an unreadable one it leaves writable; a note only looked
// at that is written back (the file changed without an edit).
#include "annotate/NotesFile.h"
#include "annotate/NotesPanel.h"
#include "tests/fuzz/FuzzMainWindow.h"

#include <QPlainTextEdit>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::MainWindow& window = fuzz::MainWindow::Get();
    MForm& form = window.Form();
    const QString notes = window.PatientFolder() + "ABC.txt";
    fuzz::PutFile(notes, data, size);
    window.ShowPatientInWindowZero();

    // Leaving for a window without images and coming back reads the file.
    WinRecs[0].Content = 0;
    form.LoadActiveText();
    WinRecs[0].Content = 1;
    form.LoadActiveText();

    const NotesFile::ReadResult read = NotesFile::Read(notes);
    ctlNotes& box = *form.ctlNotes1;
    if (read.state == NotesFile::ReadState::Read) {
        fuzz::Check(box.NotesFile == notes && !box.Text1->isReadOnly(), "a readable note is not bound to its file");
        fuzz::Check(read.text.isEmpty() == box.NoteText().isEmpty(), "the box does not show the file's note");
    } else {
        fuzz::Check(box.NotesFile.isEmpty() && box.Text1->isReadOnly(), "an unreadable note left the box writable");
    }

    // Only looked at, the note is not written when the window is left.
    WinRecs[0].Content = 0;
    form.LoadActiveText();
    const std::string before(reinterpret_cast<const char*>(data), size);
    fuzz::Check(fuzz::ReadWholeFile(notes.toStdString()) == before, "a note only looked at was written back");
    return 0;
}
