// HelpForm, the key-reference window: a fixed English list of the mouse and
// keyboard commands and an OK button. No command of the program opens it;
// it behaves as below when shown. Releasing any mouse button over the text
// closes it, as OK does.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* owner);
    ~HelpForm() override;  // what the window held goes back to the system

    void Command1_Click();
    void Text1_MouseUp();

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
};
