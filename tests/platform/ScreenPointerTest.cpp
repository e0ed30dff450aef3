// The screen-wide pointer: one override of the application's pointer that
// is changed in place, never stacked.
#include "platform/ScreenPointer.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace {

Qt::CursorShape Shown() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;  // blank: no override at all
}

TEST(ScreenPointer, HourglassThenArrowThenDefaultLeavesNoOverrideBehind) {
    ScreenPointer::Set(ScreenPointer::Pointer::Hourglass);
    EXPECT_EQ(Shown(), Qt::WaitCursor);
    ScreenPointer::Set(ScreenPointer::Pointer::Hourglass);
    ScreenPointer::Set(ScreenPointer::Pointer::Arrow);
    EXPECT_EQ(Shown(), Qt::ArrowCursor);
    EXPECT_EQ(ScreenPointer::Current(), ScreenPointer::Pointer::Arrow);
    // One step back to each widget's own pointer, however often it was set.
    ScreenPointer::Set(ScreenPointer::Pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(ScreenPointer, IsSetAgainWhenSomeoneClearedEveryOverride) {
    ScreenPointer::Set(ScreenPointer::Pointer::Arrow);
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    ScreenPointer::Set(ScreenPointer::Pointer::Hourglass);
    EXPECT_EQ(Shown(), Qt::WaitCursor);
    ScreenPointer::Set(ScreenPointer::Pointer::Default);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
