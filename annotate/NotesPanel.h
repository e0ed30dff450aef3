// The notes panel ("Notes" tab): a free text note about the patient of the
// active image window, kept in that patient's notes file (annotate/NotesFile).
//
// The panel is bound to one notes file at a time (NotesFile). The note is
// written back when the box loses the focus, before another patient's note
// is shown, and when the main window closes or a File or Favorites menu
// entry runs; only a note that differs from what its file holds is written.
// A note that cannot be written stays in the box, bound to its file, and the
// user is told once which file could not be written. While the panel is
// bound to no file the box is empty and cannot be typed in, so no typing is
// ever dropped or written into another patient's file.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

class ctlNotes : public QWidget {
    Q_OBJECT
public:
    explicit ctlNotes(QWidget* parent = nullptr);
    ~ctlNotes() override;

    void Init();
    // Writes the note shown to NotesFile when it was changed; false when it
    // could not be written (the user has then been told).
    bool SaveNotes();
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
    void Text1_GotFocus();
    void Text1_LostFocus();
    // Shows text as the note of path ("" binds to no file).
    void Bind(const QString& path, const QString& text);
    void TellWriteFailedOnce(const QString& message);

    QString fileText_;              // the note as last read from or written to NotesFile
    bool failureReported_ = false;  // the user was told NotesFile cannot be written
};
