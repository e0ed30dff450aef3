/*
 * Checks the study list the main window keeps in StudyListRows: it is the registered current view
 * while the window exists and is unregistered when it goes. A fill runs BeginFill, AddRow per
 * study, then EndFill; BeginFill hides and empties the ListView under a wait cursor, EndFill shows
 * it and restores the cursor.
 */
#include "tests/support/PatientFolderFixture.h"

#include <QCursor>
#include <QTreeWidget>

namespace {

using MFormStudyListRows = PatientFolderFixture;

TEST_F(MFormStudyListRows, RegisteredWhileTheMainWindowExists) {
    EXPECT_EQ(CurrentStudyListView(), &form_->StudyListRows);
    form_.reset();
    EXPECT_EQ(CurrentStudyListView(), nullptr);
}

TEST_F(MFormStudyListRows, FillHidesTheListBehindTheHourglassAndReplacesItsRows) {
    StudyListView& view = form_->StudyListRows;
    QTreeWidget* list = form_->ListView;
    view.BeginFill();
    view.AddRow("x9", "9", "old", "1", "Sag");
    view.EndFill();

    view.BeginFill();
    EXPECT_TRUE(list->isHidden());
    EXPECT_EQ(list->topLevelItemCount(), 0);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    view.AddRow("x0", "0", "se2d     90", "12", "Tra");
    view.AddRow("x4", "4", "SCOUT 3 plane", "3", "");
    view.EndFill();

    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const QTreeWidgetItem* second = list->topLevelItem(1);
    // Each row keeps its key under kStudyRowKeyRole and shows the other four values as columns 0
    // to 3.
    EXPECT_EQ(second->data(0, kStudyRowKeyRole).toString(), "x4");
    EXPECT_EQ(second->text(0), "4");
    EXPECT_EQ(second->text(1), "SCOUT 3 plane");
    EXPECT_EQ(second->text(2), "3");
    EXPECT_EQ(second->text(3), "");
}

}  // namespace
