// The about box with its credits, the key-reference window and the hidden
// credits window, on the offscreen platform with real clicks and keys.
#include "VantorelVersion.h"
#include "platform/DocumentLauncher.h"
#include "tests/support/MainWindowFixture.h"
#include "texts/AboutForm.h"
#include "texts/CreditsWindow.h"
#include "texts/GuidePictures.h"
#include "texts/HelpForm.h"
#include "texts/InfoTexts.h"
#include "texts/TextCollection.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// Open gives each window the main form as parent, shows it and returns it owned, so the window
// goes away at the end of the test.
class InfoWindowFixture : public MainWindowFixture {
protected:
    template <typename Window>
    std::unique_ptr<Window> Open() {
        auto window = std::make_unique<Window>(&Form());
        window->show();
        return window;
    }
};

// ---- AboutForm -------------------------------------------------------------------

TEST_F(InfoWindowFixture, TheAboutBoxShowsTheProjectsVersionAndBuild) {
    auto about = Open<AboutForm>();
    // The two leading blanks come from the dialog caption rule tested on the texts themselves.
    EXPECT_EQ(about->windowTitle(), "  About");
    EXPECT_EQ(about->Label1->text(),
              QStringLiteral("V. %1.%2").arg(VantorelVersion::kMajor).arg(VantorelVersion::kMinor));
    EXPECT_EQ(about->Label3->text(), QStringLiteral("Build %1").arg(VantorelVersion::kRevision));
    // The position matters below: the credits box must end above this label.
    EXPECT_EQ(about->Label1->pos(), QPoint(12, 328));
    // The maker's lines name the project, nobody else.
    EXPECT_EQ(about->Text1->text(), "Vantorel contributors");
    EXPECT_EQ(about->Command3->text(), "Vantorel Online");
    EXPECT_FALSE(about->Text2->isVisible());
    // The button's target is no line of its own: a bare file path reads
    // as a fault, not as an address.
    for (const QLabel* label : about->findChildren<QLabel*>()) {
        // The target name must appear in no label of the box, only behind the button.
        EXPECT_FALSE(label->text().contains(QStringLiteral("vantorel_help"))) << label->text().toStdString();
    }
}

TEST_F(InfoWindowFixture, TheButtonCaptionsStayAsDesignedInEveryLanguage) {
    TextCollection pack;
    pack.Add(QStringLiteral("x700"), QStringLiteral("U redu"));
    pack.Add(QStringLiteral("x84"), QStringLiteral("O &programu"));
    // The pack gives texts for x700 and x84; LangChangeText applies them, and x84 reaches the
    // about box's title with its '&' dropped.
    colLangText.Replace(pack, TextSource::LanguagePack);
    form_->LangChangeText();  // the caption is the Help entry's, as applied
    auto about = Open<AboutForm>();
    EXPECT_EQ(about->windowTitle(), "  O programu");
    // Although the pack has an x700 text, the about box keeps its designed button captions.
    EXPECT_EQ(about->Command1->text(), "OK");
    EXPECT_EQ(about->Command2->text(), "Credits");
}

TEST_F(InfoWindowFixture, CreditsCoverTheUpperBoxInTheLanguageOfThePacksFileName) {
    const struct {
        // The cases run in order and StoreText keeps the stored path, so the case with no path
        // must come before any other.
        const char* langFilePath;  // nullptr: never set
        const char* team;
    } cases[] = {
        {nullptr, "Development Team"},
        {"English", "Development Team"},
        {"/opt/vantorel/Lang/SRPSKI.txt", "Razvojni Tim"},
        {"/opt/vantorel/Lang/Srpski-latinica.txt", "Razvojni Tim"},
        {"/home/srpski/Lang/English.txt", "Development Team"},  // a folder name does not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.langFilePath ? c.langFilePath : "(none)");
        if (c.langFilePath) StoreText("LangFilePath", QString::fromUtf8(c.langFilePath));
        auto about = Open<AboutForm>();
        // Command2 is the Credits button; the first click shows Text2 over the upper part of the
        // box.
        QTest::mouseClick(about->Command2, Qt::LeftButton);
        ASSERT_TRUE(about->Text2->isVisible());
        const QStringList lines = about->Text2->toPlainText().split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 20);
        EXPECT_EQ(lines[2], c.team);
        // Over the logo and the Credits button; version, build and OK stay free.
        const QRect credits = about->Text2->geometry();
        EXPECT_EQ(credits, QRect(10, 10, 260, 303));
        EXPECT_LT(credits.bottom(), about->Label1->y());
        EXPECT_LT(credits.bottom(), about->Command1->y());
        // Pressed again: the same text, and OK still closes the box.
        QTest::mouseClick(about->Command2, Qt::LeftButton);
        // A second click neither hides the credits nor adds to them.
        EXPECT_EQ(about->Text2->toPlainText().split(QLatin1Char('\n')), lines);
        QTest::mouseClick(about->Command1, Qt::LeftButton);
        EXPECT_FALSE(about->isVisible());
    }
}

TEST_F(InfoWindowFixture, TheWebButtonOpensTheProgramsHelpPageAndTheBoxStaysOpenWhenThatFails) {
    std::vector<QUrl> opened;
    // The handler records each address and reports failure, so the test sees what the button opens
    // without starting anything.
    DocumentLauncher::SetHandler([&](const QUrl& url) {
        opened.push_back(url);
        return false;
    });
    auto about = Open<AboutForm>();
    QTest::mouseClick(about->Command3, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath())
                                                 .filePath(QStringLiteral("help/vantorel_help.html"))));
    // A failed open leaves the box on screen.
    EXPECT_TRUE(about->isVisible());
}

// ---- HelpForm ----------------------------------------------------------------------

TEST_F(InfoWindowFixture, TheKeyReferenceShowsItsEnglishTextWithTheOkOfThePack) {
    TextCollection pack;
    pack.Add(QStringLiteral("x700"), QStringLiteral("U redu"));
    // Only x700 is given: the OK button takes "U redu" while the title keeps its designed "Help".
    colLangText.Replace(pack, TextSource::LanguagePack);
    auto help = Open<HelpForm>();
    EXPECT_EQ(help->windowTitle(), "  Help");
    EXPECT_EQ(help->Command1->text(), "U redu");
    const QString text = help->Text1->toPlainText();
    // The text's CR LF line ends are compared here as single '\n' characters.
    EXPECT_TRUE(text.startsWith(QStringLiteral("\nMouse:\n- Press left button")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nF1 - 1 or 4 windows/images \n")));
    EXPECT_EQ(help->size(), QSize(482, 363));
    // The OK button lies over the text area.
    EXPECT_TRUE(help->Command1->geometry().intersects(help->Text1->geometry()));
}

TEST_F(InfoWindowFixture, TheKeyReferenceClosesWithOkOrAnyButtonReleasedOverTheText) {
    // With no texts loaded, the buttons keep their designed captions.
    ResetTextsState();
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        auto help = Open<HelpForm>();
        EXPECT_EQ(help->Command1->text(), "OK");  // no texts yet: designed
        // A click inside the text's viewport with any of the three buttons closes the window.
        QTest::mouseClick(help->Text1->viewport(), button, {}, QPoint(40, 40));
        EXPECT_FALSE(help->isVisible()) << button;
    }
    auto help = Open<HelpForm>();
    QTest::mouseClick(help->Command1, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
}

// ---- frmGame7 ------------------------------------------------------------------------

TEST_F(InfoWindowFixture, TheHiddenCreditsRevealTheirPictureOneMosaicStepASecond) {
    auto window = Open<frmGame7>();
    EXPECT_EQ(window->size(), QSize(300, 267));
    // The reveal starts at the coarsest version, 4, with a one-second timer.
    EXPECT_EQ(window->FrameNo, 4);
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    EXPECT_EQ(window->Background(), window->Image1[4]);
    EXPECT_EQ(window->Image1[0], GuidePictures::CreditsPicture().convertToFormat(QImage::Format_RGB32));
    // Each version coarser than the one before: its squares hold one colour.
    const int blocks[5] = {1, 4, 8, 15, 30};
    for (int k = 1; k < 5; ++k) {
        const QImage& frame = window->Image1[k];
        EXPECT_EQ(frame.pixel(0, 0), frame.pixel(blocks[k] - 1, blocks[k] - 1)) << k;
        EXPECT_NE(frame, window->Image1[k - 1]) << k;
    }
    for (int shown : {3, 2, 1, 0}) {
        // Each tick lowers FrameNo by one, and the background follows it down to the clear
        // picture, Image1[0].
        window->Timer1_Timer();
        EXPECT_EQ(window->FrameNo, shown);
        EXPECT_EQ(window->Background(), window->Image1[shown]);
    }
    // The fifth tick ends the reveal: FrameNo -1, the timer stops and the clear picture stays.
    window->Timer1_Timer();
    EXPECT_EQ(window->FrameNo, -1);
    EXPECT_FALSE(window->Timer1->isActive());
    EXPECT_EQ(window->Background(), window->Image1[0]);
    // What the user sees: the clear picture, the two lines under it.
    const QImage shown = window->grab().toImage();
    // The pixel at (150, 100) on screen matches the clear picture: no label covers that point.
    EXPECT_EQ(shown.pixel(150, 100), window->Image1[0].pixel(150, 100));
    EXPECT_EQ(window->Label2->text(), "Vantorel contributors");
    EXPECT_GE(window->Label1->y(), 215);
}

TEST_F(InfoWindowFixture, TheHiddenCreditsCloseOnAClickOrATypedCharacterButNotOnArrowOrFunctionKeys) {
    auto window = Open<frmGame7>();
    // Arrow, function and modifier keys leave the window open; a typed letter closes it.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Down, Qt::Key_F5, Qt::Key_Shift}) {
        QTest::keyClick(window.get(), key);
        EXPECT_TRUE(window->isVisible()) << key;
    }
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_FALSE(window->isVisible());

    auto clicked = Open<frmGame7>();
    // A single tick leaves the reveal half done when the click comes.
    clicked->Timer1_Timer();  // in the middle of the reveal
    QTest::mouseClick(clicked.get(), Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_FALSE(clicked->isVisible());
    // A click on one of the lines is a click on the window.
    auto onLine = Open<frmGame7>();
    // Label2 does not keep the click for itself: pressing at its centre closes the window.
    QTest::mouseClick(onLine.get(), Qt::LeftButton, {}, onLine->Label2->geometry().center());
    EXPECT_FALSE(onLine->isVisible());
}

}  // namespace
