// The three side panels of the main window's workspace (tools, print and
// notes). For now each has the members the image windows and the start-up
// call on it; their own controls come with the drawing tools, printing and
// notes.
#pragma once

#include <QLabel>
#include <QWidget>

// The drawing-tools panel ("Set" tab).
class ctlTools : public QWidget {
    Q_OBJECT
public:
    explicit ctlTools(QWidget* parent = nullptr);
    void Init();
    void ResizeAll();
    // The active image's file name (without extension) and its
    // brightness/contrast readout; both change also while hidden.
    void lblFileNameCaption(const QString& str);
    void ColorLabelCaption(const QString& txt);
    QString FileNameCaption() const { return Label1->text(); }
    QString ColorCaption() const { return ColorLabel->text(); }
    // Shows the current drawing tool's picture (comes with the tools panel).
    void DispTool() {}

signals:
    void ParamChanged();

private:
    QLabel* Label1 = nullptr;
    QLabel* ColorLabel = nullptr;
};

// The print-layout panel ("Print" tab).
class ctlPrint : public QWidget {
    Q_OBJECT
public:
    explicit ctlPrint(QWidget* parent = nullptr);
    void Init();
};

// The File menu's Print Setup on the shared printer (comes with the print
// panel's printer).
void PrintSetup(QWidget* owner);

// The notes panel ("Notes" tab).
class ctlNotes : public QWidget {
    Q_OBJECT
public:
    explicit ctlNotes(QWidget* parent = nullptr);
    void Init();
    void SaveNotes();
};
