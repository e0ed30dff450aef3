#include "viewer/MFormStudyList.h"

#include "shell/MForm.h"
#include "shell/StudyListColumns.h"

#include <QApplication>
#include <QTreeWidget>

MFormStudyList::MFormStudyList(MForm* owner) : owner_(owner) { SetStudyListView(this); }

MFormStudyList::~MFormStudyList() {
    if (waitCursorShown_) QApplication::restoreOverrideCursor();
    if (CurrentStudyListView() == this) SetStudyListView(nullptr);
}

void MFormStudyList::BeginFill() {
    if (QTreeWidget* list = owner_->ListView) {
        list->clear();
        // Hidden while it fills: reading the headers of a large patient takes
        // a while and the half-filled list should not be seen.
        list->hide();
    }
    if (!waitCursorShown_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursorShown_ = true;
    }
}

void MFormStudyList::AddRow(const QString& key, const QString& text, const QString& description,
                            const QString& imagesText, const QString& orientation) {
    QTreeWidget* list = owner_->ListView;
    if (!list) return;
    auto* item = new QTreeWidgetItem(list, QStringList{text, description, imagesText, orientation});
    item->setData(0, kStudyRowKeyRole, key);
    for (int column = 0; column < item->columnCount(); ++column) {
        item->setTextAlignment(column, StudyListColumnAlignment(column));
    }
}

void MFormStudyList::EndFill() {
    if (QTreeWidget* list = owner_->ListView) list->show();
    if (waitCursorShown_) {
        QApplication::restoreOverrideCursor();
        waitCursorShown_ = false;
    }
    owner_->ResizeListView();
}

void StudyListCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    qsizetype end = option->text.size();
    while (end > 0 && option->text[end - 1] == u' ') --end;
    option->text.truncate(end);
}
