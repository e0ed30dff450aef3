// A tree of the file system's folders with a selected-folder property.
// FolderChanged is raised whenever the selection changes: when the user
// picks a folder and also when SetSelectedFolder is called from code.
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

private:
    void OnCurrentChanged(const QModelIndex& current);

    QFileSystemModel* model_ = nullptr;
    QString selectedFolder_;
    bool settingFromCode_ = false;
};
