// What the tools panel's switches change in the image windows: a lock
// button makes its window pair page together, the subtraction box makes a
// redraw of window 0 draw the difference into window 2. Real clicks on a
// main window whose windows hold patients from a fixture folder.
#include "tests/support/NavigationFixture.h"

#include "annotate/ToolsPanel.h"
#include "platform/TabStrip.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include <vector>

namespace {

using viewertest::ImageFile;

class ToolsPanelSwitches : public viewertest::MainWindowTest {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(folder_.Write(fixtures::TypicalPatients({{"ABC", {3}}}))); }
    static void TearDownTestSuite() { folder_.Remove(); }

    void SetUp() override {
        MainWindowTest::SetUp();
        StartForm(testsupport::kAsPrepared);
        ASSERT_TRUE(form().TabStrip1->SelectTab(2));
        form().TabStrip1_Click();
        ASSERT_TRUE(form().ctlTools1->isVisible());
        // The redraw pass the layout started runs to its end, as the
        // program's event loop would run it.
        while (form().Timer1->isActive()) form().Timer1_Timer();
    }

    void TearDown() override {
        form().hide();  // the focused window loses the focus to a whole main window
        MainWindowTest::TearDown();
    }

    void Open(int window, int image) { OpenPatient(window, folder_.path(), 0, 0, image); }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }

    static inline fixtures::SuiteFolder folder_;
};

TEST_F(ToolsPanelSwitches, ALockButtonMakesItsPairPageTogether) {
    const struct {
        const char* what;
        int active, partner;
        QPushButton* ctlTools::*button;
    } cases[] = {{"windows 1 and 2", 0, 1, &ctlTools::cmd12}, {"windows 3 and 4", 2, 3, &ctlTools::cmd34}};
    ImagesFixed = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPushButton* button = form().ctlTools1->*c.button;
        Open(c.partner, 0);
        Open(c.active, 0);
        Click(button);  // locked
        form().CF1_Click(0);
        EXPECT_EQ(Shown(c.active), ImageFile("ABC", 0, 2));
        EXPECT_EQ(Shown(c.partner), ImageFile("ABC", 0, 2));
        Click(button);  // free again
        CurWindow = static_cast<int16_t>(c.active);
        form().CF1_Click(0);
        EXPECT_EQ(Shown(c.active), ImageFile("ABC", 0, 3));
        EXPECT_EQ(Shown(c.partner), ImageFile("ABC", 0, 2));
    }
}

TEST_F(ToolsPanelSwitches, TheSubtractionBoxDrawsTheDifferenceIntoTheWindowBelow) {
    ExpertMode = true;
    form().SetExpertMode();
    Open(1, 1);
    Open(0, 0);
    QCheckBox* box = form().ctlTools1->Check3;
    EXPECT_EQ(form().Promeni(0, false), 0);
    Click(box);
    EXPECT_EQ(form().Promeni(0, false), 2);
    EXPECT_EQ(form().Promeni(1, false), 3);
    Click(box);
    EXPECT_EQ(form().Promeni(0, false), 0);
}

}  // namespace
