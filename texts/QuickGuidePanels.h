// The quick guide's two demonstration panels. Each shows two MR pictures
// side by side, a "Stop" box and a caption under each and an instruction
// line; its timers swap prepared frames (texts/DemoFrames) into the
// pictures.
//   ctlQHelp1: brightness (left) and contrast (right), with a sliding
//              mouse pointer over each picture.
//   ctlQHelp2: a loop through twenty slices (left) and a cycle through three
//              studies (right), with the toolbar buttons and arrow keys that
//              step them.
// The holder (frmIntro) lays a panel out with ResizeIt, sets its texts with
// LangChangeText and runs it with StartIt and StopIt.
#pragma once

#include "texts/ControlsText.h"
#include "texts/DemoTicks.h"

#include <QFrame>
#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct DemoFrameSet;
class QCheckBox;
class QLabel;
class QTimer;

// A picture box with a sunken border showing one frame at its inner top
// left corner.
class DemoPicture : public QFrame {
    Q_OBJECT
public:
    explicit DemoPicture(QWidget* parent = nullptr);
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// What both panels have: two pictures, a "Stop" box and a caption under
// each, the instruction line, and the freezing of either half.
class DemoPanel : public QWidget {
    Q_OBJECT
public:
    void Check1_Click();
    void Check2_Click();

    bool StopLeft = false;
    bool StopRight = false;

    DemoPicture* Picture1 = nullptr;
    DemoPicture* Picture2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<QLabel*, 2> Label1{};  // the captions under the pictures
    QLabel* Label2 = nullptr;         // the instruction

protected:
    DemoPanel(QWidget* parent, const QString& caption0, const QString& caption1, const QString& instruction);

    // A control with a text key, described as the text-key generator wants.
    struct TextControl {
        const char* TypeName;
        const char* Name;
        std::optional<int> Index;
        QWidget* Control;
    };
    // The panel's keyed controls in the order of their keys, from firstKey.
    void ApplyKeyedTexts(int firstKey, const std::vector<TextControl>& controls);
    // The same controls through the text-key generator, numbered from x.
    TextWalkResult DescribeKeyedTexts(int16_t x, const std::vector<TextControl>& controls);

    // Steps 1 to 4 of laying out: pictures, boxes and captions.
    template <typename Layout>
    void PlacePicturesChecksCaptions(const Layout& layout);

    // The frames this panel shows, held while it lives.
    const DemoFrameSet& Frames() const { return *frames_; }

private:
    std::shared_ptr<const DemoFrameSet> frames_;
};

class ctlQHelp1 : public DemoPanel {
    Q_OBJECT
public:
    explicit ctlQHelp1(QWidget* parent = nullptr);

    // Developer aid, called by nothing (texts/ControlsText).
    TextWalkResult GetObjectText1(int16_t x);
    void LangChangeText();
    void ResizeIt();
    void StartIt();
    void StopIt();
    void Timer1_Timer();

    DemoTicks::BrightnessContrastState Anim;  // AnimPos, AnimStep

    QLabel* Image1 = nullptr;  // the pointer over Picture1 (brightness)
    QLabel* Image2 = nullptr;  // the pointer over Picture2 (contrast)
    QTimer* Timer1 = nullptr;

private:
    std::vector<TextControl> KeyedControls() const;
};

class ctlQHelp2 : public DemoPanel {
    Q_OBJECT
public:
    explicit ctlQHelp2(QWidget* parent = nullptr);

    // Developer aid, called by nothing (texts/ControlsText).
    TextWalkResult GetObjectText1(int16_t x);
    void LangChangeText();
    void ResizeIt();
    void StartIt();
    void StopIt();
    void Timer1_Timer();
    void Timer2_Timer();

    DemoTicks::SliceLoopState Slices;  // SlicePos, SliceStep
    int16_t StudyNo = 0;

    QLabel* Image1 = nullptr;         // toolbar excerpt, image buttons marked
    QLabel* Image2 = nullptr;         // toolbar excerpt, study buttons marked
    std::array<QLabel*, 2> Image5{};  // arrow keys: Left/Right, Up/Down marked
    QTimer* Timer1 = nullptr;         // slice loop (Picture1)
    QTimer* Timer2 = nullptr;         // study cycle (Picture2)

private:
    std::vector<TextControl> KeyedControls() const;
};
