#include "shell/MenuCommands.h"

#include "annotate/NotesPanel.h"
#include "annotate/SharedPrinter.h"
#include "annotate/ToolsPanel.h"
#include "platform/AtomicFile.h"
#include "platform/DocumentLauncher.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/MenuDecisions.h"
#include "shell/MenuServices.h"
#include "shell/ShellState.h"
#include "shell/StartupSettings.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace MenuCommands {

namespace {

// The active window's record when it holds an image.
const WindowRec* ActiveImageRecord() {
    return ActiveWindowHasImage() ? RecordOf(CurWindow) : nullptr;
}

void Tell(MForm& form, const QString& prompt, MsgBox::Icon icon, const QString& title) {
    MsgBox::Show({&form, prompt, MsgBox::Buttons::OkOnly, icon, title});
}

// Whether the BMP may be written at path: never over an image, measurement
// or favourites file; over another existing file only when the user agrees.
bool MayWriteBmp(MForm& form, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (MenuDecisions::IsProtectedFromBmp(path)) {
        Tell(form,
             QStringLiteral("%1 is an image, measurement or favourites file.\r\nThe picture is not saved over it.")
                 .arg(shown),
             MsgBox::Icon::Exclamation, form.windowTitle());
        return false;
    }
    if (!QFileInfo::exists(path)) return true;
    const MsgBox::Answer answer =
        MsgBox::Show({&form, QStringLiteral("%1 already exists.\r\nDo you want to replace it?").arg(shown),
                      MsgBox::Buttons::YesNo, MsgBox::Icon::Exclamation, form.windowTitle()});
    return answer == MsgBox::Answer::Yes;
}

// The help page in the desktop's viewer; false when it could not be opened.
bool OpenHelpPage(const QString& path) { return DocumentLauncher::Open(QUrl::fromLocalFile(path)); }

QString ChosenHelpPage() {
    return MenuDecisions::HelpFilePath(MenuServices::ProgramFolder(), StartupSettings::ReadLangFilePath());
}

void ShowFavoritesDialog(MForm& form, MenuServices::FavoritesMode mode, const QString& suggestedName) {
    MenuServices::Current().ShowFavorites(form, mode, suggestedName, form.pos() + QPoint(50, 70));
    form.MakeFavMenu();
}

}  // namespace

bool ActiveWindowHasImage() {
    const WindowRec* rec = RecordOf(CurWindow);
    return rec && rec->Content == 1 && InRange(CurWindow, kWindowRecCount - 1);
}

void SaveImageAsBmp(MForm& form) {
    const WindowRec* rec = ActiveImageRecord();
    if (!rec) return;
    // The dialog opens beside the image, on its name with "bmp".
    const QString suggested = QDir(rec->Folder).filePath(MenuDecisions::SuggestedBmpName(CurrentImageName(*rec)));
    const QString path = MenuServices::Current().ChooseBmpFile(&form, suggested);
    if (path.isEmpty() || !MayWriteBmp(form, path)) return;
    // The window's picture becomes what it shows: the image with its texts,
    // scale and shapes. A write that fails leaves any older file whole.
    PictureBox& window = *form.Slika[CurWindow];
    window.SetPictureFromImage();
    const AtomicFile::Result written = WriteBmp24(window.Image(), path);
    if (written.written) return;
    Tell(form,
         QStringLiteral("The picture could not be saved in %1 (%2).").arg(QDir::toNativeSeparators(path), written.error),
         MsgBox::Icon::Exclamation, form.windowTitle());
}

// Encoded in memory first, so that a disc that fills up mid-write leaves
// the old file whole instead of a short bitmap reported as saved.
AtomicFile::Result WriteBmp24(const QImage& image, const QString& path) {
    if (image.isNull()) return {false, QStringLiteral("the window shows no picture")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP")) {
        return {false, QStringLiteral("the picture could not be encoded")};
    }
    return AtomicFile::Replace(path, bytes);
}

void PrintSetupEntry(MForm& form) {
    if (PrinterExists) PrintSetup(&form);
}

void ShowHelp(MForm& form) {
    const QString path = ChosenHelpPage();
    if (!FileExists(path)) {
        Tell(form, QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."),
             MsgBox::Icon::Information, form.windowTitle());
        return;
    }
    if (!OpenHelpPage(path)) {
        Tell(form, QStringLiteral("Error loading Help file!"), MsgBox::Icon::None, QCoreApplication::applicationName());
    }
}

void OpenWebPage() { OpenHelpPage(ChosenHelpPage()); }

void AddToFavorites(MForm& form) {
    const WindowRec* rec = ActiveImageRecord();
    if (!rec) return;
    ShowFavoritesDialog(form, MenuServices::FavoritesMode::Add, MenuDecisions::SuggestedFavoriteName(*rec));
}

void DeleteFavorites(MForm& form) { ShowFavoritesDialog(form, MenuServices::FavoritesMode::Delete, QString()); }

void ToggleWorkspaceSide(MForm& form) {
    LeftSideWorkspace = !LeftSideWorkspace;
    StartupSettings::SaveLeftSideWorkspace(LeftSideWorkspace);
    form.ResizeAll();
}

void ChooseDrawingTool(MForm& form, int command) {
    form.CommitOpenText();
    form.DoCommand(command);
    form.ctlTools1->DispTool();
}

}  // namespace MenuCommands
