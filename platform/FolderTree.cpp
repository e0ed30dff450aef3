#include "platform/FolderTree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
}

void FolderTree::SetSelectedFolder(const QString& path) {
    selectedFolder_ = path;
    const QModelIndex index = path.isEmpty() ? QModelIndex() : model_->index(QDir::cleanPath(path));
    settingFromCode_ = true;
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index);
    } else {
        clearSelection();
    }
    settingFromCode_ = false;
    emit FolderChanged();
}

void FolderTree::OnCurrentChanged(const QModelIndex& current) {
    if (settingFromCode_ || !current.isValid()) return;
    const QString path = model_->filePath(current);
    if (path == selectedFolder_) return;
    selectedFolder_ = path;
    emit FolderChanged();
}
