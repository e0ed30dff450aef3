// A tree of the file system's folders with a selected-folder property.
// FolderChanged is raised whenever the selection changes: when the user
// picks a folder and also when SetSelectedFolder is called from code.
//
// A folder selected from code is kept in sight while the tree reads the
// folders around it (which it does after showing, moving rows as they
// arrive), until the user scrolls, clicks or types in the tree.
#pragma once

#include <QString>
#include <QTreeView>

class QFileSystemModel;

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    QString SelectedFolder() const { return selectedFolder_; }
    // Selects path in the tree (expanding its parents) and raises
    // FolderChanged, also when path does not exist (then nothing is
    // highlighted and the folder simply has no files).
    void SetSelectedFolder(const QString& path);

signals:
    void FolderChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnCurrentChanged(const QModelIndex& current);
    // Scrolls the selected folder into the middle of the view, once the
    // current batch of changes to the tree is done.
    void KeepSelectionInSight();

    QFileSystemModel* model_ = nullptr;
    QString selectedFolder_;
    bool settingFromCode_ = false;
    bool followSelection_ = false;  // a folder set from code is kept in sight
    bool scrollPending_ = false;
};
