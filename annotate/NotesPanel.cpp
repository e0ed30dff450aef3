#include "annotate/NotesPanel.h"

#include "annotate/NotesFile.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "shell/MForm.h"
#include "shell/MFormFocus.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

// Position of the box inside the panel, in twips.
constexpr double kText1Left = 30;
constexpr double kText1Top = 60;
constexpr double kText1Height = 3975;

int PixelsX(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelX); }
int PixelsY(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelY); }

bool ActiveWindowHoldsImage() {
    const WindowRec* rec = InRange(CurWindow, 4) ? RecordOf(CurWindow) : nullptr;
    return rec && rec->Content == 1;
}

}  // namespace

ctlNotes::ctlNotes(QWidget* parent) : QWidget(parent) {
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setProperty("Tag", QStringLiteral("NoLang"));
    Text1->installEventFilter(this);
    Bind(QString(), QString());
}

// The box's focus events must not reach a panel that is being destroyed.
ctlNotes::~ctlNotes() { Text1->removeEventFilter(this); }

void ctlNotes::Init() {}

QString ctlNotes::NoteText() const {
    // The raw text keeps every character typed (the plain text would turn a
    // no-break space into a blank); blocks are separated by U+2029.
    QString text = Text1->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

bool ctlNotes::SaveNotes() {
    if (NotesFile.isEmpty()) return true;
    const QString text = NoteText();
    if (text == fileText_) return true;  // not changed since read or written
    const NotesFile::WriteResult result = NotesFile::Write(NotesFile, text);
    if (!result.written) {
        TellWriteFailedOnce(result.error);
        return false;
    }
    fileText_ = text;
    failureReported_ = false;
    return true;
}

void ctlNotes::LoadNotes(const QString& Fname) {
    // A window without an image shows no note; its record may still name a
    // patient, whose note is then read again below. The note shown is saved
    // first, also typing in the note of the same file; a note that cannot be
    // written keeps the box and its file.
    const bool unbind = !ActiveWindowHoldsImage();
    if ((NotesFile != Fname || unbind) && !SaveNotes()) return;
    if (unbind) Bind(QString(), QString());
    if (Fname.isEmpty() || Fname == NotesFile) return;
    const NotesFile::ReadResult read = NotesFile::Read(Fname);
    if (read.state == NotesFile::ReadState::Unreadable) {
        Bind(QString(), QString());
    } else {
        Bind(Fname, read.text);
    }
}

void ctlNotes::Bind(const QString& path, const QString& text) {
    NotesFile = path;
    Text1->setPlainText(text);
    // As the box holds it (a CR LF of a file written on Windows reads back
    // as "\n"), so that a note only looked at is not written.
    fileText_ = NoteText();
    failureReported_ = false;
    Text1->setReadOnly(path.isEmpty());
}

void ctlNotes::TellWriteFailedOnce(const QString& message) {
    if (failureReported_) return;
    failureReported_ = true;  // before the message: it takes the focus from the box
    MsgBox::Show({window(), message, MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
}

void ctlNotes::Text1_GotFocus() { NotesFocused = true; }

void ctlNotes::Text1_LostFocus() {
    SaveNotes();
    NotesFocused = false;
}

bool ctlNotes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn) Text1_GotFocus();
        if (event->type() == QEvent::FocusOut) Text1_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// A click on the panel beside the box gives the keys back to the images.
void ctlNotes::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (TheMForm) FocusActiveImageWindow(*TheMForm);
}

void ctlNotes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Text1->setGeometry(PixelsX(kText1Left), PixelsY(kText1Top), std::max(0, width() - 2), PixelsY(kText1Height));
}
