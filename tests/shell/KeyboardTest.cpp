// The main window's keyboard, driven by real key events on its platform
// window: typed codes, digit, arrow and page keys, Tab, and F1 to F5.
#include "annotate/AnnotateState.h"
#include "platform/FrameShape.h"
#include "shell/MouseWheel.h"
#include "shell/Readout.h"
#include "tests/shell/ShownWindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

namespace {

using shelltest::kRampPatient;
using shelltest::kUniformPatient;

class Keyboard : public shelltest::ShownWindow {
protected:
    void TearDown() override {
        if (frmReadout* readout = frmReadout::Instance()) delete readout;
        ShownWindow::TearDown();
    }

    // The pointer moves onto an image window, which connects the wheel.
    void PointAt(int window) {
        viewertest::MovePointer(form().Slika[window]);
        ASSERT_EQ(form().MouseWheel1->hWndConnected(), form().Slika[window]);
    }

    // A window-wide F1 shortcut, as a menu entry for the layout has.
    void AddLayoutShortcut() {
        auto* entry = new QAction(&form());
        entry->setShortcut(Qt::Key_F1);
        form().addAction(entry);
        QObject::connect(entry, &QAction::triggered, &form(), [this] {
            form().ToggleLayout();
            form().DoText();
        });
    }
};

TEST_F(Keyboard, TypedCodesActOnceInsideLongerTextAndInCapitals) {
    Type(Window(), QStringLiteral("xkestrafoly"));
    EXPECT_TRUE(ExpertMode);
    EXPECT_EQ(TypedKeys, QStringLiteral("y"));

    Type(Window(), QStringLiteral("KESTRAFOL"));
    EXPECT_FALSE(ExpertMode);

    Type(Window(), QStringLiteral("abcdefghijklhazem"));
    EXPECT_TRUE(ReadoutOpen);
    EXPECT_NE(frmReadout::Instance(), nullptr);
    EXPECT_TRUE(TypedKeys.isEmpty());
}

TEST_F(Keyboard, TheCreditsCodeOpensTheCreditsWindowModallyOverTheMainWindow) {
    Type(Window(), QStringLiteral("womplaxte"));
    QString shown;
    QWidget* owner = nullptr;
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
    MType = 2;  // text
    QTest::mousePress(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseRelease(form().Slika[1], Qt::RightButton, {}, QPoint(30, 30));
    ASSERT_EQ(TextEditWindow, 1);
    ASSERT_EQ(QApplication::focusWidget(), form().txtPP[1]);

    PointAt(1);
    Type(Window(), QStringLiteral("kestrafol 3"));
    for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_Tab}) Stroke(key);
    EXPECT_EQ(form().txtPP[1]->text(), QStringLiteral("kestrafol 3"));
    EXPECT_FALSE(ExpertMode);
    EXPECT_EQ(WindowCount, 4);
    EXPECT_TRUE(ImagesFixed);
    EXPECT_EQ(CurWindow, 1);
    EXPECT_EQ(WinRecs[1].CurImage, 0);
    EXPECT_EQ(WinRecs[1].CurPatient, kRampPatient);
}

TEST_F(Keyboard, ArrowKeysStepOncePerReleaseAndNeverOnAutoRepeat) {
    Open(0, kRampPatient);
    Activate(0);
    Press(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].CurImage, 0);
    Release(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].CurImage, 1);

    Hold(Qt::Key_Right, 5);
    EXPECT_EQ(WinRecs[0].CurImage, 2);
    Hold(Qt::Key_Left, 5);
    EXPECT_EQ(WinRecs[0].CurImage, 1);
    Stroke(Qt::Key_Down);
    EXPECT_EQ(WinRecs[0].CurStudy, 1);
}

TEST_F(Keyboard, PageUpGoesToTheNextPatientAndPageDownToThePrevious) {
    Open(0, kRampPatient);
    Activate(0);
    Stroke(Qt::Key_PageUp);
    EXPECT_EQ(WinRecs[0].CurPatient, kUniformPatient);
    EXPECT_TRUE(ShowsUniformPatient(0));
    Stroke(Qt::Key_PageDown);
    EXPECT_EQ(WinRecs[0].CurPatient, kRampPatient);
}

TEST_F(Keyboard, ArrowKeysOnAnEmptyWindowDoNothing) {
    Open(1, kRampPatient);
    Activate(0);
    Stroke(Qt::Key_Right);
    EXPECT_EQ(WinRecs[0].Content, 0);
    EXPECT_EQ(WinRecs[1].CurImage, 0);
}

TEST_F(Keyboard, DigitKeysOfTheMainKeyboardSelectAWindowWhileFourAreShown) {
    Open(0, kRampPatient);
    Activate(0);
    Stroke(Qt::Key_3);
    EXPECT_EQ(CurWindow, 2);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[2]);

    QTest::keyClick(Window(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(CurWindow, 2);

    Activate(0);
    Stroke(Qt::Key_F1);
    ASSERT_EQ(WindowCount, 1);
    Stroke(Qt::Key_3);
    EXPECT_EQ(CurWindow, 0);
}

TEST_F(Keyboard, TabAndShiftTabWrapThroughTheWindowsWhileTheWheelIsConnected) {
    for (int i = 0; i < 4; ++i) Open(i, kRampPatient);
    Activate(3);
    PointAt(3);
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int16_t window;
    };
    for (const Step step : {Step{Qt::NoModifier, 0}, Step{Qt::ShiftModifier, 3}, Step{Qt::ShiftModifier, 2},
                            Step{Qt::NoModifier, 3}}) {
        Stroke(Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(CurWindow, step.window);
        EXPECT_EQ(QApplication::focusWidget(), form().Slika[step.window]);
    }
    Hold(Qt::Key_Tab, 3);  // one step, and Qt moves the focus nowhere else
    EXPECT_EQ(CurWindow, 0);
    EXPECT_EQ(QApplication::focusWidget(), form().Slika[0]);

    Stroke(Qt::Key_F1);
    PointAt(0);
    Stroke(Qt::Key_Tab);
    EXPECT_EQ(CurWindow, 0);
}

TEST_F(Keyboard, OneF1PressSwitchesTheLayoutOnceWhicheverRouteTakesIt) {
    Open(0, kRampPatient);
    Activate(0);
    AddLayoutShortcut();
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
    EXPECT_EQ(form().Shape1->BorderColor(), QColor(255, 255, 0));
    Hold(Qt::Key_F3, 3);
    EXPECT_TRUE(MouseSlow);
    EXPECT_EQ(DragDivX, 20);
    EXPECT_EQ(DragDivY, 20);
    const bool textOnImages = TextOnImages;
    Stroke(Qt::Key_F4);
    EXPECT_NE(TextOnImages, textOnImages);

    WinRecs[0].DispOffset = 300;
    WinRecs[0].DispScale = 7;
    Stroke(Qt::Key_F5);
    EXPECT_EQ(WinRecs[0].DispOffset, 0);
    EXPECT_EQ(WinRecs[0].DispScale, 4095 * 10 / 400);
}

}  // namespace
