// The tools panel on the main window, brought up by the real start-up stage
// and used with real clicks and keys: the palette pick, the stored settings
// (also bad ones), ParamChanged and the previews, the width group, the locks,
// expert mode, the focus after a click, and the panel's texts.
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ShownToolTip.h"

#include "annotate/AnnotateState.h"
#include "annotate/ToolsPanel.h"
#include "annotate/ToolsSettings.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "shell/ShellState.h"
#include "texts/BuiltInEnglish.h"
#include "texts/ControlsText.h"
#include "texts/TextCollection.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace {

using ToolsSettings::ColourValue;

// These are the panel's own keys under the "Settings/" group. AnyToolKeyStored looks for any of
// them to tell whether the panel has written a setting.
const QStringList kToolKeys{"MColor",   "FontName",     "FontSize",          "FontBold", "FontItalic",
                            "FontUnderline", "CurLineWidth", "CurFontTransparent"};

// A colour value is taken apart with the ToolsSettings helpers, so it can be compared with the
// colours the widgets hold.
QColor Rgb(int32_t colour) {
    return QColor(ToolsSettings::RedOf(colour), ToolsSettings::GreenOf(colour), ToolsSettings::BlueOf(colour));
}

// Each test starts a real main window through MainWindowFixture and reaches the panel through
// form_. The TabStrip value is stored before any start, so the first stage shows the tab that
// holds the panel.
class ToolsPanel : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // The stage run by StartUp shows the saved tab, and without this value the panel would not
        // be visible when StartUp checks it.
        StoreText("TabStrip", "2");  // the Set tab, where the panel is
    }
    void TearDown() override {
        // Hidden first, so that the focused image window reports losing the
        // focus to a whole main window, not to one being destroyed.
        if (form_) form_->hide();
        // The base TearDown runs only after the window is hidden, so the focus change happens
        // while the window is still whole.
        MainWindowFixture::TearDown();
    }

    // The start as the program runs it, up to its first stage, which
    // initialises the panels and shows the saved tab. beforePanels runs
    // between Form_Load and that stage.
    void StartUp(const std::function<void()>& beforePanels = {}) {
        // StartForm comes from the fixture. beforePanels runs after it, so a test can attach a spy
        // or change state before the panels are initialised.
        StartForm();
        if (beforePanels) beforePanels();
        // The timer slot is called directly so the stage runs now, then the timer is stopped so
        // the stage does not run a second time during the test.
        form_->Timer2_Timer();
        form_->Timer2->stop();
        // After the stage the panel must report its parameters ready.
        // BeforeItsStartThePanelChangesNoSettings relies on the opposite state.
        ASSERT_TRUE(Panel().ParamsReady());
        ASSERT_TRUE(Panel().isVisible());
    }

    // A new main window over the settings as they are stored now.
    void Restart() {
        form_->hide();
        form_.reset();
        // Program state is cleared between the two windows, so the new window can only get its
        // values from what was stored.
        ResetProgramState();
        form_ = std::make_unique<MForm>();
        StartUp();
    }

    ctlTools& Panel() { return *form_->ctlTools1; }
    // From the tests, buttons 1 to 3 are bold, italic and underline, and 5 to 7 are line widths 1
    // to 3.
    QWidget* Button(int k) { return Panel().Toolbar1->widgetForAction(Panel().Buttons[k]); }
    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1)) {
        // A check box takes clicks on its box and its text only, so it is
        // clicked on its box.
        const bool checkBox = qobject_cast<QCheckBox*>(widget) != nullptr;
        const QPoint middle = checkBox ? QPoint(6, widget->height() / 2) : widget->rect().center();
        // A point of (-1, -1) means no point was given, so the click lands in the middle, or on
        // the box of a check box.
        QTest::mouseClick(widget, button, {}, at.x() < 0 ? middle : at);
    }
    void SetExpertMode(bool on) {
        ExpertMode = on;
        // ExpertMode is set first because SetExpertMode reads it to show or hide the expert
        // controls.
        form_->SetExpertMode();
    }
    bool AnyToolKeyStored() const {
        const QSettings raw = RawSettings();
        for (const QString& key : kToolKeys) {
            if (raw.contains(QStringLiteral("Settings/") + key)) return true;
        }
        return false;
    }
    // Each checked button adds its number as another decimal digit. Only button 6 checked gives 6,
    // buttons 5 and 7 give 57, and none gives 0, so a single value both names the button and shows
    // when more than one is checked.
    int CheckedWidthButton() {
        int checked = 0;
        for (int k = 5; k <= 7; ++k) {
            if (Panel().Buttons[k]->isChecked()) checked = checked * 10 + k;
        }
        return checked;
    }
};

// ---- palette ---------------------------------------------------------------------

TEST_F(ToolsPanel, ThePaletteOnScreenIsItsGeometryPixelForPixel) {
    // Every pixel of the palette's picture must equal PaletteColourAt for that position. The
    // ASSERT stops at the first pixel that differs rather than reporting them all.
    StartUp();
    const QImage shown = Panel().picPaleta->grab().toImage();
    ASSERT_GE(shown.width(), ToolsSettings::kPaletteWidth);
    ASSERT_GE(shown.height(), ToolsSettings::kPaletteHeight);
    for (int y = 0; y < ToolsSettings::kPaletteHeight; ++y) {
        for (int x = 0; x < ToolsSettings::kPaletteWidth; ++x) {
            const auto want = static_cast<int32_t>(ToolsSettings::PaletteColourAt(x, y));
            ASSERT_EQ(QColor(shown.pixel(x, y)), Rgb(want)) << x << "," << y;
        }
    }
}

TEST_F(ToolsPanel, APaletteClickPicksThePixelUnderThePointerAndKeepsTheFocus) {
    StartUp();
    // The box is a little larger than its picture, as designed: a click
    // beside the picture is outside it.
    ASSERT_GT(Panel().picPaleta->width(), ToolsSettings::kPaletteWidth);
    ASSERT_GT(Panel().picPaleta->height(), ToolsSettings::kPaletteHeight);
    // Squares start 3 pixels in and repeat every 17 pixels, and a square's centre is 7 pixels into
    // it, so row 1, column 1 is (27, 27).
    const auto centre = [](int row, int column) { return QPoint(3 + 17 * column + 7, 3 + 17 * row + 7); };
    const struct {
        const char* what;
        QPoint at;
        Qt::MouseButton button;
        int32_t want;
    } cases[] = {
        {"white square", centre(0, 0), Qt::LeftButton, 0xFFFFFF},
        {"light red square", centre(1, 1), Qt::LeftButton, ColourValue(0xFF, 0x80, 0x80)},
        {"blue square, right button", centre(2, 6), Qt::RightButton, ColourValue(0x00, 0x00, 0xFF)},
        {"last square", centre(3, 7), Qt::MiddleButton, ColourValue(0xC0, 0x00, 0xC0)},
        {"a square's first pixel", QPoint(3, 3), Qt::LeftButton, 0xFFFFFF},
        {"grey ground", QPoint(18, 30), Qt::LeftButton, ColourValue(128, 128, 128)},
        {"frame pixel", QPoint(2, 10), Qt::LeftButton, 1},
        {"outer edge", QPoint(0, 10), Qt::LeftButton, 1},
        {"outside the picture", QPoint(141, 73), Qt::LeftButton, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The focus is put on Check1 before each click, so the test can show that a palette click
        // leaves it there.
        Panel().Check1->setFocus();
        QApplication::processEvents();
        Click(Panel().picPaleta, c.button, c.at);
        // The picked colour must reach the global, the stored setting, the swatch, and the
        // previews of all four image windows.
        EXPECT_EQ(MColor, c.want);
        EXPECT_EQ(StoredText("MColor"), QString::number(c.want));
        EXPECT_EQ(Panel().Picture3->palette().color(QPalette::Window), Rgb(c.want));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(form_->Line1[i]->BorderColor, Rgb(c.want));
            EXPECT_EQ(form_->Shape2[i]->BorderColor, Rgb(c.want));
            EXPECT_EQ(form_->Label1[i]->palette().color(QPalette::WindowText), Rgb(c.want));
            EXPECT_EQ(form_->txtPP[i]->palette().color(QPalette::Text), Rgb(c.want));
        }
        EXPECT_TRUE(Panel().Check1->hasFocus());
    }
    // The stored colour is the one the next start shows.
    Restart();
    // The last case picked the value 1 from outside the picture, and the restarted window must
    // show that same stored colour.
    EXPECT_EQ(MColor, 1);
    EXPECT_EQ(form_->Line1[2]->BorderColor, Rgb(1));
}

// ---- stored settings -------------------------------------------------------------

TEST_F(ToolsPanel, BadStoredSettingsLeaveALivePanel) {
    const struct {
        const char* what;
        const char *size, *width, *colour, *font, *transparent, *bold;
        int wantSizeIndex, wantWidth;
        int32_t wantColour;
        int wantTransparent;
        bool wantBold;
    } cases[] = {
        {"size 40", "40", "1", "255", "Arial", "1", "False", 32, 1, 255, 1, false},
        {"width 7", "1", "7", "255", "Arial", "1", "False", 1, 3, 255, 1, false},
        {"colour abc", "1", "1", "abc", "Arial", "1", "False", 1, 1, 255, 1, false},
        {"unknown font", "1", "1", "255", "No Such Font 42", "1", "False", 1, 1, 255, 1, false},
        {"all bad at once", "40", "7", "abc", "No Such Font 42", "9", "yes", 32, 3, 255, 1, false},
        {"below the ranges", "-3", "0", "-5", "", "-1", "FALSE", 0, 1, 255, 1, false},
        {"beyond 24 bits", "2", "abc", "16777216", "Arial", "abc", "true", 2, 1, 255, 1, true},
        {"valid values", "0", "2", "65280", "Arial", "0", "True", 0, 2, 65280, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All settings are cleared first, so the values of one case do not leak into the next.
        RawSettings().clear();
        StoreText("TabStrip", "2");
        StoreText("FontSize", c.size);
        StoreText("CurLineWidth", c.width);
        StoreText("MColor", c.colour);
        StoreText("FontName", c.font);
        StoreText("CurFontTransparent", c.transparent);
        StoreText("FontBold", c.bold);
        Restart();

        EXPECT_EQ(Panel().cmbFontSize->currentIndex(), c.wantSizeIndex);
        // A size index i stands for 8 + 2i points, so the clamped index 32 is 72 points.
        EXPECT_EQ(CurFont.Size, 8 + 2 * c.wantSizeIndex);
        EXPECT_EQ(CurLineWidth, c.wantWidth);
        // Widths 1 to 3 go with buttons 5 to 7.
        EXPECT_EQ(CheckedWidthButton(), c.wantWidth + 4);
        EXPECT_EQ(MColor, c.wantColour);
        EXPECT_EQ(Panel().Picture3->palette().color(QPalette::Window), Rgb(c.wantColour));
        EXPECT_EQ(CurFontTransparent, c.wantTransparent);
        // The check box is ticked when CurFontTransparent is 0. Clicking it for transparent labels
        // sets the value to 0.
        EXPECT_EQ(Panel().Check1->isChecked(), c.wantTransparent == 0);
        EXPECT_EQ(CurFont.Bold, c.wantBold);
        EXPECT_EQ(Panel().Buttons[1]->isChecked(), c.wantBold);
        // The font box shows a font of this system, and it is the one used.
        EXPECT_GE(Panel().cmbFontName->currentIndex(), 0);
        EXPECT_EQ(CurFont.Name, Panel().cmbFontName->currentText());
        EXPECT_TRUE(QFontDatabase::families().contains(CurFont.Name)) << CurFont.Name.toStdString();
        EXPECT_EQ(form_->Label1[0]->font().pointSizeF(), CurFont.Size);
        EXPECT_EQ(form_->Line1[0]->BorderWidth, c.wantWidth);

        // Live: the next click stores valid values throughout.
        QSignalSpy changed(&Panel(), &ctlTools::ParamChanged);
        // Clicking italic sends exactly one ParamChanged and writes every setting, so the clamped
        // values become the stored ones.
        Click(Button(2));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_TRUE(form_->Label1[1]->font().italic());
        EXPECT_EQ(StoredText("FontSize"), QString::number(c.wantSizeIndex));
        EXPECT_EQ(StoredText("CurLineWidth"), QString::number(c.wantWidth));
        EXPECT_EQ(StoredText("CurFontTransparent"), QString::number(c.wantTransparent));
        EXPECT_EQ(StoredText("FontName"), CurFont.Name);
        EXPECT_EQ(StoredText("FontItalic"), "True");
        // (10, 10) lies inside the first square, which is white, so the palette still works after
        // a bad stored colour.
        Click(Panel().picPaleta, Qt::LeftButton, QPoint(10, 10));
        EXPECT_EQ(MColor, 0xFFFFFF);
    }
}

TEST_F(ToolsPanel, AFontThisSystemDrawsUnderAnotherNameShowsThatName) {
    // The family this system actually draws for "Arial" may have another name, and the panel must
    // show that name. The test is skipped when the font list has no such family.
    const QString drawn = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (!QFontDatabase::families().contains(drawn)) GTEST_SKIP() << "no listed font stands in for Arial here";
    StartUp();  // nothing stored: the default "Arial"
    EXPECT_EQ(Panel().cmbFontName->currentText(), drawn);
    EXPECT_EQ(CurFont.Name, drawn);
}

// The stored number is an index and not a point size: 0 is 8 points, 1 is 10, 5 is 18 and 32 is
// 72, following 8 + 2i.
TEST_F(ToolsPanel, TheStoredSizeIsAnIndexIntoTheSizes) {
    const struct {
        const char* stored;
        double points;
    } cases[] = {{"0", 8}, {"1", 10}, {"5", 18}, {"32", 72}};
    for (const auto& c : cases) {
        StoreText("FontSize", c.stored);
        Restart();
        EXPECT_EQ(CurFont.Size, c.points) << c.stored;
        EXPECT_EQ(Panel().cmbFontSize->currentText(), QString::number(c.points)) << c.stored;
    }
}

TEST_F(ToolsPanel, SettingsMadeWithTheControlsComeBackAtTheNextStart) {
    StartUp();
    Panel().cmbFontSize->setFocus();
    // Keys are sent to the focused combo boxes, so the changes go through the same handlers a user
    // would trigger.
    QTest::keyClick(Panel().cmbFontSize, Qt::Key_Down);  // 10 -> 12 points
    Panel().cmbFontName->setFocus();
    QTest::keyClick(Panel().cmbFontName, Qt::Key_End);   // the last font
    Click(Button(3));                                    // underline
    Click(Button(7));                                    // width 3
    Click(Panel().Check1);                               // transparent labels
    // The chosen font is copied before the restart so it can be compared with what the next start
    // loads.
    const DrawingFont chosen = CurFont;
    ASSERT_EQ(chosen.Size, 12);
    ASSERT_EQ(chosen.Name, Panel().cmbFontName->itemText(Panel().cmbFontName->count() - 1));
    ASSERT_TRUE(chosen.Underline);
    ASSERT_EQ(CurLineWidth, 3);
    ASSERT_EQ(CurFontTransparent, 0);

    Restart();
    EXPECT_EQ(CurFont.Name, chosen.Name);
    EXPECT_EQ(CurFont.Size, 12);
    EXPECT_FALSE(CurFont.Bold);
    EXPECT_FALSE(CurFont.Italic);
    EXPECT_TRUE(CurFont.Underline);
    EXPECT_TRUE(Panel().Buttons[3]->isChecked());
    EXPECT_EQ(CurLineWidth, 3);
    EXPECT_EQ(CheckedWidthButton(), 7);
    EXPECT_EQ(CurFontTransparent, 0);
    EXPECT_TRUE(Panel().Check1->isChecked());
}

// ---- ParamChanged --------------------------------------------------------------------

TEST_F(ToolsPanel, StartUpAnnouncesTheSettingsOnceAndStoresNothing) {
    std::unique_ptr<QSignalSpy> changed;
    // The spy is attached before the start-up stage, so the one ParamChanged that the stage sends
    // is counted. Loading the settings must not write any of them back.
    StartUp([&] { changed = std::make_unique<QSignalSpy>(&Panel(), &ctlTools::ParamChanged); });
    EXPECT_EQ(changed->count(), 1);
    EXPECT_FALSE(AnyToolKeyStored());
}

TEST_F(ToolsPanel, BeforeItsStartThePanelChangesNoSettings) {
    StartForm();
    // The tab is selected by hand without running the start-up stage. This leaves the panel
    // visible but not ready, so its controls must neither signal nor change any global value.
    ASSERT_TRUE(form_->TabStrip1->SelectTab(2));
    form_->TabStrip1_Click();
    ASSERT_TRUE(Panel().isVisible());
    ASSERT_FALSE(Panel().ParamsReady());
    QSignalSpy changed(&Panel(), &ctlTools::ParamChanged);

    Click(Panel().Check1);
    Click(Button(1));
    Click(Button(7));
    QTest::keyClick(Panel().cmbFontSize, Qt::Key_Down);

    EXPECT_EQ(changed.count(), 0);
    // A default DrawingFont gives the values the program starts with, so any change made by these
    // clicks would show up here.
    EXPECT_EQ(CurFont.Name, DrawingFont().Name);
    EXPECT_EQ(CurFont.Size, DrawingFont().Size);
    EXPECT_FALSE(CurFont.Bold);
    EXPECT_EQ(CurLineWidth, 1);
    EXPECT_EQ(CurFontTransparent, 1);
    EXPECT_FALSE(AnyToolKeyStored());
}

TEST_F(ToolsPanel, TheSettingsReachThePreviewsOfAllFourWindows) {
    StoreText("FontBold", "True");
    // Index 5 is 18 points. A transparency value of 1 makes the labels opaque, so they fill their
    // background.
    StoreText("FontSize", "5");  // 18 points
    StoreText("CurLineWidth", "3");
    StoreText("CurFontTransparent", "1");
    StartUp();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(form_->Label1[i]->font().bold()) << i;
        EXPECT_EQ(form_->Label1[i]->font().pointSizeF(), 18) << i;
        EXPECT_TRUE(form_->Label1[i]->autoFillBackground()) << i;  // opaque
        EXPECT_EQ(form_->txtPP[i]->font().pointSizeF(), 18) << i;
        EXPECT_EQ(form_->Line1[i]->BorderWidth, 3) << i;
        EXPECT_EQ(form_->Shape2[i]->BorderWidth, 3) << i;
    }

    // An open box with text takes the new font's size; an empty one keeps
    // its width.
    form_->txtPP[1]->setText(QStringLiteral("Lesion"));
    // An empty box's width is taken before the size change, to show that the change leaves it
    // alone.
    const int emptyWidth = form_->txtPP[0]->width();
    Panel().cmbFontSize->setFocus();
    QTest::keyClick(Panel().cmbFontSize, Qt::Key_Down);  // 20 points
    Click(Panel().Check1);                               // transparent
    const QFontMetrics metrics(form_->txtPP[1]->font());
    EXPECT_EQ(form_->txtPP[1]->font().pointSizeF(), 20);
    // A box holding text is resized to the width of its text plus one "W" and to the height of the
    // new font.
    EXPECT_EQ(form_->txtPP[1]->width(), metrics.horizontalAdvance(QStringLiteral("LesionW")));
    EXPECT_EQ(form_->txtPP[1]->height(), metrics.height());
    EXPECT_EQ(form_->txtPP[0]->width(), emptyWidth);
    // The Check1 click above set transparency, so the labels stop filling their background.
    EXPECT_FALSE(form_->Label1[2]->autoFillBackground());
}

// ---- width buttons ------------------------------------------------------------------

TEST_F(ToolsPanel, TheWidthButtonsAreOneGroup) {
    StartUp();
    ASSERT_EQ(CheckedWidthButton(), 5);
    const struct {
        int click, wantButton, wantWidth;
    } steps[] = {{6, 6, 2}, {7, 7, 3}, {7, 7, 3}, {5, 5, 1}, {6, 6, 2}};
    for (const auto& s : steps) {
        Click(Button(s.click));
        EXPECT_EQ(CheckedWidthButton(), s.wantButton) << s.click;
        EXPECT_EQ(CurLineWidth, s.wantWidth) << s.click;
        EXPECT_EQ(StoredText("CurLineWidth"), QString::number(s.wantWidth)) << s.click;
        EXPECT_EQ(form_->Shape2[3]->BorderWidth, s.wantWidth) << s.click;
    }
    // Bold, italic and underline are not in the group.
    Click(Button(1));
    EXPECT_TRUE(Panel().Buttons[1]->isChecked());
    EXPECT_EQ(CheckedWidthButton(), 6);
}

// ---- locks and subtraction -------------------------------------------------------------

TEST_F(ToolsPanel, ALockButtonTogglesItsLockAndPictureAndNothingIsStored) {
    StartUp();
    const QStringList keysBefore = RawSettings().allKeys();
    // Icons are compared as images in one pixel format, since the same picture could otherwise
    // differ only in how it is stored.
    const auto shows = [](QPushButton* button, const QPixmap& picture) {
        const QImage shown = button->icon().pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32);
        return shown == picture.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    // Image2[0] and [1] are the off and on pictures of lock 1-2, and Image2[2] and [3] are those
    // of lock 3-4.
    EXPECT_TRUE(shows(Panel().cmd12, Panel().Image2[0]));
    EXPECT_TRUE(shows(Panel().cmd34, Panel().Image2[2]));
    EXPECT_FALSE(shows(Panel().cmd12, Panel().Image2[1]));

    Click(Panel().cmd12);
    EXPECT_TRUE(Lock12);
    EXPECT_FALSE(Lock34);
    EXPECT_TRUE(shows(Panel().cmd12, Panel().Image2[1]));
    Click(Panel().cmd34);
    EXPECT_TRUE(Lock34);
    EXPECT_TRUE(shows(Panel().cmd34, Panel().Image2[3]));
    Click(Panel().cmd12);
    EXPECT_FALSE(Lock12);
    EXPECT_TRUE(shows(Panel().cmd12, Panel().Image2[0]));

    // Check3 is shown only in expert mode, which is why expert mode is switched on before clicking
    // it.
    SetExpertMode(true);
    Click(Panel().Check3);
    EXPECT_TRUE(Subtract12);
    // The locks and the subtraction are not stored: the set of keys is the same as before the
    // clicks.
    EXPECT_EQ(RawSettings().allKeys(), keysBefore);
}

TEST_F(ToolsPanel, LeavingExpertModeTurnsSubtractionOff) {
    StartUp();
    EXPECT_FALSE(Panel().Check3->isVisible());  // ExpertMode is off by default
    SetExpertMode(true);
    ASSERT_TRUE(Panel().Check3->isVisible());
    EXPECT_TRUE(Panel().Label1->isVisible());
    EXPECT_TRUE(Panel().ColorLabel->isVisible());
    Click(Panel().Check3);
    ASSERT_TRUE(Subtract12);
    ASSERT_TRUE(Panel().Check3->isChecked());

    // Leaving expert mode must clear Subtract12 and untick the box as well as hiding it. The next
    // time expert mode is switched on, the box starts unticked.
    SetExpertMode(false);
    EXPECT_FALSE(Subtract12);
    EXPECT_FALSE(Panel().Check3->isChecked());
    EXPECT_FALSE(Panel().Check3->isVisible());
    EXPECT_FALSE(Panel().Label1->isVisible());
    EXPECT_FALSE(Panel().ColorLabel->isVisible());

    SetExpertMode(true);
    EXPECT_FALSE(Panel().Check3->isChecked());
    Click(Panel().Check3);
    EXPECT_TRUE(Subtract12);
    EXPECT_TRUE(Panel().Check3->isChecked());
    Click(Panel().Check3);
    EXPECT_FALSE(Subtract12);
    EXPECT_FALSE(Panel().Check3->isChecked());
}

// ---- focus ------------------------------------------------------------------------------

TEST_F(ToolsPanel, AfterEveryClickButThePalettesTheActiveImageWindowHasTheFocus) {
    StartUp();
    SetExpertMode(true);
    // Giving window 2 the focus makes it CurWindow, and the panel's clicks must then send the
    // focus back to it.
    form_->Slika[2]->setFocus();  // window 2 becomes the active one
    QApplication::processEvents();
    ASSERT_EQ(CurWindow, 2);
    ctlTools& panel = Panel();
    // This point is 3 pixels in from the strip's top right corner, on the strip but away from its
    // controls.
    const QPoint stripCorner(panel.Picture1->width() - 3, 3);
    const struct {
        const char* what;
        std::function<void()> act;
    } clicks[] = {
        {"lock 1-2", [&] { Click(panel.cmd12); }},
        {"lock 3-4", [&] { Click(panel.cmd34); }},
        {"subtraction", [&] { Click(panel.Check3); }},
        {"transparent", [&] { Click(panel.Check1); }},
        {"bold", [&] { Click(Button(1)); }},
        {"width 2", [&] { Click(Button(6)); }},
        {"font size", [&] {
             panel.cmbFontSize->setFocus();
             QTest::keyClick(panel.cmbFontSize, Qt::Key_Down);
         }},
        {"font name", [&] {
             panel.cmbFontName->setFocus();
             QTest::keyClick(panel.cmbFontName, Qt::Key_Down);
         }},
        {"tool icon", [&] { Click(panel.Image1); }},
        {"colour swatch", [&] { Click(panel.Picture3); }},
        {"the strip's own space", [&] { Click(panel.Picture1, Qt::LeftButton, stripCorner); }},
        {"the panel beside the strip", [&] { Click(&panel, Qt::LeftButton, QPoint(1, 1)); }},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.what);
        // The list view takes the focus before each action, so every action has to move the focus
        // back to the image window.
        form_->ListView->setFocus();
        QApplication::processEvents();
        ASSERT_FALSE(form_->Slika[2]->hasFocus());
        c.act();
        QApplication::processEvents();
        EXPECT_TRUE(form_->Slika[2]->hasFocus());
        EXPECT_EQ(CurWindow, 2);
    }
    // The palette leaves the focus where it was.
    form_->ListView->setFocus();
    QApplication::processEvents();
    Click(panel.picPaleta, Qt::LeftButton, QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_TRUE(form_->ListView->hasFocus());
}

// ---- captions, labels, tool icon, placement ----------------------------------------------

TEST_F(ToolsPanel, TheFileNameGrowsToTheLeftAndTheReadoutToTheRightAlsoWhileHidden) {
    StartUp();
    ASSERT_FALSE(Panel().Label1->isVisible());
    Panel().lblFileNameCaption(QStringLiteral("A-1-2"));
    Panel().ColorLabelCaption(QStringLiteral("M:1 S:2 O:3"));
    // The sizes for short texts are saved, so the test can show which edge stays fixed as the
    // texts get longer.
    const QRect shortName = Panel().Label1->geometry();
    const QRect shortReadout = Panel().ColorLabel->geometry();
    Panel().lblFileNameCaption(QStringLiteral("PATIENT0042-12-123"));
    Panel().ColorLabelCaption(QStringLiteral("M:4095  S:1024  O:-2048"));
    EXPECT_EQ(Panel().FileNameCaption(), "PATIENT0042-12-123");
    EXPECT_EQ(Panel().ColorCaption(), "M:4095  S:1024  O:-2048");
    EXPECT_GT(Panel().Label1->width(), shortName.width());
    // The file name grows to the left, keeping its right edge, while the readout keeps its left
    // edge. This holds even though both labels are hidden outside expert mode.
    EXPECT_EQ(Panel().Label1->geometry().right(), shortName.right());
    EXPECT_EQ(Panel().Label1->x() + Panel().Label1->width(), 162);  // 2430 twips
    EXPECT_GT(Panel().ColorLabel->width(), shortReadout.width());
    EXPECT_EQ(Panel().ColorLabel->x(), shortReadout.x());
    // Markup in a file name is shown as it stands.
    EXPECT_EQ(Panel().Label1->textFormat(), Qt::PlainText);
    EXPECT_EQ(Panel().ColorLabel->textFormat(), Qt::PlainText);
}

TEST_F(ToolsPanel, TheToolIconIsTheToolToolbarsPictureOfTheCurrentTool) {
    // The tool toolbar's buttons as the main window lists them; button k has
    // a picture of its own colour.
    const QList<QAction*> buttons = form_->Toolbar2->actions();
    ASSERT_EQ(buttons.size(), 20);
    for (int k = 1; k <= 20; ++k) {
        QPixmap picture(16, 16);
        picture.fill(QColor(10 * k, 0, 0));
        buttons[k - 1]->setIcon(QIcon(picture));
    }
    // From these cases, MType m uses button 16 + m: 2 gives button 18 with red 180, and 4 gives
    // button 20 with red 200.
    StoreText("MType", "2");  // the text tool: button 18
    StartUp();
    const auto iconRed = [&] { return QColor(Panel().Image1->pixmap().toImage().pixel(4, 4)).red(); };
    EXPECT_EQ(iconRed(), 180);
    ASSERT_EQ(MType, 2);
    MType = 4;  // arrow: button 20
    Panel().DispTool();
    EXPECT_EQ(iconRed(), 200);
    // A button without a picture leaves the icon as it was.
    form_->Toolbar2->actions()[16]->setIcon(QIcon());
    MType = 1;
    Panel().DispTool();
    EXPECT_EQ(iconRed(), 200);
}

TEST_F(ToolsPanel, ResizeAllCentresTheStrip) {
    StartUp();
    const int strip = Panel().Picture1->width();
    // 31 spare pixels give a margin of 15.5, which comes out as 16. An even 20 gives a margin of
    // 10.
    Panel().resize(strip + 31, Panel().height());  // a half pixel goes to the even side
    Panel().ResizeAll();
    EXPECT_EQ(Panel().Picture1->x(), 16);
    Panel().resize(strip + 20, Panel().height());
    Panel().ResizeAll();
    EXPECT_EQ(Panel().Picture1->x(), 10);
}

TEST_F(ToolsPanel, TextsComeFromTheKeysAndAMissingKeyKeepsTheText) {
    StartUp();
    ctlTools& panel = Panel();
    const auto texts = [&] {
        // These controls take keys x300 to x306 in this order. GetObjectText1 numbers them the
        // same way in the next test.
        return QStringList{panel.Check3->text(),          panel.cmd12->toolTip(),
                           panel.cmd34->toolTip(),        panel.Check1->text(),
                           panel.Buttons[1]->toolTip(),   panel.Buttons[2]->toolTip(),
                           panel.Buttons[3]->toolTip()};
    };
    const QStringList designed{"Subtract 1-2", "Lock 1-2", "Lock 3-4", "Transparent", "Bold", "Italic", "Underline"};
    ASSERT_EQ(texts(), designed);

    // Before any texts are loaded, LangChangeText keeps the designed texts. The built-in English
    // set yields those same texts.
    panel.LangChangeText();  // no texts applied yet
    EXPECT_EQ(texts(), designed);

    colLangText.Replace(BuiltInEnglishTexts(), TextSource::BuiltInEnglish);
    panel.LangChangeText();
    EXPECT_EQ(texts(), designed);

    // A pack with some keys: an empty text empties its control, a missing
    // key leaves the text before, markup is shown as it stands.
    TextCollection pack;
    pack.Add(QStringLiteral("x300"), QString());
    // The key is written "X301" in capitals, yet it still reaches the lock 1-2 tip, which is x301.
    // ShownToolTip gives the text the way the tip displays it.
    pack.Add(QStringLiteral("X301"), QStringLiteral("<b>Sperre</b> 1-2"));
    pack.Add(QStringLiteral("x304"), QStringLiteral("Fett"));
    pack.Add(QStringLiteral("x306"), QStringLiteral("Unter & streichen"));
    colLangText.Replace(pack, TextSource::LanguagePack);
    panel.LangChangeText();
    // An empty text in the pack empties Check3. x302, x303 and x305 are missing from the pack, so
    // those controls keep their previous texts.
    EXPECT_EQ(panel.Check3->text(), QString());
    EXPECT_EQ(ShownToolTip(panel.cmd12->toolTip()), "<b>Sperre</b> 1-2");
    EXPECT_EQ(panel.cmd34->toolTip(), "Lock 3-4");
    EXPECT_EQ(panel.Check1->text(), "Transparent");
    EXPECT_EQ(panel.Buttons[1]->toolTip(), "Fett");
    EXPECT_EQ(panel.Buttons[2]->toolTip(), "Italic");
    EXPECT_EQ(ShownToolTip(panel.Buttons[3]->toolTip()), "Unter & streichen");
}

TEST_F(ToolsPanel, TheTextKeyGeneratorNumbersThePanelsTextsAsTheTextTableHasThem) {
    StartUp();
    // Numbering starts at 300 and ends with LangKeyNumber at 307, one past the panel's seven
    // texts.
    ASSERT_EQ(Panel().GetObjectText1(300), TextWalkResult::Done);
    EXPECT_EQ(LangKeyNumber, 307);
    QStringList lines;
    for (const TextCollection::Entry& entry : colLangFileLines.Entries()) lines << entry.Text;
    QStringList fromTable;
    for (const BuiltInText& row : BuiltInEnglishTable()) {
        // A key such as "x304" becomes 304 by dropping its first character. Only rows 300 to 306
        // are compared with the lines GetObjectText1 produced.
        const int number = QString::fromLatin1(row.Key).mid(1).toInt();
        if (number >= 300 && number <= 306) fromTable << QStringLiteral("%1::%2").arg(number).arg(row.Text);
    }
    EXPECT_EQ(lines, fromTable);
    QString assign;
    ASSERT_TRUE(colLangAssignLines.TryGetText(QStringLiteral("x304"), assign));
    // Each key also gets an assignment line that shows which control takes the text.
    EXPECT_EQ(assign, "Toolbar1.Buttons(1).ToolTipText=colLangText(\"x304\")");
    EXPECT_EQ(Panel().Check3->text(), "Subtract 1-2");  // the controls keep their texts
}

}  // namespace
