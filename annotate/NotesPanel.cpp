#include "annotate/NotesPanel.h"

#include "annotate/NotesFile.h"
#include "platform/FileNames.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "shell/ShellState.h"
#include "viewer/ViewerState.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QTextBlock>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

// Position of the box inside the panel, in twips.
constexpr double kText1Left = 30;
constexpr double kText1Top = 60;
constexpr double kText1Height = 3975;

// Lines up to this long are wrapped: a wrapped line without blanks is laid
// out in time that grows with the square of its length, a few milliseconds
// at this length.
constexpr qsizetype kLongestWrappedLine = 10000;

int PixelsX(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelX); }
int PixelsY(double twips) { return Numbers::RoundToInt32(twips / TwipsPerPixelY); }

bool ActiveWindowHoldsImage() {
    const WindowRec* rec = InRange(CurWindow, kImageWindows) ? RecordOf(CurWindow) : nullptr;
    return rec && rec->Content == 1;
}

}  // namespace

ctlNotes::ctlNotes(std::function<void()> focusBack, QWidget* parent)
    : QWidget(parent), focusBack_(std::move(focusBack)) {
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setProperty("Tag", QStringLiteral("NoLang"));
    Text1->installEventFilter(this);
    connect(Text1->document(), &QTextDocument::contentsChange, this, &ctlNotes::Text1_ContentsChange);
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
    // A question of the panel's own took the focus from the box: the save
    // that asked goes on once it is answered.
    if (asking_) return true;
    RetryHeldNotes();
    QString error;
    if (SaveShownNote(&error) != Saved::Failed) return true;
    TellWriteFailedOnce(error);
    return false;
}

void ctlNotes::SaveNotesAtClose() {
    QString error;
    Note note;
    if (ShownNoteEdited(&note) && SaveShownNote(&error) == Saved::Failed) {
        note.onDisc = shown_.onDisc;
        held_[NotesFile] = note;
    }
    RetryHeldNotes();
    Bind(QString(), QString());
    if (held_.empty()) return;
    QString prompt = QStringLiteral("The notes of these patients could not be saved:\r\n");
    for (const auto& [path, unsaved] : held_) {
        prompt += QStringLiteral("\r\n%1 (%2)").arg(NameWithoutExtension(QFileInfo(path).fileName()), QDir::toNativeSeparators(path));
    }
    MsgBox::Show({window(), prompt, MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
    held_.clear();
}

void ctlNotes::LoadNotes(const QString& Fname) {
    // A window without an image shows no note; its record may still name a
    // patient, whose note is then read again below. The note shown is saved
    // first, also typing in the note of the same file.
    const bool unbind = !ActiveWindowHoldsImage();
    if (NotesFile != Fname || unbind) LeaveShownNote();
    if (unbind) Bind(QString(), QString());
    if (Fname.isEmpty() || Fname == NotesFile) return;
    ShowNoteOf(Fname);
}

void ctlNotes::ShowNoteOf(const QString& path) {
    const auto held = held_.find(path);
    if (held != held_.end()) {
        Bind(path, held->second.text);
        shown_ = held->second;
        held_.erase(held);
        failureReported_ = true;  // the user chose to keep it knowing so
        return;
    }
    const NotesFile::ReadResult onDisc = NotesFile::Read(path);
    const NotesFile::ReadResult read = NotesFile::ForBox(onDisc);
    if (read.state == NotesFile::ReadState::Unreadable) {
        Bind(QString(), QString());
        return;
    }
    Bind(path, read.text);
    shown_.onDisc = onDisc;
}

void ctlNotes::LeaveShownNote() {
    RetryHeldNotes();
    Note note;
    if (!ShownNoteEdited(&note)) return;
    QString error;
    if (SaveShownNote(&error) != Saved::Failed) return;
    // Held before the question, with the box already empty: the question
    // takes the focus from the box, whose save must not try this note again.
    const QString path = NotesFile;
    note.onDisc = shown_.onDisc;  // as the save found it
    held_[path] = note;
    Bind(QString(), QString());
    if (keepTrying_.count(path) != 0) return;
    const QString prompt =
        QStringLiteral("%1\r\n\r\nKeep the note and try again at every later save and at close? "
                       "No discards it.")
            .arg(error);
    if (Ask(prompt)) {
        keepTrying_.insert(path);
    } else {
        held_.erase(path);
    }
}

bool ctlNotes::ShownNoteEdited(Note* note) const {
    if (NotesFile.isEmpty()) return false;
    *note = shown_;
    note->text = NoteText();
    return note->text != shown_.fileText;
}

ctlNotes::Saved ctlNotes::SaveShownNote(QString* error) {
    Note note;
    if (!ShownNoteEdited(&note)) return Saved::Written;
    const Saved saved = Write(NotesFile, note, error);
    shown_.onDisc = note.onDisc;
    if (saved == Saved::Written) {
        shown_.fileText = note.text;
        failureReported_ = false;
    } else if (saved == Saved::KeptOnDisc) {
        // The user kept the other copy's note: the box shows it.
        const QString path = NotesFile;
        Bind(QString(), QString());
        ShowNoteOf(path);
    }
    return saved;
}

ctlNotes::Saved ctlNotes::Write(const QString& path, Note& note, QString* error) {
    const NotesFile::ReadResult onDisc = NotesFile::Read(path);
    if (!(onDisc == note.onDisc)) {
        const QString prompt = QStringLiteral("The note in %1 was changed by another program since it was read.\r\n\r\n"
                                              "Replace it with the note of this program? No keeps the note in the file.")
                                   .arg(QDir::toNativeSeparators(path));
        if (!Ask(prompt)) return Saved::KeptOnDisc;
        note.onDisc = onDisc;  // the user agreed to replace this one
    }
    const NotesFile::WriteResult written = NotesFile::Write(path, note.text);
    if (!written.written) {
        *error = written.error;
        return Saved::Failed;
    }
    note.onDisc = NotesFile::Read(path);
    keepTrying_.erase(path);
    return Saved::Written;
}

void ctlNotes::RetryHeldNotes() {
    for (auto held = held_.begin(); held != held_.end();) {
        QString error;
        if (Write(held->first, held->second, &error) == Saved::Failed) {
            ++held;
        } else {
            keepTrying_.erase(held->first);
            held = held_.erase(held);
        }
    }
}

void ctlNotes::Bind(const QString& path, const QString& text) {
    NotesFile = path;
    Text1->setLineWrapMode(NotesFile::LongestLine(text) > kLongestWrappedLine ? QPlainTextEdit::NoWrap
                                                                              : QPlainTextEdit::WidgetWidth);
    Text1->setPlainText(text);
    // As the box holds it, so that a note only looked at is not written.
    shown_ = Note{{}, NoteText(), {}};
    failureReported_ = false;
    Text1->setReadOnly(path.isEmpty());
}

// A long line typed or pasted turns wrapping off, which lays it out in time
// that grows only with its length.
void ctlNotes::Text1_ContentsChange(int position, int, int added) {
    if (Text1->lineWrapMode() == QPlainTextEdit::NoWrap) return;
    const QTextDocument* document = Text1->document();
    const QTextBlock last = document->findBlock(position + added);
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        if (block.length() > kLongestWrappedLine) {
            Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
            return;
        }
        if (block == last) return;
    }
}

bool ctlNotes::Ask(const QString& prompt) {
    asking_ = true;
    const MsgBox::Answer answer = MsgBox::Show(
        {window(), prompt, MsgBox::Buttons::YesNo, MsgBox::Icon::Question, QStringLiteral("Vantorel")});
    asking_ = false;
    return answer == MsgBox::Answer::Yes;
}

void ctlNotes::TellWriteFailedOnce(const QString& message) {
    if (failureReported_) return;
    failureReported_ = true;  // before the message: it takes the focus from the box
    const QString prompt = message + QStringLiteral(" It stays in the Notes box.");
    MsgBox::Show({window(), prompt, MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, QStringLiteral("Vantorel")});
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
    if (focusBack_) focusBack_();
}

void ctlNotes::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Text1->setGeometry(PixelsX(kText1Left), PixelsY(kText1Top), std::max(0, width() - 2), PixelsY(kText1Height));
}
