// The favourites dialog frmFavorites: names a new favourite of the active
// window (add mode) or deletes favourites (delete mode). Modal, owned by
// the main window; the caller picks the mode with AddFav or DelFav before
// showing it.
#pragma once

#include <QDialog>

class MForm;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmFavorites : public QDialog {
    Q_OBJECT
public:
    explicit frmFavorites(MForm* owner);

    void Form_Load();
    // Name entry, Text1 holding the suggested name.
    void AddFav(const QString& Fname);
    // The list of favourites to delete.
    void DelFav();

    void Command1_Click();  // Add
    void Command2_Click();  // Delete
    void Command3_Click();  // Cancel
    void Command4_Click();  // Delete All

    bool AddMode = false;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QListWidget* File1 = nullptr;  // the ".fav" files of the favourites folder
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

private:
    void ShowMode(bool adding);
    void RefreshFileList();
    // Shows a message owned by the dialog.
    void Tell(const QString& message);

    MForm* owner_;
};
