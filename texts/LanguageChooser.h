// frmLang, the language chooser: a small modal window over the main window
// that lists "English" (the built-in texts) and the language packs of the
// program's "Lang" folder. Selecting an entry, by mouse or by keyboard,
// applies it at once and closes the window.
//
// The window is built afresh on every show. Without a "Lang" folder, or
// without a pack in it, it applies the built-in English texts and closes
// before it is ever shown. However it closes (a choice, Escape, the close
// box, unseen), it hands the start-up on once when the start-up sequencer
// waits for it; closed without a choice it applies nothing.
#pragma once

#include "texts/LanguageChoice.h"

#include <QDialog>
#include <QImage>
#include <QList>

class MForm;
class QLabel;
class QListWidget;

class frmLang : public QDialog {
    Q_OBJECT
public:
    // Builds the window and runs its Form_Load; show it with exec() unless
    // ClosedUnseen().
    explicit frmLang(MForm* owner);

    // Fills List1 from the language folder, or closes the window unseen
    // when there is nothing to choose from.
    void FindLang();
    // The selected entry is applied and the window closes.
    void List1_Click();

    // True when FindLang found nothing to list and closed the window.
    bool ClosedUnseen() const { return closedUnseen_; }

    QLabel* Image1 = nullptr;
    QListWidget* List1 = nullptr;

public slots:
    // Every way of closing a shown window ends here.
    void done(int result) override;

private:
    void CreateControls();
    void Form_Load();
    void Form_QueryUnload();
    void CloseUnseen();

    MForm* owner_ = nullptr;
    QList<LanguageChoice> choices_;  // one per entry of List1, in its order
    bool chosen_ = false;
    bool closedUnseen_ = false;
    bool unloaded_ = false;
};

// The chooser's picture: a globe with a speech bubble, 128 x 128 pixels.
QImage LanguageChooserPicture();

// Shows a new chooser modally over owner (when it has anything to list) and
// returns when it has closed.
void ShowLanguageChooser(MForm& owner);

// Makes the chooser the language dialog of the start-up's stage 1 and of the
// Workspace menu's Language entry.
void InstallLanguageChooser();
