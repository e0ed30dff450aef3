// frmIntro, the quick guide: a modal window of three pages that shows a new
// user how the viewer is operated. Page 0 holds the brightness and contrast
// demonstration, page 1 the image and study stepping demonstration, page 2
// the picture page: the File menu and the main toolbar for loading the next
// patient, the tool strip with a legend, and a hint on the right mouse
// button. A box switches the guide off for later start-ups (setting
// QuickGuide, saved the moment it changes).
//
// The window is built afresh on every show. However it closes (Close, the
// close box, Escape), it stops both demonstrations and, when the start-up
// sequencer waits for it, hands the start-up on once.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>

class MForm;
class ctlQHelp1;
class ctlQHelp2;
class FrameShape;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class frmIntro : public QDialog {
    Q_OBJECT
public:
    // Builds and lays out the window (its Form_Load); show it with exec().
    explicit frmIntro(MForm* owner);
    // The frames and pictures go back to the system.
    ~frmIntro() override;

    void Command1_Click();  // Prev
    void Command2_Click();  // Next
    void Command3_Click();  // Close
    void Check3_Click();
    void Timer1_Timer();

    int16_t PageNo = 0;

    ctlQHelp1* ctlQHelp11 = nullptr;  // page 0
    ctlQHelp2* ctlQHelp21 = nullptr;  // page 1
    QWidget* Picture1 = nullptr;      // page 2
    QLabel* Image1 = nullptr;         // the File menu
    QLabel* Image2 = nullptr;         // the main toolbar
    QLabel* Image3 = nullptr;         // the tool strip
    FrameShape* Shape1 = nullptr;
    FrameShape* Shape2 = nullptr;
    FrameShape* Shape3 = nullptr;
    QLabel* Label1 = nullptr;
    std::array<QLabel*, 16> Label2{};  // the legend
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QCheckBox* Check3 = nullptr;
    QFrame* Line1 = nullptr;
    QTimer* Timer1 = nullptr;  // starts page 0's animation once, 300 ms after loading

public slots:
    // Every way of closing ends here.
    void done(int result) override;

private:
    void CreateControls();
    void Form_Load();
    void LayOut();
    void ApplyTexts();
    void FillLegend();
    void Form_QueryUnload();
    void TurnPage(bool next);

    MForm* owner_ = nullptr;
    bool unloaded_ = false;
};

// Shows a new quick guide modally over owner and returns when it has
// closed: the Help menu's Quick Guide entry and the start-up's stage 3.
void ShowQuickGuide(MForm& owner);
