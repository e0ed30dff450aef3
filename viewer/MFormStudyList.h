// The main window's study list as the study index sees it: the rows of
// MForm::ListView (a report view with the columns "No", "Study", "Images"
// and "Pos"). It registers itself as the study list while the main window
// exists.
#pragma once

#include "viewer/StudyListView.h"

#include <QStyledItemDelegate>
#include <Qt>

class MForm;
class QTreeWidget;
struct WindowRec;

// Item data of column 0 that holds a row's key ("x" and the study number).
constexpr int kStudyRowKeyRole = Qt::UserRole;

class MFormStudyList final : public StudyListView {
public:
    // Registers this view; the owner's ListView is looked up at each call, so
    // the view may be made before the owner's controls exist.
    explicit MFormStudyList(MForm* owner);
    ~MFormStudyList() override;
    MFormStudyList(const MFormStudyList&) = delete;
    MFormStudyList& operator=(const MFormStudyList&) = delete;

    void BeginFill() override;
    void AddRow(const QString& key, const QString& text, const QString& description, const QString& imagesText,
                const QString& orientation) override;
    void EndFill() override;

    // Selects the row of rec's current study, so the wheel over the list
    // and the next click go on from it; none when the list lacks that row.
    static void SelectCurrentStudyRow(QTreeWidget& list, const WindowRec& rec);

private:
    MForm* owner_;
    bool waitCursorShown_ = false;  // keeps the pointer stack balanced over repeated fills
};

// Draws the study list's cells without the blanks that end a header text
// ("Tra" and eight blanks): they show nothing, but a cell too narrow for
// them would otherwise shorten the visible letters to "Tra...". The rows
// keep their texts as read.
class StudyListCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
