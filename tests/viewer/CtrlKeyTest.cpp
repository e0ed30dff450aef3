/*
 * Checks that IsCtrlDown reports the Control key as held only between its press and its release on
 * a shown, exposed widget.
 */
#include "viewer/CtrlKey.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

TEST(IsCtrlDown, FollowsTheHeldKeyNotAnEarlierPress) {
    QWidget widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    QTest::keyPress(&widget, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(IsCtrlDown());
    QTest::keyRelease(&widget, Qt::Key_Control, Qt::NoModifier);
    EXPECT_FALSE(IsCtrlDown());
}

}  // namespace
