/*
 * Fills the main window's study list for the study index, one fill at a time. BeginFill clears and
 * hides the list and pushes a wait cursor. AddRow then appends one row per study, storing its key
 * in column 0's item data. EndFill shows the list again, selects the active window's current study
 * and pops the cursor. The view registers itself when made and unregisters when destroyed. The
 * cell delegate drops trailing blanks from a cell's text only when it is drawn.
 */
#include "viewer/MFormStudyList.h"

#include "shell/MForm.h"
#include "shell/StudyListColumns.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QTreeWidget>

#include <algorithm>

MFormStudyList::MFormStudyList(MForm* owner) : owner_(owner) { SetStudyListView(this); }

// A BeginFill left without its EndFill would otherwise leave the wait cursor pushed. The
// registration is cleared only while it is still this view, so a view registered later is not
// dropped.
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

namespace {

// The study number in a study key (patient key, "-", number, "-"), as the
// list's row keys carry it; empty for a key of another form.
QString StudyNumberOfKey(const QString& studyKey) {
    if (!studyKey.endsWith(u'-')) return {};
    // Searching back from the character before the final dash finds the dash that opens the
    // number. Example: "P1-12-" has its dash at 2, so mid(3, 6 - 2 - 2) gives "12".
    const qsizetype dash = studyKey.lastIndexOf(u'-', -2);
    return dash < 0 ? QString() : studyKey.mid(dash + 1, studyKey.size() - dash - 2);
}

}  // namespace

void MFormStudyList::SelectCurrentStudyRow(QTreeWidget& list, const WindowRec& rec) {
    list.clearSelection();
    // The study index must lie below both the record's study count and its slot count, so a stale
    // index never reads a key.
    if (!InRange(rec.CurStudy, std::min<int>(rec.StudyCount, WindowRecLimits::kStudySlots))) return;
    const QString number = StudyNumberOfKey(rec.StudyKeys[rec.CurStudy]);
    if (number.isEmpty()) return;
    // The rows carry "x" and the study number, as stored by AddRow; the first row with that key is
    // the one selected.
    const QString rowKey = QStringLiteral("x") + number;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        if (item->data(0, kStudyRowKeyRole).toString() != rowKey) continue;
        list.setCurrentItem(item);
        item->setSelected(true);
        list.scrollToItem(item);
        return;
    }
}

void MFormStudyList::EndFill() {
    if (QTreeWidget* list = owner_->ListView) {
        list->show();
        // The rows are the active window's patient's studies.
        if (const WindowRec* rec = RecordOf(CurWindow)) SelectCurrentStudyRow(*list, *rec);
    }
    if (waitCursorShown_) {
        QApplication::restoreOverrideCursor();
        waitCursorShown_ = false;
    }
    owner_->ResizeListView();
}

void StudyListCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Only spaces are stripped. A cell of blanks alone draws as empty text.
    qsizetype end = option->text.size();
    while (end > 0 && option->text[end - 1] == u' ') --end;
    option->text.truncate(end);
}
