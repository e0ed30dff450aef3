// Two of the side panels of the main window's workspace (print and notes;
// the tools panel is annotate/ToolsPanel). For now each has the members the
// start-up calls on it; their own controls come with printing and notes.
#pragma once

#include <QWidget>

// The print-layout panel ("Print" tab).
class ctlPrint : public QWidget {
    Q_OBJECT
public:
    explicit ctlPrint(QWidget* parent = nullptr);
    void Init();
};

// The notes panel ("Notes" tab).
class ctlNotes : public QWidget {
    Q_OBJECT
public:
    explicit ctlNotes(QWidget* parent = nullptr);
    void Init();
    void SaveNotes();
};
