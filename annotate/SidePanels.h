// The notes panel of the main window's workspace (the tools panel is
// annotate/ToolsPanel, the print panel annotate/PrintPanel). For now it has
// the members the start-up calls on it; its own controls come with notes.
#pragma once

#include <QWidget>

// The notes panel ("Notes" tab).
class ctlNotes : public QWidget {
    Q_OBJECT
public:
    explicit ctlNotes(QWidget* parent = nullptr);
    void Init();
    void SaveNotes();
};
