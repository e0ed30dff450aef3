// The main window's layout on the widgets: where ResizeAll puts the image
// windows, the panel and its children for a given client size, and the side
// tabs with real clicks. The arithmetic itself is LayoutGeometry's.
#include "MFormFixture.h"

#include "annotate/SidePanels.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "shell/StartupDialogs.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

class LayoutFixture : public MFormFixture {
protected:
    void SetUp() override {
        MFormFixture::SetUp();
        form->Form_Load();
        form->Timer2->stop();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // Resizes the window so that its client area (FormArea) gets this size,
    // which lays it out.
    void SetClientSize(int width, int height) {
        const QSize extra = form->size() - form->FormArea->size();
        form->resize(width + extra.width(), height + extra.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(form->FormArea->size(), QSize(width, height));
    }

    // Geometry relative to the client area.
    QRect InForm(const QWidget* widget) const {
        return QRect(widget->mapTo(form->FormArea, QPoint(0, 0)), widget->size());
    }

    void ClickTab(int index) {
        QTabBar* bar = form->TabStrip1->Bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }
};

TEST_F(LayoutFixture, TheGridAndPanelFollowTheWorkedExample) {
    // 1024 x 700 pixels at 15 twips per pixel: cells of 335 pixels, the
    // grid from 530 twips across and 150 down, the panel widened to 4330
    // twips from 11030.
    SetClientSize(1024, 700);
    EXPECT_EQ(SlikaSize, 335);
    EXPECT_EQ(form->Slika[0]->geometry(), QRect(35, 10, 335, 335));
    EXPECT_EQ(form->Slika[1]->geometry(), QRect(380, 10, 335, 335));
    EXPECT_EQ(form->Slika[2]->geometry(), QRect(35, 355, 335, 335));
    EXPECT_EQ(form->Slika[3]->geometry(), QRect(380, 355, 335, 335));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->Shape3[i]->geometry(), form->Slika[i]->geometry().adjusted(-1, -1, 1, 1)) << i;
    }
    EXPECT_EQ(form->picButtons->geometry(), QRect(735, 77, 289, 623));
    EXPECT_EQ(form->picMask->geometry(), QRect(735, 0, 289, 77));

    // The column of pad, list and tabs: 3200 twips wide, 600 from the
    // image-side edge; the tool strip 90 from it.
    for (QWidget* column : {static_cast<QWidget*>(form->picC), static_cast<QWidget*>(form->ListView),
                            static_cast<QWidget*>(form->TabStrip1)}) {
        EXPECT_EQ(column->x(), 40);
        EXPECT_EQ(column->width(), 213);
    }
    EXPECT_EQ(form->Toolbar2->x(), 6);
    EXPECT_EQ(form->Toolbar4->x(), form->picC->x());
    EXPECT_FALSE(form->Toolbar1->isHidden());
    EXPECT_TRUE(form->Toolbar3->isHidden());
    EXPECT_TRUE(SubtractSuspended);
}

TEST_F(LayoutFixture, ThePanelNarrowsBelow850Pixels) {
    const struct {
        int width;
        int columnWidth;
    } cases[] = {{849, 187}, {850, 213}};
    for (const auto& c : cases) {
        SetClientSize(c.width, 700);
        EXPECT_EQ(form->picC->width(), c.columnWidth) << c.width;
        EXPECT_EQ(form->ListView->width(), c.columnWidth) << c.width;
        EXPECT_EQ(form->TabStrip1->width(), c.columnWidth) << c.width;
    }
    SetClientSize(849, 700);
    EXPECT_EQ(form->picButtons->width(), 233);  // 3500 twips
    EXPECT_EQ(form->picButtons->x() + form->picButtons->width(), 849);
}

TEST_F(LayoutFixture, ANormalWindowIsKeptAtLeast800By600) {
    form->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->frameGeometry().size(), QSize(800, 600));
}

TEST_F(LayoutFixture, AMinimisedWindowIsNotLaidOut) {
    SetClientSize(1024, 700);
    const QRect before = form->Slika[0]->geometry();
    form->Slika[0]->setGeometry(1, 2, 3, 4);
    form->setWindowState(Qt::WindowMinimized);
    form->ResizeAll();
    EXPECT_EQ(form->Slika[0]->geometry(), QRect(1, 2, 3, 4));
    form->setWindowState(Qt::WindowNoState);
    form->ResizeAll();
    EXPECT_EQ(form->Slika[0]->geometry(), before);
}

TEST_F(LayoutFixture, OneWindowCoversTheGridAndTheOthersStay) {
    SetClientSize(1024, 700);
    const QRect window1 = form->Slika[1]->geometry();
    WindowCount = 1;
    form->ResizeAll();
    // 2S + 10 pixels, 10 pixels below the top.
    EXPECT_EQ(form->Slika[0]->geometry(), QRect(35, 10, 680, 680));
    EXPECT_EQ(form->Shape3[0]->geometry(), QRect(34, 9, 682, 682));
    EXPECT_EQ(form->Slika[1]->geometry(), window1);
    // The panel stands 20 pixels right of the enlarged window.
    EXPECT_EQ(form->picButtons->x(), 735);
}

TEST_F(LayoutFixture, ThePanelOnTheLeftMirrorsItsContents) {
    SetClientSize(1024, 700);
    std::array<QRect, 4> right;
    for (int i = 0; i < 4; ++i) right[i] = form->Slika[i]->geometry();
    const int toolbar1Top = form->Toolbar1->y();

    LeftSideWorkspace = true;
    form->ResizeAll();
    const int panelWidth = form->picButtons->width();
    EXPECT_EQ(form->picButtons->x(), 0);
    EXPECT_EQ(form->picMask->x(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form->Slika[i]->geometry(), right[i].translated(panelWidth, 0)) << i;
        EXPECT_EQ(form->Shape3[i]->geometry(), form->Slika[i]->geometry().adjusted(-1, -1, 1, 1)) << i;
    }
    // Each child keeps its distance from the edge facing the images: in the
    // 4330-twip panel the 3200-twip column starts at 4330 - 3200 - 600 = 530
    // twips (35 pixels), the 420-twip tool strip at 3820 (255), and the
    // 2805-twip preset toolbar ends with the pad, at 925 (62).
    EXPECT_EQ(panelWidth, 289);
    EXPECT_EQ(form->picC->x(), 35);
    EXPECT_EQ(form->ListView->x(), 35);
    EXPECT_EQ(form->TabStrip1->x(), 35);
    EXPECT_EQ(form->Toolbar2->x(), 255);
    EXPECT_EQ(form->Toolbar4->x(), 62);
    EXPECT_TRUE(form->Toolbar1->isHidden());
    EXPECT_FALSE(form->Toolbar3->isHidden());
    EXPECT_EQ(form->Toolbar3->y(), toolbar1Top);

    LeftSideWorkspace = false;
    form->ResizeAll();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Slika[i]->geometry(), right[i]) << i;
    EXPECT_FALSE(form->Toolbar1->isHidden());
    EXPECT_TRUE(form->Toolbar3->isHidden());
}

TEST_F(LayoutFixture, TheContrastPadShowsItsGreyCells) {
    SetClientSize(1024, 700);
    PictureBox& pad = *form->picC;
    const QImage& image = pad.Image();
    const int cellWidth = image.width() / 10;
    const int cellHeight = image.height() / 5;
    const auto grey = [&](int column, int row) {
        return qRed(image.pixel(column * cellWidth + cellWidth / 2, row * cellHeight + cellHeight / 2));
    };
    EXPECT_EQ(grey(0, 4), 196);  // bottom left
    EXPECT_EQ(grey(9, 0), 84);   // top right
    EXPECT_EQ(grey(1, 4), 188);  // darker by 8 to the right
    EXPECT_EQ(grey(0, 3), 186);  // and by 10 upwards
    // The cells are the pad's picture: clearing keeps them.
    pad.Cls();
    EXPECT_EQ(grey(0, 4), 196);
}

TEST_F(LayoutFixture, TheStudyListsLastColumnLeavesRoomForAScrollBar) {
    SetClientSize(1024, 700);
    for (int row = 0; row < 4; ++row) new QTreeWidgetItem(form->ListView, {QString::number(row + 1)});
    form->ResizeListView();
    const int withFourRows = form->ListView->columnWidth(3);
    new QTreeWidgetItem(form->ListView, {QStringLiteral("5")});
    form->ResizeListView();
    EXPECT_EQ(withFourRows - form->ListView->columnWidth(3), 16);
    EXPECT_EQ(withFourRows, form->ListView->width() - 130 - 5);
}

TEST_F(LayoutFixture, TheTabsAndTheirButtonShareTheBottomRow) {
    SetClientSize(1024, 700);
    form->TabStrip1->SelectTab(3);
    form->TabStrip1_Click();
    const QRect strip = form->TabStrip1->geometry();
    const QRect button = form->cmdTabsHide->geometry();
    EXPECT_EQ(button.bottomRight(), strip.bottomRight());
    EXPECT_LE(form->TabStrip1->TabRect(3).right() + strip.x(), button.x());
    // The selected panel covers the client area above the tabs.
    const QRect panel = form->ctlPrint1->geometry();
    EXPECT_TRUE(strip.contains(panel));
    EXPECT_LE(panel.bottom(), strip.y() + form->TabStrip1->TabRect(1).top());
    EXPECT_GT(panel.height(), 200);
}

TEST_F(LayoutFixture, ClickingATabShowsItsPanelAndSavesIt) {
    SetClientSize(1024, 700);
    const struct {
        int tab;
        QWidget* panel;
    } cases[] = {{2, form->ctlTools1}, {1, form->ctlNotes1}, {3, form->ctlPrint1}, {3, form->ctlPrint1}};
    for (const auto& c : cases) {
        ClickTab(c.tab);
        EXPECT_EQ(form->TabStrip1->SelectedIndex(), c.tab);
        EXPECT_EQ(StoredText("TabStrip"), QString::number(c.tab));
        for (QWidget* panel : {static_cast<QWidget*>(form->ctlTools1), static_cast<QWidget*>(form->ctlPrint1),
                               static_cast<QWidget*>(form->ctlNotes1)}) {
            EXPECT_EQ(panel->isVisible(), panel == c.panel) << c.tab;
        }
        EXPECT_TRUE(form->Slika[CurWindow]->hasFocus());
    }
}

TEST_F(LayoutFixture, TheTabStripCollapsesAndExpandsInPlace) {
    SetClientSize(1024, 700);
    ClickTab(2);
    const QRect expanded = form->TabStrip1->geometry();
    EXPECT_EQ(expanded.y(), 236);      // 3540 twips
    EXPECT_EQ(expanded.height(), 303);  // 4545 twips

    QTest::mouseClick(form->cmdTabsHide, Qt::LeftButton);
    EXPECT_EQ(form->TabStrip1->geometry(), QRect(expanded.x(), 512, expanded.width(), 27));
    EXPECT_FALSE(form->ctlTools1->isVisible());
    EXPECT_FALSE(form->ctlPrint1->isVisible());
    EXPECT_FALSE(form->ctlNotes1->isVisible());
    // The row of tabs and the button stay where they were.
    EXPECT_EQ(form->TabStrip1->geometry().bottom(), expanded.bottom());
    EXPECT_EQ(form->cmdTabsHide->geometry().bottom(), expanded.bottom());

    // A relayout keeps the strip collapsed.
    SetClientSize(1000, 690);
    EXPECT_EQ(form->TabStrip1->height(), 27);

    QTest::mouseClick(form->cmdTabsHide, Qt::LeftButton);
    EXPECT_EQ(form->TabStrip1->y(), 236);
    EXPECT_EQ(form->TabStrip1->height(), 303);
    EXPECT_TRUE(form->ctlTools1->isVisible());

    // Picking a tab while collapsed expands the strip as well.
    QTest::mouseClick(form->cmdTabsHide, Qt::LeftButton);
    ClickTab(1);
    EXPECT_EQ(form->TabStrip1->height(), 303);
    EXPECT_TRUE(form->ctlNotes1->isVisible());
}

}  // namespace
