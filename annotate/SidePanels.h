// Side panels of the main window's workspace: the tools panel here (the
// print panel is annotate/PrintPanel, the notes panel annotate/NotesPanel).
// For now the tools panel has the members the image windows and the
// start-up call on it; its own controls come with the drawing tools.
#pragma once

#include "annotate/NotesPanel.h"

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

signals:
    void ParamChanged();

private:
    QLabel* Label1 = nullptr;
    QLabel* ColorLabel = nullptr;
};
