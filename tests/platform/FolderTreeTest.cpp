/*
 * Checks that FolderTree emits FolderChanged each time its folder is set from code, even when the
 * folder is the same or does not exist, and when the current index is moved through its
 * file-system model.
 */
#include "platform/FolderTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

TEST(FolderTree, SettingTheFolderFromCodeRaisesFolderChanged) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("patients/a");
    FolderTree tree;
    // The spy counts every emission of FolderChanged from this point on.
    QSignalSpy changed(&tree, &FolderTree::FolderChanged);
    const QString folder = root.path() + "/patients/a";
    tree.SetSelectedFolder(folder);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tree.SelectedFolder(), folder);
    // Setting it again still tells the listener: every setting starts a scan.
    tree.SetSelectedFolder(folder);
    EXPECT_EQ(changed.count(), 2);
}

TEST(FolderTree, AFolderThatDoesNotExistIsStillReported) {
    FolderTree tree;
    QSignalSpy changed(&tree, &FolderTree::FolderChanged);
    tree.SetSelectedFolder("/no/such/folder");
    EXPECT_EQ(changed.count(), 1);
    // The missing path is stored exactly as given.
    EXPECT_EQ(tree.SelectedFolder(), "/no/such/folder");
}

TEST(FolderTree, PickingAnotherFolderInTheTreeChangesTheSelection) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("one");
    QDir(root.path()).mkpath("two");
    FolderTree tree;
    tree.SetSelectedFolder(root.path() + "/one");
    // The spy is made after the first setting, so only the pick in the tree is counted.
    QSignalSpy changed(&tree, &FolderTree::FolderChanged);
    // The cast relies on the tree's model being a QFileSystemModel, whose index lookup by path is
    // used below.
    auto* model = static_cast<QFileSystemModel*>(tree.model());
    tree.setCurrentIndex(model->index(root.path() + "/two"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(tree.SelectedFolder(), root.path() + "/two");
}

}  // namespace
