// The end of the main window: what its controls may still do while it is
// destroyed.
#include "MFormFixture.h"

#include "platform/PictureBox.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Sees the focus leave a widget and notes whether, at that moment, any of
// the widget's signals was still connected to the main window.
class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QWidget* watched, MForm* form) : form_(form) { watched->installEventFilter(this); }
    bool sawFocusOut = false;
    bool stillConnected = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            sawFocusOut = true;
            // Disconnecting reports whether there was a connection left.
            stillConnected = stillConnected || QObject::disconnect(watched, nullptr, form_, nullptr);
        }
        return false;
    }

private:
    MForm* form_;
};

class ShutdownCorrections : public MFormFixture {
protected:
    void SetUp() override {
        MFormFixture::SetUp();
        form->Form_Load();
        form->Timer2->stop();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(ShutdownCorrections, AnImageWindowLosingTheFocusWhileTheMainWindowGoesSignalsNothingToIt) {
    PictureBox* focused = form->Slika[2];
    focused->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return focused->hasFocus(); }));
    FocusOutWatcher watcher(focused, form.get());

    form.reset();

    EXPECT_TRUE(watcher.sawFocusOut) << "the focused window reports losing the focus on its way out";
    EXPECT_FALSE(watcher.stillConnected);
}

}  // namespace
