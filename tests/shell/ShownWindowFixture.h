// A shown, active and laid-out main window whose image windows hold patients
// from a fixture folder, with helpers for real key presses on the window:
// for the commands, the layout switch and the keyboard. A thin layer on the
// navigation fixture (tests/support/NavigationFixture.h).
//
// The folder holds patient "ABC" (studies of 3 and 2 images, a ramp of grey
// values up to 4095) and patient "UNI" (one study of 3 images, every pixel
// 3000), so a window's pixels tell which patient it shows.
#pragma once

#include "platform/PictureBox.h"
#include "shell/Keyboard.h"
#include "tests/support/NavigationFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include <vector>

Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text, bool autorep, ushort count);

namespace shelltest {

constexpr int kRampPatient = 0;     // "ABC"
constexpr int kUniformPatient = 1;  // "UNI"
constexpr uint16_t kUniformValue = 3000;

class ShownWindow : public viewertest::MainWindowTest {
protected:
    static void SetUpTestSuite() {
        std::vector<fixtures::FolderImage> images = fixtures::TypicalPatients({{"ABC", {3, 2}}, {"UNI", {3}}});
        for (fixtures::FolderImage& file : images) {
            if (file.key == "UNI") file.spec.pixel = [](int, int) { return kUniformValue; };
        }
        ASSERT_TRUE(folder_.Write(images));
    }
    static void TearDownTestSuite() { folder_.Remove(); }

    void SetUp() override {
        MainWindowTest::SetUp();
        form_->resize(1000, 760);
        StartForm(testsupport::kAsPrepared);
        CurWindow = 0;
    }

    void Open(int window, int patient, int study = 0, int image = 0) {
        OpenPatient(window, folder_.path(), patient, study, image);
    }

    // A click on an image window makes it the active window, with the focus.
    void Activate(int window) {
        QTest::mouseClick(form_->Slika[window], Qt::LeftButton, {}, QPoint(20, 20));
        ASSERT_EQ(CurWindow, window);
        ASSERT_EQ(QApplication::focusWidget(), form_->Slika[window]);
    }

    QWindow* Window() { return form_->windowHandle(); }

    // One stroke of a key as the platform delivers it to the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyPress(Window(), key, modifiers);
    }
    // A released digit or navigation key acts once the program has seen no
    // repeat follow it.
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyRelease(Window(), key, modifiers);
        LetReleasedKeyAct();
    }
    static void LetReleasedKeyAct() {
        QTest::qWait(KeyPreview::kRepeatWaitMs + 5);
        QApplication::processEvents();  // the wait has passed: a waiting release acts now
    }
    void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(key, modifiers);
        Release(key, modifiers);
    }
    // A key held down: its first press, then `repeats` auto-repeated
    // release and press pairs, then its release.
    void Hold(Qt::Key key, int repeats) {
        qt_handleKeyEvent(Window(), QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
        for (int i = 0; i < repeats; ++i) {
            qt_handleKeyEvent(Window(), QEvent::KeyRelease, key, Qt::NoModifier, QString(), true, 1);
            qt_handleKeyEvent(Window(), QEvent::KeyPress, key, Qt::NoModifier, QString(), true, 1);
        }
        qt_handleKeyEvent(Window(), QEvent::KeyRelease, key, Qt::NoModifier, QString(), false, 1);
        LetReleasedKeyAct();
    }
    // Types text into whatever window has the keyboard (capitals with Shift),
    // a millisecond apart as a hand's strokes always are: a press with the
    // timestamp of the same key's release is a held key's repeat.
    static void Type(QWindow* window, const QString& text) {
        for (const QChar c : text) {
            const char ascii = c.toLatin1();
            QTest::keyClick(window, ascii, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
            QTest::qWait(1);
        }
    }

    // True when the window shows the uniform patient: white at two places
    // of its middle row where the ramp patient shows two different greys.
    bool ShowsUniformPatient(int window) {
        const QImage& image = form_->Slika[window]->Image();
        const QRgb left = image.pixel(image.width() * 3 / 10, image.height() / 2);
        const QRgb right = image.pixel(image.width() * 7 / 10, image.height() / 2);
        return left == right && left == qRgb(255, 255, 255);
    }
    bool ShowsRampPatient(int window) {
        const QImage& image = form_->Slika[window]->Image();
        const QRgb left = image.pixel(image.width() * 3 / 10, image.height() / 2);
        const QRgb right = image.pixel(image.width() * 7 / 10, image.height() / 2);
        return qRed(left) < qRed(right) && qRed(right) < 255;
    }

    static inline fixtures::SuiteFolder folder_;
};

}  // namespace shelltest
