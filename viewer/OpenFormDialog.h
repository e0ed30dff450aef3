// The open-patient dialog. The folder tree's folder-changed event scans the
// folder (also when the folder is set from code, which is how loading the
// dialog starts the first scan); OK or a double click takes the selected
// patient into the active window, or into window 0 and the following
// windows when "Show all studies" is checked.
//
// Unloading (OK, double click, Cancel, the window's close button, Esc, or
// the automatic open at start-up) runs Form_QueryUnload exactly once: it
// saves the folder and the check box and hands back to the start-up
// sequencer when the dialog was loaded for it.
#pragma once

#include <QDialog>

class FolderTree;
class MForm;
class QCheckBox;
class QListWidget;
class QPushButton;

class OpenForm : public QDialog {
    Q_OBJECT
public:
    // owner is the main window: the dialog is its child window and acts on it.
    explicit OpenForm(MForm* owner);

    void Form_Load();
    // The caption (the main window's Load Patient entry, without "&") and
    // the texts of Check2, Command3 and Command2 from the current texts; a
    // missing key leaves a control's text as it was.
    void LangChangeText();
    void CatTreeView_FolderChanged();
    // Scans the tree's selected folder into List1 and selects row 0.
    void Procitaj();
    // Takes the patient of the selected List1 row; nothing without one.
    void UzmiPac();
    void Command2_MouseUp();  // OK
    void Command3_MouseUp();  // Cancel
    void List1_DblClick();
    void Form_QueryUnload();

    // Closes the dialog (ends a modal run); the first call runs Form_QueryUnload.
    void Unload();
    bool IsUnloaded() const { return unloaded_; }

    // The row of List1 that is selected, -1 for none.
    int SelectedRow() const;

    FolderTree* CatTreeView = nullptr;
    QListWidget* List1 = nullptr;  // patients: number field and name, fixed-pitch
    QCheckBox* Check2 = nullptr;   // "Show all studies"
    QPushButton* Command2 = nullptr;  // OK
    QPushButton* Command3 = nullptr;  // Cancel

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void TellLeftOut();

    MForm* owner_;
    bool unloaded_ = false;
};
