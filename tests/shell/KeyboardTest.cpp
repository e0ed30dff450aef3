// The main window's keyboard, driven by real key events on its platform
// window: typed codes, digit, arrow and page keys, Tab, and F1 to F5.
#include "annotate/AnnotateState.h"
#include "annotate/NotesPanel.h"
#include "annotate/Shapes.h"
#include "platform/FrameShape.h"
#include "shell/MouseWheel.h"
#include "shell/Readout.h"
#include "tests/shell/ShownWindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <string>

namespace {

using shelltest::kRampPatient;
using shelltest::kUniformPatient;

// Adds to ShownWindow helpers that aim the wheel at an image window and send raw key events with
// chosen timestamps, for cases that QTest's own strokes cannot build.
class Keyboard : public shelltest::ShownWindow {
protected:
    void TearDown() override {
        // A typed code can open the readout window; it is deleted here so it does not outlast this
        // test before the base fixture tears down.
        if (frmReadout* readout = frmReadout::Instance()) delete readout;
        ShownWindow::TearDown();
    }

    // The pointer moves onto an image window, which connects the wheel.
    void PointAt(int window) {
        viewertest::MovePointer(form().Slika[window]);
        // Checks that the wheel really connected, since the checks that follow rely on the wheel
        // taking the keys.
        ASSERT_EQ(form().MouseWheel1->hWndConnected(), form().Slika[window]);
    }

    // A key event as the platform delivers it to the main window, with the
    // platform's timestamp and no repeat flag.
    void SendKey(QEvent::Type type, Qt::Key key, quint64 timestamp) {
        QKeyEvent event(type, key, Qt::NoModifier);
        event.setTimestamp(timestamp);
        // sendEvent delivers at once to the main window's platform window without QTest, so the
        // timestamp set here is the one the key handler sees.
        QCoreApplication::sendEvent(Window(), &event);
    }

    // A key held down where the platform does not flag the repeats: its
    // press, then release and press pairs 40 ms apart whose two halves
    // share a timestamp, then its release.
    void HoldUnflagged(Qt::Key key, int repeats) {
        // Worked trace with repeats 5 from time T: the press comes at T, release-press pairs at
        // T+40 up to T+200, and the final release at T+240. Each pair shares one timestamp, which
        // HeldKeys treats as a repeat.
        quint64 time = NextTimestamp();
        SendKey(QEvent::KeyPress, key, time);
        for (int i = 0; i < repeats; ++i) {
            time += 40;
            SendKey(QEvent::KeyRelease, key, time);
            SendKey(QEvent::KeyPress, key, time);
        }
        SendKey(QEvent::KeyRelease, key, time + 40);
        // A release acts only after a wait, so this lets the final release act before the caller
        // checks the state.
        LetReleasedKeyAct();
    }

    // Timestamps far from those of the strokes QTest sends.
    quint64 NextTimestamp() { return timestamp_ += 100000; }

    // A window-wide F1 shortcut, as a menu entry for the layout has.
    void AddLayoutShortcut() {
        // Parented to the form, so it lives as long as the form. The F1 shortcut gives the key a
        // second route, and the tests check that this route neither acts twice nor acts while text
        // is being typed.
        auto* entry = new QAction(&form());
        entry->setShortcut(Qt::Key_F1);
        form().addAction(entry);
        QObject::connect(entry, &QAction::triggered, &form(), [this] {
            form().ToggleLayout();
            form().DoText();
        });
    }

    // Starts at 1000000, so the first NextTimestamp returns 1100000.
    quint64 timestamp_ = 1000000;
};

TEST_F(Keyboard, TypedCodesActOnceInsideLongerTextAndInCapitals) {
    // The expert-mode code typed inside longer text turns ExpertMode on and leaves only the
    // character after it in TypedKeys; the same code in capitals turns it off again.
    Type(Window(), QStringLiteral("xkestrafoly"));
    EXPECT_TRUE(ExpertMode);
    EXPECT_EQ(TypedKeys, QStringLiteral("y"));

    Type(Window(), QStringLiteral("KESTRAFOL"));
    EXPECT_FALSE(ExpertMode);

    // Twelve leading letters are more than the buffer keeps, so only the readout code itself
    // decides; its match empties TypedKeys.
    Type(Window(), QStringLiteral("abcdefghijklhazem"));
    EXPECT_TRUE(ReadoutOpen);
    EXPECT_NE(frmReadout::Instance(), nullptr);
    EXPECT_TRUE(TypedKeys.isEmpty());
}

TEST_F(Keyboard, TheCreditsCodeOpensTheCreditsWindowModallyOverTheMainWindow) {
    // All but the last character: the final one opens a modal window, whose event loop would
    // otherwise block Type.
    Type(Window(), QStringLiteral("womplaxte"));
    QString shown;
    QWidget* owner = nullptr;
    // The zero-delay timer runs inside the modal window's event loop. It records the window's
    // class and parent, then closes it so that the Type below can return.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            owner = modal->parentWidget();
            modal->close();
        }
    });
    Type(Window(), QStringLiteral("r"));
    EXPECT_EQ(shown, QStringLiteral("frmGame7"));
    EXPECT_EQ(owner, &form());
    EXPECT_TRUE(TypedKeys.isEmpty());
}

TEST_F(Keyboard, KeysTypedIntoADialogsFieldsDoNothingInTheMainWindow) {
    Open(0, kRampPatient);
    QDialog dialog(&form());
    auto* field = new QLineEdit(&dialog);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    // Sent to the dialog's window while the line edit has the focus. Every character must land in
    // the field, and none of the codes, F1, the digit or Right may reach the main window, so four
    // windows and image 0 remain.
    Type(dialog.windowHandle(), QStringLiteral("kestrafol hazem 3"));
    QTest::keyClick(dialog.windowHandle(), Qt::Key_F1);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(field->text(), QStringLiteral("kestrafol hazem 3"));
    EXPECT_FALSE(ExpertMode);
    EXPECT_FALSE(ReadoutOpen);
    EXPECT_TRUE(TypedKeys.isEmpty());
    EXPECT_EQ(WindowCount, 4);
    EXPECT_EQ(WinRecs[0].CurImage, 0);
}

TEST_F(Keyboard, NoKeyActsWhileATextAnnotationIsBeingTyped) {
    Open(0, kRampPatient);
    Open(1, kRampPatient);
    AddLayoutShortcut();
    // A right click with tool 2 opens the text box txtPP[1] on window 1 and gives it the focus.
    MType = 2;  // text
    QTest::mousePress(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(TextEditWindow, 1);
    ASSERT_EQ(QApplication::focusWidget(), form().txtPP[1]);

    // With the pointer on window 1 the wheel is connected and would otherwise take these keys. The
    // box must still get them all, and the added F1 shortcut must not fire.
    PointAt(1);
    Type(Window(), QStringLiteral("kestrafol 3"));
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_Right, Qt::Key_PageUp}) Stroke(key);
    EXPECT_EQ(form().txtPP[1]->text(), QStringLiteral("kestrafol 3"));
    EXPECT_FALSE(ExpertMode);
    EXPECT_EQ(WindowCount, 4);
    // ImagesFixed is still true, so F2 was not acted on.
    EXPECT_TRUE(ImagesFixed);
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(WinRecs[1].CurImage, 0);
    EXPECT_EQ(WinRecs[1].CurPatient, kRampPatient);
}

TEST_F(Keyboard, ArrowKeysStepOncePerReleaseAndNeverOnAutoRepeat) {
    Open(0, kRampPatient);
    Activate(0);
    // A press alone does not step; the step comes with the release.
    Press(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].CurImage, 0);
    Release(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].CurImage, 1);

    // Five repeats of a held key still move only one image: from 1 to 2, then Left back to 1.
    Hold(Qt::Key_Right, 5);
    EXPECT_EQ(WinRecs[0].CurImage, 2);
    Hold(Qt::Key_Left, 5);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
    Stroke(Qt::Key_Down);
    EXPECT_EQ(WinRecs[0].CurStudy, 1);
}

// Six presses reach the program for each held key; acting on each would
// leave every case where it started (6 steps through 3 images, 6 switches).
struct HeldKeyCase {
    const char* name;
    Qt::Key key;
    bool pointerOnWindow;  // the wheel takes the keys
    // Captureless lambdas convert to this plain function pointer, which keeps each case a simple
    // aggregate.
    void (*expect)();
};

// Lets gtest print a failing case by its name.
void PrintTo(const HeldKeyCase& held, std::ostream* out) { *out << held.name; }

class HeldKey : public Keyboard, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKey, ActsOnceAlsoWhenItsRepeatsComeUnflagged) {
    // Four open windows give Tab and F1 somewhere to go. Acting once gives the expected values:
    // Right reaches image 1, F2 clears ImagesFixed, F1 leaves one window, and Tab moves from
    // window 0 to window 1.
    for (int i = 0; i < 4; ++i) Open(i, kRampPatient);
    Activate(0);
    if (GetParam().pointerOnWindow) PointAt(0);
    HoldUnflagged(GetParam().key, 5);
    GetParam().expect();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKey,
    ::testing::Values(HeldKeyCase{"Right", Qt::Key_Right, false, [] { EXPECT_EQ(WinRecs[0].CurImage, 1); }},
                      HeldKeyCase{"F2", Qt::Key_F2, false, [] { EXPECT_FALSE(ImagesFixed); }},
                      HeldKeyCase{"F1_wheel", Qt::Key_F1, true, [] { EXPECT_EQ(WindowCount, 1); }},
                      HeldKeyCase{"Tab_wheel", Qt::Key_Tab, true, [] { EXPECT_EQ(CurWindow, 1); }}),
    [](const ::testing::TestParamInfo<HeldKeyCase>& info) { return std::string(info.param.name); });

TEST_F(Keyboard, StrokesOfOneKeyInQuickSuccessionEachAct) {
    Open(0, kRampPatient);
    Activate(0);
    const quint64 time = NextTimestamp();
    // Presses come at T and T+20 and releases at T+10 and T+30. No press shares its timestamp with
    // the release before it, so neither is taken for a repeat, and the image moves from 0 to 2.
    for (const quint64 stroke : {time, time + 20}) {
        SendKey(QEvent::KeyPress, Qt::Key_Right, stroke);
        SendKey(QEvent::KeyRelease, Qt::Key_Right, stroke + 10);
    }
    LetReleasedKeyAct();
    EXPECT_EQ(WinRecs[0].CurImage, 2);

    // A release waiting to act goes first when another key follows at once.
    SendKey(QEvent::KeyPress, Qt::Key_Left, time + 100);
    SendKey(QEvent::KeyRelease, Qt::Key_Left, time + 110);
    // The pending Left release acts before the digit, so the image goes back to 1, and the digit
    // then selects window 2.
    Stroke(Qt::Key_3);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
    EXPECT_EQ(CurWindow, 2);
}

// With the pointer on an image window the wheel takes Tab; while the notes
// or a text box are being typed in, the Tab belongs to them.
TEST_F(Keyboard, ATabTypedWhileThePointerRestsOnAnImageWindowReachesTheTextBeingTyped) {
    Open(0, kRampPatient);
    Open(1, kRampPatient);
    Activate(0);
    QPlainTextEdit* notes = form().ctlNotes1->Text1;
    // A click gives the notes the focus; the pointer then moves to window 1, which connects the
    // wheel.
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(notes->hasFocus());
    PointAt(1);
    Type(Window(), QStringLiteral("a"));
    Stroke(Qt::Key_Tab);
    Type(Window(), QStringLiteral("b"));
    // The Tab became a tab character between the typed letters, and CurWindow stayed 0, so the
    // wheel did not step windows.
    EXPECT_TRUE(notes->toPlainText().endsWith(QStringLiteral("a\tb")));
    EXPECT_EQ(CurWindow, 0);

    // In a text box the Tab leaves the box, which stores its text.
    MType = 2;
    QTest::mousePress(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(TextEditWindow, 1);
    PointAt(1);
    Type(Window(), QStringLiteral("ab"));
    Stroke(Qt::Key_Tab);
    // The Tab closed the box: TextEditWindow is back to -1, and the typed text is stored as the
    // one shape of window 1.
    EXPECT_EQ(TextEditWindow, -1);
    EXPECT_FALSE(form().txtPP[1]->isVisible());
    ASSERT_EQ(WindowLines[1].size(), 1u);
    EXPECT_EQ(WindowLines[1][0].txt, QStringLiteral("ab"));
}

TEST_F(Keyboard, PageUpGoesToTheNextPatientAndPageDownToThePrevious) {
    Open(0, kRampPatient);
    Activate(0);
    // Page Up from the ramp patient reaches the uniform patient, shown in window 0; Page Down
    // returns to the ramp patient.
    Stroke(Qt::Key_PageUp);
    EXPECT_EQ(WinRecs[0].CurPatient, kUniformPatient);
    EXPECT_TRUE(ShowsUniformPatient(0));
    Stroke(Qt::Key_PageDown);
    EXPECT_EQ(WinRecs[0].CurPatient, kRampPatient);
}

TEST_F(Keyboard, ArrowKeysOnAnEmptyWindowDoNothing) {
    Open(1, kRampPatient);
    Activate(0);
    // Window 0 was never opened, so its Content stays 0, and the step does not spill over to
    // window 1, which stays on image 0.
    Stroke(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_EQ(WinRecs[1].CurImage, 0);
}

TEST_F(Keyboard, DigitKeysOfTheMainKeyboardSelectAWindowWhileFourAreShown) {
    Open(0, kRampPatient);
    Activate(0);
    // Key_3 selects zero-based window 2 and gives its image the focus.
    Stroke(Qt::Key_3);
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[2]);

    // A keypad digit is ignored, so window 2 stays current.
    QTest::keyClick(Window(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(CurWindow, 2);

    Activate(0);
    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 1);
    // With one window shown, digits select nothing and window 0 stays current.
    Stroke(Qt::Key_3);
    EXPECT_EQ(CurWindow, 0);
}

TEST_F(Keyboard, AfterTheWheelPagedAnotherWindowItsDigitKeyMakesItActive) {
    for (int i = 0; i < 4; ++i) Open(i, kRampPatient);
    Activate(0);
    PointAt(2);
    // The wheel pages window 2 without making it active: window 0 keeps both CurWindow and the
    // focus.
    viewertest::TurnWheel(form().Slika[2], -120);  // towards the user: next image
    ASSERT_EQ(WinRecs[2].CurImage, 1);
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[0]);

    Stroke(Qt::Key_3);
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[2]);
}

TEST_F(Keyboard, TabAndShiftTabWrapThroughTheWindowsWhileTheWheelIsConnected) {
    for (int i = 0; i < 4; ++i) Open(i, kRampPatient);
    Activate(3);
    PointAt(3);
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int16_t window;
    };
    // Starting from window 3: Tab wraps to 0, Shift-Tab wraps back to 3, another Shift-Tab goes to
    // 2, and Tab returns to 3.
    for (const Step step : {Step{Qt::NoModifier, 0}, Step{Qt::ShiftModifier, 3}, Step{Qt::ShiftModifier, 2},
                            Step{Qt::NoModifier, 3}}) {
        Stroke(Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(CurWindow, step.window);
        EXPECT_EQ(QApplication::focusWidget(), form().Slika[step.window]);
    }
    Hold(Qt::Key_Tab, 3);  // one step, and Qt moves the focus nowhere else
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[0]);

    // With one window shown, Tab has nowhere to go and window 0 stays current.
    Stroke(Qt::Key_F1);
    PointAt(0);
    Stroke(Qt::Key_Tab);
    EXPECT_EQ(CurWindow, 0);
}

TEST_F(Keyboard, OneF1PressSwitchesTheLayoutOnceWhicheverRouteTakesIt) {
    Open(0, kRampPatient);
    Activate(0);
    AddLayoutShortcut();
    // Each F1 here reaches both the shortcut added above and the key handler, first without and
    // then with the wheel connected. Every stroke must switch exactly once: 4 to 1, 1 to 4, and a
    // held F1 4 to 1.
    Stroke(Qt::Key_F1);
    EXPECT_EQ(WindowCount, 1);
    PointAt(0);  // the wheel takes the keys now
    Stroke(Qt::Key_F1);
    EXPECT_EQ(WindowCount, 4);
    Hold(Qt::Key_F1, 3);
    EXPECT_EQ(WindowCount, 1);
}

TEST_F(Keyboard, FunctionKeysTwoToFiveSwitchTheirOptionOncePerStroke) {
    Open(0, kRampPatient);
    Activate(0);
    Stroke(Qt::Key_F2);
    EXPECT_FALSE(ImagesFixed);
    // F2 also turns the border of the active window's frame Shape1 yellow.
    EXPECT_EQ(form().Shape1->BorderColor(), QColor(255, 255, 0));
    // A held F3 must act only once, giving slow mouse mode and setting both drag divisors to 20.
    Hold(Qt::Key_F3, 3);
    EXPECT_TRUE(MouseSlow);
    EXPECT_EQ(DragDivX, 20);
    EXPECT_EQ(DragDivY, 20);
    const bool textOnImages = TextOnImages;
    Stroke(Qt::Key_F4);
    EXPECT_NE(TextOnImages, textOnImages);

    // Non-default values, so that F5's reset is visible; the expected scale 4095 * 10 / 400
    // evaluates in integers to 102.
    WinRecs[0].DispOffset = 300;
    WinRecs[0].DispScale = 7;
    Stroke(Qt::Key_F5);
    EXPECT_EQ(WinRecs[0].DispOffset, 0);
    EXPECT_EQ(WinRecs[0].DispScale, 4095 * 10 / 400);
}

}  // namespace
