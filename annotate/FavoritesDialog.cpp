/*
 * Builds the favourites dialog in code: each control is placed from a design rectangle converted
 * to pixels, and the constructor then translates the captions and sets the title. The caller
 * switches the dialog to add mode with AddFav, which shows a name entry with Add, or to delete
 * mode with DelFav, which shows the favourites list with Delete and Delete All. ShowMode sets
 * AddMode and which controls are visible, and each button handler checks AddMode, so an action
 * whose controls are hidden does nothing. Adding saves through the owning window and closes the
 * dialog on success; deleting removes files from the favourites folder and refills the list.
 */
#include "annotate/FavoritesDialog.h"

#include "annotate/FavoritesFile.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "texts/TextCollection.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace {

struct DesignRect {
    double left, top, width, height;
};

// Converts a rectangle in design units to pixels by dividing each coordinate by its axis's
// TwipsPerPixel factor and rounding; for example, at 15 per pixel the client width 5055 becomes
// 337.
QRect Pixels(const DesignRect& r) {
    return QRect(Numbers::RoundToInt32(r.left / TwipsPerPixelX), Numbers::RoundToInt32(r.top / TwipsPerPixelY),
                 Numbers::RoundToInt32(r.width / TwipsPerPixelX), Numbers::RoundToInt32(r.height / TwipsPerPixelY));
}

// The client area holds every control with the designed margins.
constexpr DesignRect kClient{0, 0, 5055, 3420};

}  // namespace

frmFavorites::frmFavorites(MForm* owner) : QDialog(owner), owner_(owner) {
    setObjectName(QStringLiteral("frmFavorites"));
    // The dialog cannot be resized, because every control sits at a fixed position taken from the
    // design.
    setFixedSize(Pixels(kClient).size());

    Label1 = new QLabel(QStringLiteral("Name:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(Pixels({210, 360, 465, 195}));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setProperty("Tag", QStringLiteral("NoLang"));
    Text1->setGeometry(Pixels({210, 630, 4635, 315}));
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(Pixels({210, 300, 3165, 2820}));

    // Buttons are made without auto-default, so moving focus onto a button does not change which
    // one Enter presses; only Command1 is made default below.
    const auto button = [this](const char* name, const char* text, const DesignRect& place) {
        auto* made = new QPushButton(QString::fromLatin1(text), this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(Pixels(place));
        made->setAutoDefault(false);
        return made;
    };
    Command1 = button("Command1", "Add", {3660, 1290, 1185, 345});
    Command2 = button("Command2", "Delete", {3660, 300, 1185, 345});
    Command3 = button("Command3", "Cancel", {3660, 2760, 1185, 345});
    Command4 = button("Command4", "Delete All", {3660, 1650, 1185, 345});
    Command1->setDefault(true);  // Enter adds; Esc cancels (the dialog's reject)

    connect(Command1, &QPushButton::clicked, this, &frmFavorites::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmFavorites::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmFavorites::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmFavorites::Command4_Click);
    // Form_Load runs last because it reads the captions just set on the controls and may replace
    // them.
    Form_Load();
}

// The title is the Favorites menu's title without its "&", behind two
// blanks; the captions come from the current texts, a missing one leaving
// the caption as designed.
void frmFavorites::Form_Load() {
    // Without an owner or its Favorites menu, the designed title text is used instead.
    const QString menuTitle = owner_ && owner_->mnuFav ? owner_->mnuFav->title() : QStringLiteral("F&avorites");
    setWindowTitle(QStringLiteral("  ") + QString(menuTitle).remove(u'&'));
    const auto translate = [](auto* control, int number) {
        QString text = control->text();
        if (colLangText.TryGetText(number, text)) control->setText(text);
    };
    translate(Command4, 600);
    translate(Command3, 601);
    translate(Command2, 602);
    translate(Command1, 603);
    translate(Label1, 604);
}

void frmFavorites::AddFav(const QString& Fname) {
    ShowMode(true);
    Text1->setText(Fname);
}

void frmFavorites::DelFav() {
    ShowMode(false);
    // The list is read again each time delete mode opens, so it shows the folder's current files.
    RefreshFileList();
}

// Adding shows the name entry, deleting the list and its buttons.
void frmFavorites::ShowMode(bool adding) {
    AddMode = adding;
    for (QWidget* entry : std::initializer_list<QWidget*>{Label1, Text1, Command1}) entry->setVisible(adding);
    for (QWidget* list : std::initializer_list<QWidget*>{File1, Command2, Command4}) list->setVisible(!adding);
}

void frmFavorites::RefreshFileList() {
    // Clearing first means an empty FavoritesFolder leaves an empty list rather than the old
    // names.
    File1->clear();
    if (!FavoritesFolder.isEmpty()) File1->addItems(FavoritesFile::FileNames(FavoritesFolder));
}

void frmFavorites::Tell(const QString& message) {
    // trimmed() drops the two leading blanks of the window title for the message box caption.
    MsgBox::Show({this, message, MsgBox::Buttons::OkOnly, MsgBox::Icon::Exclamation, windowTitle().trimmed()});
}

// Add: a name that cannot name a file in the favourites folder is refused
// and the dialog stays open; so it does after No to replacing a favourite
// and after a save that failed, which is reported.
void frmFavorites::Command1_Click() {
    const QString name = Text1->text();
    // An empty name or a missing owner returns without any message, and the dialog stays open.
    if (!AddMode || name.isEmpty() || !owner_) return;
    if (!FavoritesFile::IsUsableName(name)) {
        Tell(name + QStringLiteral(" cannot be the name of a favourite: it may not contain / or \\ or control "
                                   "characters, nor start with a dot."));
        return;
    }
    // The favourite's file is the typed name plus ".fav"; for example, "Chest" is looked up and
    // saved as Chest.fav under FavoritesFolder.
    const QString file = name + QStringLiteral(".fav");
    if (QFile::exists(FavoritesFolder + file)) {
        const MsgBox::Answer answer =
            MsgBox::Show({this, name + QStringLiteral(" already exists.\r\nDo you want to replace it?"),
                          MsgBox::Buttons::YesNo, MsgBox::Icon::Exclamation, QStringLiteral("Save Favorites")});
        // Any answer but Yes keeps the dialog open so that the name can be changed.
        if (answer != MsgBox::Answer::Yes) return;
    }
    // The owning window writes its own record; accept() closes the dialog only after the save
    // succeeded.
    const FavoritesFile::SaveResult saved = owner_->SaveFavorites(file);
    if (!saved.saved) {
        Tell(saved.error);
        return;
    }
    accept();
}

void frmFavorites::Command2_Click() {
    if (AddMode) return;
    const QList<QListWidgetItem*> selected = File1->selectedItems();
    if (selected.isEmpty()) return;
    // Only the first selected item is deleted; list items are file names that keep their
    // extension, so joining one to FavoritesFolder gives its path.
    QFile::remove(FavoritesFolder + selected.first()->text());
    RefreshFileList();
}

void frmFavorites::Command3_Click() { reject(); }

void frmFavorites::Command4_Click() {
    if (AddMode || File1->count() == 0) return;
    // Each listed file is removed and the list is then read again, so any file still present
    // afterwards stays listed.
    for (int i = 0; i < File1->count(); ++i) QFile::remove(FavoritesFolder + File1->item(i)->text());
    RefreshFileList();
}
