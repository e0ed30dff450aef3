// The print panel on a started main window, driven by clicks: layouts and
// frame selection, snapshots and their captions, clearing, and the state
// kept across relayouts and tab switches.
#include "tests/annotate/PrintPanelFixture.h"
#include "texts/ControlsText.h"
#include "texts/TextCollection.h"

#include "tests/support/ShownToolTip.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>

#include <future>

namespace {

using printtest::PrintPanelFixture;

// True when the frame's drawing (inside its outline) has a dark pixel: a
// caption line printed in black.
bool HasDarkPixels(PictureBox& frame) {
    const QImage& image = frame.Image();
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 100) return true;
        }
    }
    return false;
}

TEST_F(PrintPanelFixture, StartsWithFourEmptyFramesFrameZeroSelectedAndThumbnailsOn) {
    EXPECT_EQ(PrintPanel.PrintLayout, 2);
    EXPECT_EQ(ShownFrames(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(FrameSelected(0));
    for (int f = 1; f < 4; ++f) EXPECT_EQ(FrameColor(f), panel().palette().color(QPalette::Window)) << f;
    EXPECT_TRUE(panel().chkPrint->isChecked());
    for (int f = 0; f < kPrintFrames; ++f) {
        EXPECT_FALSE(panel().imgP1[f]->isHidden()) << f;
        EXPECT_EQ(PrintPanel.PrintFrameFilled[f], 0) << f;
    }
    EXPECT_EQ(panel().cmdPSize[1]->toolTip(), QStringLiteral("2 x 2"));
    EXPECT_EQ(panel().PFButton[0]->text(), QStringLiteral("Get image"));
}

TEST_F(PrintPanelFixture, EachLayoutButtonShowsItsFramesInTheBandAndSelectsFrameZero) {
    const int width = panel().width();
    const struct {
        int n;
        std::vector<int> frames;
    } cases[] = {{3, {0, 1, 2, 3, 4, 5, 6, 7, 8}}, {1, {0}}, {2, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        ClickFrame(c.n == 1 ? 3 : 1);  // some other frame selected before
        ClickLayout(c.n);
        EXPECT_EQ(PrintPanel.PrintLayout, c.n);
        EXPECT_EQ(ShownFrames(), c.frames);
        EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
        EXPECT_TRUE(FrameSelected(0));
        EXPECT_TRUE(form().Slika[CurWindow]->hasFocus());
        // Rows of n frames from 3 pixels in, the last column ending 5 pixels
        // before the panel's edge, the band from 10 to about 150 pixels.
        for (int f : c.frames) {
            const QRect frame = panel().PTxt[f]->geometry();
            if (f % c.n == 0) EXPECT_EQ(frame.left(), 3) << f;
            if (f % c.n == c.n - 1) EXPECT_NEAR(frame.x() + frame.width(), width - 5, 1) << f;
            if (f / c.n == 0) EXPECT_EQ(frame.top(), 10) << f;
            if (f / c.n == c.n - 1) EXPECT_NEAR(frame.y() + frame.height(), 150, 2) << f;
            // The thumbnail is a square at the frame's right end.
            const QRect thumbnail = panel().imgP1[f]->geometry();
            EXPECT_EQ(thumbnail.width(), thumbnail.height()) << f;
            EXPECT_EQ(thumbnail.right(), frame.width() - 2) << f;
        }
    }
}

TEST_F(PrintPanelFixture, AClickOnAThumbnailOrWithTheRightButtonSelectsTheFrame) {
    Open(0, 0);
    GetImage();  // frame 0 now shows a thumbnail
    ClickFrame(3, Qt::RightButton);
    EXPECT_EQ(PrintPanel.CurPrintFrame, 3);
    EXPECT_TRUE(FrameSelected(3));
    EXPECT_FALSE(FrameSelected(1));

    QLabel* thumbnail = panel().imgP1[0];
    QTest::mouseClick(thumbnail, Qt::LeftButton, {}, thumbnail->rect().center());
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_TRUE(FrameSelected(0));
    EXPECT_FALSE(FrameSelected(3));
    EXPECT_TRUE(form().Slika[CurWindow]->hasFocus());
}

TEST_F(PrintPanelFixture, GetImageTakesTheActiveWindowWithLowerCaseCaptionsAndSelectsTheNextFrame) {
    Open(1, 2);
    GetImage();

    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], -1);
    // Header texts 1, 6 and 5: patient number, study and image.
    EXPECT_EQ(PrintPanel.PrintCaption1[0], QStringLiteral("pr12"));
    EXPECT_EQ(PrintPanel.PrintCaption2[0], QStringLiteral("study 0"));
    EXPECT_EQ(PrintPanel.PrintCaption3[0], QStringLiteral("image 3"));
    EXPECT_EQ(PrintPanel.CurPrintFrame, 1);
    EXPECT_TRUE(FrameSelected(1));
    EXPECT_FALSE(FrameSelected(0));

    // The bitmap in the run's temporary folder is the window as drawn, and
    // so are the thumbnail and the window's persistent picture.
    ASSERT_FALSE(TempFolder.isEmpty());
    EXPECT_EQ(TempFile(0), TempFolder + QStringLiteral("imatmp0.bmp"));
    const QImage saved(TempFile(0), "BMP");
    ASSERT_FALSE(saved.isNull());
    const QImage shown = form().Slika[1]->Image().convertToFormat(saved.format());
    EXPECT_EQ(saved, shown);
    EXPECT_TRUE(form().Slika[1]->HasPicture());
    EXPECT_EQ(panel().imgP1[0]->pixmap().toImage().convertToFormat(saved.format()), saved);
}

TEST_F(PrintPanelFixture, SnapshotsAdvanceAndWrapInEveryLayout) {
    Open(0, 0);
    ClickLayout(3);
    ClickFrame(7);
    GetImage();
    EXPECT_EQ(PrintPanel.CurPrintFrame, 8);
    GetImage();
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_EQ(PrintPanel.PrintFrameFilled[8], -1);

    ClickLayout(1);
    GetImage();
    GetImage();
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_TRUE(FrameSelected(0));
}

TEST_F(PrintPanelFixture, AWindowWithoutAnImageGivesNoSnapshot) {
    CurWindow = 2;  // never opened
    GetImage();
    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], 0);
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_FALSE(QFileInfo::exists(TempFile(0)));
}

TEST_F(PrintPanelFixture, ASnapshotThatCannotBeSavedLeavesTheFrameEmpty) {
    // A folder standing where the bitmap would go.
    ASSERT_TRUE(QDir().mkpath(TempFile(0)));
    Open(0, 0);
    GetImage();
    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], 0);
    EXPECT_EQ(PrintPanel.PrintCaption1[0], QString());
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_TRUE(panel().imgP1[0]->pixmap().isNull());
    ASSERT_TRUE(QDir(TempFile(0)).removeRecursively());

    // The next try, with the way clear, works.
    GetImage();
    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], -1);
}

TEST_F(PrintPanelFixture, ThumbnailsOffShowCaptionLinesOfFilledFramesOnly) {
    Open(0, 0);
    GetImage();
    Click(panel().chkPrint);
    EXPECT_FALSE(panel().chkPrint->isChecked());
    EXPECT_TRUE(panel().imgP1[0]->isHidden());
    EXPECT_TRUE(HasDarkPixels(*panel().PTxt[0]));
    EXPECT_FALSE(HasDarkPixels(*panel().PTxt[1]));
    EXPECT_TRUE(form().Slika[CurWindow]->hasFocus());

    // Selecting another frame redraws the first with its captions.
    ClickFrame(2);
    EXPECT_TRUE(HasDarkPixels(*panel().PTxt[0]));

    Click(panel().chkPrint);
    EXPECT_FALSE(panel().imgP1[0]->isHidden());
    EXPECT_FALSE(HasDarkPixels(*panel().PTxt[0]));
}

TEST_F(PrintPanelFixture, ClearAllEmptiesThumbnailsAndLeavesNoOldCaptionsBehind) {
    Open(0, 0);
    GetImage();
    GetImage();
    ClearAll();
    for (int f = 0; f < kPrintFrames; ++f) {
        EXPECT_EQ(PrintPanel.PrintFrameFilled[f], 0) << f;
        EXPECT_TRUE(panel().imgP1[f]->pixmap().isNull()) << f;
    }
    EXPECT_TRUE(form().Slika[CurWindow]->hasFocus());
    Click(panel().chkPrint);  // thumbnails off
    EXPECT_FALSE(HasDarkPixels(*panel().PTxt[0]));
    EXPECT_FALSE(HasDarkPixels(*panel().PTxt[1]));
}

TEST_F(PrintPanelFixture, ClearEmptiesOnlyTheSelectedFrame) {
    Open(0, 0);
    GetImage();
    GetImage();
    ClickFrame(1);
    ClearFrame();
    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], -1);
    EXPECT_EQ(PrintPanel.PrintFrameFilled[1], 0);
    EXPECT_FALSE(panel().imgP1[0]->pixmap().isNull());
    EXPECT_TRUE(panel().imgP1[1]->pixmap().isNull());
}

TEST_F(PrintPanelFixture, ALayoutChangeKeepsSnapshotsItDoesNotShow) {
    Open(0, 0);
    ClickLayout(3);
    ClickFrame(2);
    GetImage();
    ClickLayout(2);
    // Frame 2 now stands in row 1, column 0 and still holds its snapshot.
    EXPECT_EQ(PrintPanel.PrintFrameFilled[2], -1);
    EXPECT_EQ(panel().PTxt[2]->geometry().left(), 3);
    EXPECT_GT(panel().PTxt[2]->geometry().top(), panel().PTxt[0]->geometry().bottom());
    EXPECT_FALSE(panel().imgP1[2]->pixmap().isNull());
}

TEST_F(PrintPanelFixture, RelayoutsAndTabSwitchesReselectFrameZeroAndKeepSnapshots) {
    Open(0, 0);
    GetImage();
    ClickFrame(3);
    form().resize(form().width() + 40, form().height() + 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_TRUE(FrameSelected(0));
    EXPECT_FALSE(FrameSelected(3));

    ClickFrame(2);
    ClickTab(2);
    EXPECT_FALSE(panel().isVisible());
    ClickTab(3);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(PrintPanel.CurPrintFrame, 0);
    EXPECT_TRUE(FrameSelected(0));
    EXPECT_EQ(PrintPanel.PrintFrameFilled[0], -1);
}

// The print system answers only when the test lets it, as a slow print
// server would.
class LateAnswer : public PrintPanelFixture {
protected:
    void SetUp() override {
        waitForAnswer_ = false;
        PrintToPdf(output_.filePath(QStringLiteral("late.pdf")));
        PrintPanelFixture::SetUp();
    }
    void TearDown() override {
        Answer();
        PrintPanelFixture::TearDown();
    }
    std::function<PrintSystem::Printers()> PrinterQuery() override {
        return [answered = answered_] {
            answered.wait();
            return TestPrinters();
        };
    }
    void Answer() {
        if (!given_) release_.set_value();
        given_ = true;
    }

    std::promise<void> release_;
    std::shared_future<void> answered_ = release_.get_future().share();
    bool given_ = false;
    QTemporaryDir output_;
};

TEST_F(LateAnswer, TheWindowGoesOnWithoutItAndItsArrivalEnablesPrint) {
    // Relayouts and tab switches, which used to ask the print system
    // themselves, do not wait for it.
    form().resize(form().width() + 40, form().height());
    ClickTab(2);
    ClickTab(3);
    EXPECT_TRUE(panel().isVisible());
    EXPECT_FALSE(SharedPrinter::Answered());
    EXPECT_FALSE(PrinterExists);
    EXPECT_FALSE(panel().PFButton[3]->isEnabled());

    Answer();
    QTRY_VERIFY_WITH_TIMEOUT(panel().PFButton[3]->isEnabled(), 10000);
    EXPECT_TRUE(PrinterExists);
    EXPECT_EQ(PrintPanel.PrintPageWidth, 12240);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 15840);
    // Later layouts keep the answer.
    ClickTab(2);
    ClickTab(3);
    EXPECT_TRUE(panel().PFButton[3]->isEnabled());
}

// The tooltip a hovering pointer brings up over widget.
QString ShownTip(QWidget* widget) {
    QToolTip::hideText();  // fades out, so wait until it is gone
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint at = widget->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? ShownToolTip(QToolTip::text()) : QString();
}

TEST_F(PrintPanelFixture, WithoutAPrinterTheGreyedPrintSaysWhyWhileTipsAreShown) {
    QPushButton* print = panel().PFButton[3];
    EXPECT_FALSE(print->isEnabled());
    ShowTips = true;
    EXPECT_EQ(ShownTip(print), QStringLiteral("No printer is installed."));
    form().findChild<QAction*>(QStringLiteral("mnuWorkspace_5"))->trigger();  // Show Tool Tips off
    ASSERT_FALSE(ShowTips);
    EXPECT_EQ(ShownTip(print), QString());
}

TEST_F(PrintPanelFixture, ClosingTheProgramDeletesOnlyTheSnapshots) {
    Open(0, 0);
    GetImage();
    GetImage();
    const QString other = TempFolder + QStringLiteral("other.bmp");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFileInfo::exists(TempFile(1)));

    form().close();
    EXPECT_FALSE(QFileInfo::exists(TempFile(0)));
    EXPECT_FALSE(QFileInfo::exists(TempFile(1)));
    EXPECT_TRUE(QFileInfo::exists(other));
    QFile::remove(other);
}

TEST_F(PrintPanelFixture, TextsApplyInOrderUntilTheFirstMissingKey) {
    TextCollection texts;
    for (const auto& [key, text] : {std::pair{"x200", "eins"}, {"x201", "zwei"}, {"X202", "drei"},
                                    {"x204", "Leeren"}, {"x205", "Alle leeren"}, {"x206", "Bild holen"}}) {
        texts.Add(QString::fromLatin1(key), QString::fromUtf8(text));
    }
    colLangText.Replace(texts, TextSource::LanguagePack);
    panel().LangChangeText();
    EXPECT_EQ(panel().cmdPSize[0]->toolTip(), QStringLiteral("eins"));
    EXPECT_EQ(panel().cmdPSize[2]->toolTip(), QStringLiteral("drei"));
    // x203 is missing: it and every text after it stay.
    EXPECT_EQ(panel().PFButton[3]->text(), QStringLiteral("Print"));
    EXPECT_EQ(panel().PFButton[2]->text(), QStringLiteral("Clear"));
    EXPECT_EQ(panel().PFButton[0]->text(), QStringLiteral("Get image"));
}

TEST_F(PrintPanelFixture, TheTextKeyGeneratorGivesThePanelsOwnKeys) {
    ASSERT_EQ(panel().GetObjectText1(200), TextWalkResult::Done);
    EXPECT_EQ(LangKeyNumber, 207);
    const QStringList expected = {"200::1 x 1", "201::2 x 2", "202::3 x 3", "203::Print",
                                  "204::Clear", "205::Clear all", "206::Get image"};
    QStringList lines;
    for (const TextCollection::Entry& entry : colLangFileLines.Entries()) lines << entry.Text;
    EXPECT_EQ(lines, expected);
    QString assign;
    ASSERT_TRUE(colLangAssignLines.TryGetText(QStringLiteral("x203"), assign));
    EXPECT_EQ(assign, QStringLiteral("PFButton(3).caption=colLangText(\"x203\")"));
    // A second walk over the same numbers stops at its first one and says so.
    EXPECT_EQ(panel().GetObjectText1(200), TextWalkResult::NumberInUse);
    EXPECT_EQ(colLangFileLines.Entries().size(), 7);
}

}  // namespace
