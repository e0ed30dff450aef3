// What the study index needs of the main window's study list. The main
// window implements it over its list widget and registers it; without a
// registered view the study index still fills the window records.
#pragma once

#include <QString>

class StudyListView {
public:
    virtual ~StudyListView() = default;

    // Removes every row, hides the list (it repaints empty) and shows the
    // hourglass pointer on the main window.
    virtual void BeginFill() = 0;

    // Appends a row: key "x" followed by the study number, the study number
    // as the row's text, and the "Study", "Images" and "Pos" columns.
    virtual void AddRow(const QString& key, const QString& text, const QString& description,
                        const QString& imagesText, const QString& orientation) = 0;

    // Shows the list again, restores the default pointer and fits the
    // list's columns (ResizeListView).
    virtual void EndFill() = 0;
};

// The study list that FillStudyList fills; nullptr (the default) for none.
void SetStudyListView(StudyListView* view);
StudyListView* CurrentStudyListView();
