// The notes panel ("Notes" tab): a free text note about the patient of the
// active image window, kept in that patient's notes file (annotate/NotesFile).
//
// The panel is bound to one notes file at a time (NotesFile), always the
// active window's patient's. The note is written back when the box loses the
// focus, before another patient's note is shown, and when the main window
// closes or a File or Favorites menu entry runs; only a note that differs
// from what its file holds is written, and a file that another copy of the
// program changed since it was read is replaced only when the user agrees.
// A note that cannot be written stays in the box, and the user is told once
// which file could not be written. When it still cannot be written as
// another patient's note is shown, the user chooses once to hold it (it is
// tried again at every later save, shown again with its patient, and named
// at close if it never could be written) or to discard it. While the panel
// is bound to no file the box is empty and cannot be typed in, so no typing
// is ever dropped or written into another patient's file.
#pragma once

#include "annotate/NotesFile.h"

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

class ctlNotes : public QWidget {
    Q_OBJECT
public:
    // focusBack gives the keys back to the image windows after a click on
    // the panel beside the box.
    explicit ctlNotes(std::function<void()> focusBack, QWidget* parent = nullptr);
    ~ctlNotes() override;

    void Init();
    // Writes the note shown to NotesFile when it was changed; false when it
    // could not be written (the user has then been told).
    bool SaveNotes();
    // Saves the note shown and every held note; names in one message every
    // patient whose note could still not be written.
    void SaveNotesAtClose();
    // Saves the note shown and shows the note of Fname (a notes file path,
    // empty for a window that names no patient).
    void LoadNotes(const QString& Fname);

    // The note as the box holds it, line breaks as "\n".
    QString NoteText() const;

    QString NotesFile;  // the file whose note is shown; "" when none
    QPlainTextEdit* Text1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A note not yet in its file, and what the file held when it was read.
    struct Note {
        QString text;                  // as the box holds it
        QString fileText;              // the file's note as the box shows it
        NotesFile::ReadResult onDisc;  // the file as last read or written
    };
    enum class Saved { Written, Failed, KeptOnDisc };

    void Text1_GotFocus();
    void Text1_LostFocus();
    void Text1_ContentsChange(int position, int removed, int added);
    // Shows text as the note of path ("" binds to no file).
    void Bind(const QString& path, const QString& text);
    // Binds to path and shows its held note, or else the note in its file.
    void ShowNoteOf(const QString& path);
    // The note shown as a Note, when it was edited since read or written.
    bool ShownNoteEdited(Note* note) const;
    Saved SaveShownNote(QString* error);
    // Saves the note shown before the box shows another patient's; when it
    // cannot be written, the user chooses whether it is held.
    void LeaveShownNote();
    Saved Write(const QString& path, Note& note, QString* error);
    void RetryHeldNotes();
    // A Yes/No question; true for Yes.
    bool Ask(const QString& prompt);
    void TellWriteFailedOnce(const QString& message);

    Note shown_;                          // the note of NotesFile as last read or written
    bool failureReported_ = false;        // the user was told NotesFile cannot be written
    bool asking_ = false;                 // a question of the panel is open
    std::map<QString, Note> held_;        // notes that could not be written, by file
    std::set<QString> keepTrying_;        // files whose held note the user chose to keep
    std::function<void()> focusBack_;
};
