/*
 * Shows only folders and drives from a QFileSystemModel in a single name column. It tracks the
 * chosen path in selectedFolder_ and raises FolderChanged for both user and code selections.
 * followSelection_ holds a code-set folder centred through the deferred scrolls of
 * KeepSelectionInSight, until any click, key or scroll-bar action clears it.
 */
#include "platform/FolderTree.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
    model_ = new QFileSystemModel(this);
    // Files and the "." and ".." entries are left out, so the tree holds folders and drives only.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    // Every column after the first (the name) is hidden.
    for (int column = 1; column < model_->columnCount(); ++column) hideColumn(column);
    header()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { OnCurrentChanged(current); });
    // Folders arrive and are sorted after the selection was set, moving it.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] { KeepSelectionInSight(); });
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this] { KeepSelectionInSight(); });
    connect(model_, &QAbstractItemModel::layoutChanged, this, [this] { KeepSelectionInSight(); });
    // Any use of the scroll bar counts as the user taking over, so the tree stops re-centring.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { followSelection_ = false; });
}

void FolderTree::KeepSelectionInSight() {
    // scrollPending_ merges a burst of loaded, inserted and layout signals into one scroll.
    if (!followSelection_ || scrollPending_) return;
    scrollPending_ = true;
    // A zero timer runs after the current batch of model changes, when the row has reached its
    // final place.
    QTimer::singleShot(0, this, [this] {
        scrollPending_ = false;
        if (followSelection_ && currentIndex().isValid()) scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

void FolderTree::showEvent(QShowEvent* event) {
    QTreeView::showEvent(event);
    KeepSelectionInSight();
}

void FolderTree::mousePressEvent(QMouseEvent* event) {
    followSelection_ = false;
    QTreeView::mousePressEvent(event);
}

void FolderTree::keyPressEvent(QKeyEvent* event) {
    followSelection_ = false;
    QTreeView::keyPressEvent(event);
}

void FolderTree::SetSelectedFolder(const QString& path) {
    selectedFolder_ = path;
    const QModelIndex index = path.isEmpty() ? QModelIndex() : model_->index(QDir::cleanPath(path));
    // This guard makes OnCurrentChanged ignore the change that setCurrentIndex raises, so
    // FolderChanged is emitted exactly once, below.
    settingFromCode_ = true;
    // Following starts only when the path is found in the model; an empty or unknown path only
    // clears the highlight.
    followSelection_ = index.isValid();
    if (index.isValid()) {
        setCurrentIndex(index);
        scrollTo(index, QAbstractItemView::PositionAtCenter);
        KeepSelectionInSight();
    } else {
        clearSelection();
    }
    settingFromCode_ = false;
    emit FolderChanged();
}

void FolderTree::OnCurrentChanged(const QModelIndex& current) {
    if (settingFromCode_ || !current.isValid()) return;
    const QString path = model_->filePath(current);
    // Reselecting the folder that is already selected emits nothing.
    if (path == selectedFolder_) return;
    followSelection_ = false;
    selectedFolder_ = path;
    emit FolderChanged();
}
