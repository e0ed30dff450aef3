// The main window's layout on the widgets: where ResizeAll puts the image
// windows, the panel and its children for a given client size, and the side
// tabs with real clicks. The arithmetic itself is LayoutGeometry's.
#include "tests/support/MainWindowFixture.h"

#include "annotate/NotesPanel.h"
#include "annotate/PrintPanel.h"
#include "annotate/ToolsPanel.h"
#include "platform/FrameShape.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "shell/ShellState.h"
#include "shell/StartupDialogs.h"
#include "viewer/ViewerState.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

namespace {

class LayoutFixture : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        StartForm();
    }

    // Resizes the window so that its client area (FormArea) gets this size,
    // which lays it out.
    void SetClientSize(int width, int height) {
        const QSize extra = form_->size() - form_->FormArea->size();
        form_->resize(width + extra.width(), height + extra.height());
        QCoreApplication::processEvents();
        ASSERT_EQ(form_->FormArea->size(), QSize(width, height));
    }

    // Geometry relative to the client area.
    QRect InForm(const QWidget* widget) const {
        return QRect(widget->mapTo(form_->FormArea, QPoint(0, 0)), widget->size());
    }

    void ClickTab(int index) {
        QTabBar* bar = form_->TabStrip1->Bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }
};

TEST_F(LayoutFixture, TheGridAndPanelFollowTheWorkedExample) {
    // 1024 x 700 pixels at 15 twips per pixel: cells of 335 pixels, the
    // grid from 530 twips across and 150 down, the panel widened to 4330
    // twips from 11030.
    SetClientSize(1024, 700);
    EXPECT_EQ(SlikaSize, 335);
    EXPECT_EQ(form_->Slika[0]->geometry(), QRect(35, 10, 335, 335));
    EXPECT_EQ(form_->Slika[1]->geometry(), QRect(380, 10, 335, 335));
    EXPECT_EQ(form_->Slika[2]->geometry(), QRect(35, 355, 335, 335));
    EXPECT_EQ(form_->Slika[3]->geometry(), QRect(380, 355, 335, 335));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form_->Shape3[i]->geometry(), form_->Slika[i]->geometry().adjusted(-1, -1, 1, 1)) << i;
    }
    EXPECT_EQ(form_->picButtons->geometry(), QRect(735, 77, 289, 623));
    EXPECT_EQ(form_->picMask->geometry(), QRect(735, 0, 289, 77));

    // The column of pad, list and tabs: 3200 twips wide, 600 from the
    // image-side edge; the tool strip 90 from it.
    for (QWidget* column : {static_cast<QWidget*>(form_->picC), static_cast<QWidget*>(form_->ListView),
                            static_cast<QWidget*>(form_->TabStrip1)}) {
        EXPECT_EQ(column->x(), 40);
        EXPECT_EQ(column->width(), 213);
    }
    EXPECT_EQ(form_->Toolbar2->x(), 6);
    EXPECT_EQ(form_->Toolbar4->x(), form_->picC->x());
    EXPECT_FALSE(form_->Toolbar1->isHidden());
    EXPECT_TRUE(form_->Toolbar3->isHidden());
    EXPECT_TRUE(SubtractSuspended);
}

TEST_F(LayoutFixture, ThePanelNarrowsBelow850Pixels) {
    const struct {
        int width;
        int columnWidth;
    } cases[] = {{849, 187}, {850, 213}};
    for (const auto& c : cases) {
        SetClientSize(c.width, 700);
        EXPECT_EQ(form_->picC->width(), c.columnWidth) << c.width;
        EXPECT_EQ(form_->ListView->width(), c.columnWidth) << c.width;
        EXPECT_EQ(form_->TabStrip1->width(), c.columnWidth) << c.width;
    }
    SetClientSize(849, 700);
    EXPECT_EQ(form_->picButtons->width(), 233);  // 3500 twips
    EXPECT_EQ(form_->picButtons->x() + form_->picButtons->width(), 849);
}

TEST_F(LayoutFixture, ANormalWindowIsKeptAtLeast800By600) {
    form_->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(form_->frameGeometry().size(), QSize(800, 600));
}

TEST_F(LayoutFixture, AMinimisedWindowIsNotLaidOut) {
    SetClientSize(1024, 700);
    const QRect before = form_->Slika[0]->geometry();
    form_->Slika[0]->setGeometry(1, 2, 3, 4);
    form_->setWindowState(Qt::WindowMinimized);
    form_->ResizeAll();
    EXPECT_EQ(form_->Slika[0]->geometry(), QRect(1, 2, 3, 4));
    form_->setWindowState(Qt::WindowNoState);
    form_->ResizeAll();
    EXPECT_EQ(form_->Slika[0]->geometry(), before);
}

TEST_F(LayoutFixture, OneWindowCoversTheGridAndTheOthersStay) {
    SetClientSize(1024, 700);
    const QRect window1 = form_->Slika[1]->geometry();
    WindowCount = 1;
    form_->ResizeAll();
    // 2S + 10 pixels, 10 pixels below the top.
    EXPECT_EQ(form_->Slika[0]->geometry(), QRect(35, 10, 680, 680));
    EXPECT_EQ(form_->Shape3[0]->geometry(), QRect(34, 9, 682, 682));
    EXPECT_EQ(form_->Slika[1]->geometry(), window1);
    // The panel stands 20 pixels right of the enlarged window.
    EXPECT_EQ(form_->picButtons->x(), 735);
}

TEST_F(LayoutFixture, ThePanelOnTheLeftMirrorsItsContents) {
    SetClientSize(1024, 700);
    std::array<QRect, 4> right;
    for (int i = 0; i < 4; ++i) right[i] = form_->Slika[i]->geometry();
    const int toolbar1Top = form_->Toolbar1->y();

    LeftSideWorkspace = true;
    form_->ResizeAll();
    const int panelWidth = form_->picButtons->width();
    EXPECT_EQ(form_->picButtons->x(), 0);
    EXPECT_EQ(form_->picMask->x(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(form_->Slika[i]->geometry(), right[i].translated(panelWidth, 0)) << i;
        EXPECT_EQ(form_->Shape3[i]->geometry(), form_->Slika[i]->geometry().adjusted(-1, -1, 1, 1)) << i;
    }
    // Each child keeps its distance from the edge facing the images: in the
    // 4330-twip panel the 3200-twip column starts at 4330 - 3200 - 600 = 530
    // twips (35 pixels), the 420-twip tool strip at 3820 (255), and the
    // 2805-twip preset toolbar ends with the pad, at 925 (62).
    EXPECT_EQ(panelWidth, 289);
    EXPECT_EQ(form_->picC->x(), 35);
    EXPECT_EQ(form_->ListView->x(), 35);
    EXPECT_EQ(form_->TabStrip1->x(), 35);
    EXPECT_EQ(form_->Toolbar2->x(), 255);
    EXPECT_EQ(form_->Toolbar4->x(), 62);
    EXPECT_TRUE(form_->Toolbar1->isHidden());
    EXPECT_FALSE(form_->Toolbar3->isHidden());
    EXPECT_EQ(form_->Toolbar3->y(), toolbar1Top);

    LeftSideWorkspace = false;
    form_->ResizeAll();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form_->Slika[i]->geometry(), right[i]) << i;
    EXPECT_FALSE(form_->Toolbar1->isHidden());
    EXPECT_TRUE(form_->Toolbar3->isHidden());
}

TEST_F(LayoutFixture, TheContrastPadShowsItsGreyCells) {
    SetClientSize(1024, 700);
    PictureBox& pad = *form_->picC;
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
    for (int row = 0; row < 4; ++row) new QTreeWidgetItem(form_->ListView, {QString::number(row + 1)});
    form_->ResizeListView();
    const int withFourRows = form_->ListView->columnWidth(3);
    new QTreeWidgetItem(form_->ListView, {QStringLiteral("5")});
    form_->ResizeListView();
    EXPECT_EQ(withFourRows - form_->ListView->columnWidth(3), 16);
    EXPECT_EQ(withFourRows, form_->ListView->width() - 130 - 5);
}

TEST_F(LayoutFixture, TheTabsAndTheirButtonShareTheBottomRow) {
    SetClientSize(1024, 700);
    form_->TabStrip1->SelectTab(3);
    form_->TabStrip1_Click();
    const QRect strip = form_->TabStrip1->geometry();
    const QRect button = form_->cmdTabsHide->geometry();
    EXPECT_EQ(button.bottomRight(), strip.bottomRight());
    EXPECT_LE(form_->TabStrip1->TabRect(3).right() + strip.x(), button.x());
    // The selected panel covers the client area above the tabs.
    const QRect panel = form_->ctlPrint1->geometry();
    EXPECT_TRUE(strip.contains(panel));
    EXPECT_LE(panel.bottom(), strip.y() + form_->TabStrip1->TabRect(1).top());
    EXPECT_GT(panel.height(), 200);
}

TEST_F(LayoutFixture, ClickingATabShowsItsPanelAndSavesIt) {
    SetClientSize(1024, 700);
    const struct {
        int tab;
        QWidget* panel;
    } cases[] = {{2, form_->ctlTools1}, {1, form_->ctlNotes1}, {3, form_->ctlPrint1}, {3, form_->ctlPrint1}};
    for (const auto& c : cases) {
        ClickTab(c.tab);
        EXPECT_EQ(form_->TabStrip1->SelectedIndex(), c.tab);
        EXPECT_EQ(StoredText("TabStrip"), QString::number(c.tab));
        for (QWidget* panel : {static_cast<QWidget*>(form_->ctlTools1), static_cast<QWidget*>(form_->ctlPrint1),
                               static_cast<QWidget*>(form_->ctlNotes1)}) {
            EXPECT_EQ(panel->isVisible(), panel == c.panel) << c.tab;
        }
        EXPECT_TRUE(form_->Slika[CurWindow]->hasFocus());
    }
}

TEST_F(LayoutFixture, TheTabStripCollapsesAndExpandsInPlace) {
    SetClientSize(1024, 700);
    ClickTab(2);
    const QRect expanded = form_->TabStrip1->geometry();
    EXPECT_EQ(expanded.y(), 236);      // 3540 twips
    EXPECT_EQ(expanded.height(), 303);  // 4545 twips

    QTest::mouseClick(form_->cmdTabsHide, Qt::LeftButton);
    EXPECT_EQ(form_->TabStrip1->geometry(), QRect(expanded.x(), 512, expanded.width(), 27));
    EXPECT_FALSE(form_->ctlTools1->isVisible());
    EXPECT_FALSE(form_->ctlPrint1->isVisible());
    EXPECT_FALSE(form_->ctlNotes1->isVisible());
    // The row of tabs and the button stay where they were.
    EXPECT_EQ(form_->TabStrip1->geometry().bottom(), expanded.bottom());
    EXPECT_EQ(form_->cmdTabsHide->geometry().bottom(), expanded.bottom());

    // A relayout keeps the strip collapsed.
    SetClientSize(1000, 690);
    EXPECT_EQ(form_->TabStrip1->height(), 27);

    QTest::mouseClick(form_->cmdTabsHide, Qt::LeftButton);
    EXPECT_EQ(form_->TabStrip1->y(), 236);
    EXPECT_EQ(form_->TabStrip1->height(), 303);
    EXPECT_TRUE(form_->ctlTools1->isVisible());

    // Picking a tab while collapsed expands the strip as well.
    QTest::mouseClick(form_->cmdTabsHide, Qt::LeftButton);
    ClickTab(1);
    EXPECT_EQ(form_->TabStrip1->height(), 303);
    EXPECT_TRUE(form_->ctlNotes1->isVisible());
}

}  // namespace
