// AboutForm, the about box: the logo, the version and build, the maker's
// lines, a button that opens the program's help page (in the chosen
// language, as the Help menu's web entry does) and a Credits button
// that lays the credits over the upper part of the box. Shown modally over
// the main window by the Help menu's About entry. Its texts are the same in
// every language.
#pragma once

#include <QDialog>

class MForm;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* owner);
    ~AboutForm() override;  // what the box held goes back to the system

    void Command1_Click();  // OK
    void Command2_Click();  // Credits
    void Command3_Click();  // the help page

    QLabel* Image1 = nullptr;  // the logo
    QLineEdit* Text1 = nullptr;  // the maker's line
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label5 = nullptr;  // the notice line
    QLabel* Label1 = nullptr;  // version
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;  // build
    QTextEdit* Text2 = nullptr;  // the credits, hidden until asked for

private:
    void Form_Load();
};

// Shows a new about box modally over owner (the Help menu's About entry).
void ShowAboutBox(MForm& owner);
