#include "viewer/OpenFormDialog.h"

#include "platform/FolderTree.h"
#include "platform/MsgBox.h"
#include "platform/SettingsStore.h"
#include "shell/MForm.h"
#include "shell/Menus.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "shell/StartupSettings.h"
#include "texts/TextCollection.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The designed caption of the main window's Load Patient entry, for a dialog
// without a main window.
const QString kLoadPatientEntryCaption = QStringLiteral("Load Patient");

// A dialog caption made from a menu entry's caption: two blanks, then the
// caption without its access-key markers.
QString DialogCaption(QString entryCaption) { return QStringLiteral("  ") + entryCaption.remove(u'&'); }

}  // namespace

OpenForm::OpenForm(MForm* owner) : QDialog(owner), owner_(owner) {
    setModal(true);
    CreateControls();
}

void OpenForm::CreateControls() {
    CatTreeView = new FolderTree(this);
    CatTreeView->setMinimumSize(240, 320);

    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The number field is 12 characters wide in every row; in a fixed-pitch
    // font the names then start in one column.
    // The system's monospace family is not always marked fixed-pitch by
    // fontconfig, so ask for the typewriter face the header texts use.
    QFont fixedPitch(QStringLiteral("Courier New"));
    fixedPitch.setStyleHint(QFont::TypeWriter);
    fixedPitch.setFixedPitch(true);
    List1->setFont(fixedPitch);
    List1->setMinimumSize(320, 320);

    Check2 = new QCheckBox(QStringLiteral("Show all studies"), this);
    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    // OK and Cancel act on a mouse button released over them, not on the
    // keyboard's default-button activation.
    for (QPushButton* button : {Command2, Command3}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->installEventFilter(this);
    }
    List1->viewport()->installEventFilter(this);

    auto* lists = new QHBoxLayout;
    lists->addWidget(CatTreeView, 1);
    lists->addWidget(List1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check2);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    connect(CatTreeView, &FolderTree::FolderChanged, this, &OpenForm::CatTreeView_FolderChanged);
}

void OpenForm::Form_Load() {
    LangChangeText();
    // The check box is set before the folder: presetting the folder scans it
    // and, at start-up, takes the first patient and unloads at once, and
    // unloading saves the check box's state.
    Check2->setChecked(SettingsStore::GetBool(StartupSettings::kOpenAllKey, StartupSettings::kDefaultOpenAll));
    CatTreeView->SetSelectedFolder(SettingsStore::GetText(StartupSettings::kCurrentFolderKey));
}

void OpenForm::LangChangeText() {
    const QAction* loadPatient = owner_ ? Menus::Entry(*owner_, QStringLiteral("mnuFile"), 0) : nullptr;
    setWindowTitle(DialogCaption(loadPatient ? loadPatient->text() : kLoadPatientEntryCaption));
    const std::pair<int, QAbstractButton*> keyed[] = {{500, Check2}, {501, Command3}, {502, Command2}};
    for (const auto& [number, control] : keyed) {
        QString text;
        if (colLangText.TryGetText(number, text)) control->setText(text);
    }
}

void OpenForm::CatTreeView_FolderChanged() {
    List1->clear();
    Procitaj();
    if (AutoOpen) {
        UzmiPac();
        AutoOpen = false;
        MouseBlocked = false;
        Unload();
    }
}

void OpenForm::Procitaj() {
    List1->clear();
    List1->addItems(ScanPatientFolder(CatTreeView->SelectedFolder()));
    if (List1->count() > 0) List1->setCurrentRow(0);
    TellLeftOut();
}

// A folder holding more than the viewer shows says so, once per folder.
void OpenForm::TellLeftOut() {
    const QString message = FolderLeftOutMessage(ScanLeftOut);
    if (message.isEmpty() || !FirstLeftOutNotice(ScanFolder)) return;
    // Loaded hidden at start-up, the dialog cannot carry the message.
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : owner_;
    MsgBox::Show({over, message, MsgBox::Buttons::OkOnly, MsgBox::Icon::Information, QStringLiteral("Vantorel")});
}

int OpenForm::SelectedRow() const {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    return selected.isEmpty() ? -1 : List1->row(selected.first());
}

void OpenForm::UzmiPac() {
    const int row = SelectedRow();
    if (List1->count() == 0 || row < 0) return;
    if (Check2->isChecked()) CurWindow = 0;

    setCursor(Qt::WaitCursor);
    WindowRec* rec = InRange(CurWindow, kImageWindows) ? RecordOf(CurWindow) : nullptr;
    if (!rec || !TakeScannedPatient(*rec, row)) {
        unsetCursor();
        return;
    }
    ImaInit::FillStudyList(row, false);
    ImaInit::LoadStudyImages(0);
    if (owner_) {
        owner_->LoadSlika(CurWindow, true);
        owner_->LoadActiveText();
    }
    MouseBlocked = true;
    unsetCursor();

    if (!owner_) return;
    if (AutoOpen || Check2->isChecked()) owner_->PopuniSve();
    // The active window shows another patient now (filling the others, when
    // it happened, left window 0 active): the lines follow its slice.
    owner_->DispCurrSlice();
}

void OpenForm::Command2_MouseUp() {
    UzmiPac();
    Unload();
}

void OpenForm::Command3_MouseUp() { Unload(); }

void OpenForm::List1_DblClick() {
    UzmiPac();
    Unload();
}

void OpenForm::Form_QueryUnload() {
    StartupSettings::SaveCurrentFolder(CatTreeView->SelectedFolder());
    SettingsStore::SaveBool(StartupSettings::kOpenAllKey, Check2->isChecked());
    // Loaded by the start-up sequencer, closing lets it go on.
    StartupDialogs::HandBack(owner_, StartupDialogs::kCommandLineStage);
}

void OpenForm::Unload() { done(QDialog::Rejected); }

void OpenForm::done(int result) {
    // Every way of closing ends here (Esc and the close button through
    // reject()); the settings and the hand-back happen once.
    if (!unloaded_) {
        unloaded_ = true;
        Form_QueryUnload();
    }
    QDialog::done(result);
}

bool OpenForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && (watched == Command2 || watched == Command3)) {
        auto* button = static_cast<QPushButton*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (button->rect().contains(mouse->position().toPoint())) {
            if (button == Command2) {
                Command2_MouseUp();
            } else {
                Command3_MouseUp();
            }
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && watched == List1->viewport()) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            List1_DblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
