// The main window. It owns the image windows, the study list and the
// workspace panel, and holds the procedures that the viewer's windows,
// dialogs and panels call on it.
#pragma once

#include <QMainWindow>

class MForm : public QMainWindow {
    Q_OBJECT
public:
    explicit MForm(QWidget* parent = nullptr);
    ~MForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The one main window of the run (nullptr before it is created).
extern MForm* TheMForm;
