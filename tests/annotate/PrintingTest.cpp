// Printing the print panel's frames: the page composed onto an image, then
// printed through the shared printer to a PDF file and read back as pixels
// (with pdftoppm, when poppler-utils is installed); the confirmation, the
// pointer, Print Setup's page kept across relayouts, and a frame whose
// bitmap is gone.
#include "annotate/PrintJob.h"
#include "platform/ScreenPointer.h"
#include "tests/annotate/PrintPanelFixture.h"
#include "tests/annotate/PrintedPage.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

#include <array>

namespace {

using printtest::At;
using printtest::Near;
using printtest::PrintingFixture;
using printtest::PrintPanelFixture;

const std::array<QColor, 9> kFrameColors = {
    QColor(255, 0, 0),   QColor(0, 160, 0),   QColor(0, 0, 255),   QColor(255, 160, 0), QColor(160, 0, 160),
    QColor(0, 160, 160), QColor(128, 64, 0),  QColor(64, 64, 64),  QColor(200, 200, 0)};

QImage Solid(const QColor& color) {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The page drawn onto an image at one pixel per 20 twips (72 per inch).
QImage ComposeOntoImage(const PrintPanelState& state, int pageWidth, int pageHeight) {
    const std::vector<PrintPageCell> cells = ComposePrintPage(state, pageWidth, pageHeight);
    std::vector<QImage> pictures;
    for (const PrintPageCell& cell : cells) pictures.push_back(Solid(kFrameColors[cell.Frame]));
    QImage page(pageWidth / 20, pageHeight / 20, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(1.0 / 20, 1.0 / 20);
    PaintPrintPage(painter, cells, pictures);
    return page;
}

TEST(PrintPageComposition, EachCellCentreCarriesItsFramesColourWithWhiteMarginsAndGaps) {
    for (const int n : {1, 2, 3}) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << n << " x " << n << (turned ? " turned" : ""));
            PrintPanelState state;
            state.PrintLayout = static_cast<int16_t>(n);
            state.PrintFrameFilled.fill(-1);
            const int width = turned ? 15840 : 12240;
            const int height = turned ? 12240 : 15840;
            const QImage page = ComposeOntoImage(state, width, height);

            // 12240 twips across the shorter side: margin 1224, square 9792.
            const double cell = 9792.0 / n;
            const double size = n == 1 ? 9792 : n == 2 ? 4590 : 3060;
            for (int f = 0; f < n * n; ++f) {
                const double x = 1224 + (f % n) * cell + size / 2;
                const double y = 1224 + (f / n) * cell + size / 2;
                EXPECT_EQ(At(page, x, y, 20), kFrameColors[f]) << "frame " << f;
            }
            EXPECT_EQ(At(page, 600, 600, 20), QColor(Qt::white));
            EXPECT_EQ(At(page, 1224 + 9792 + 300, 3000, 20), QColor(Qt::white));
            if (n > 1) {
                // Between the first two columns.
                EXPECT_EQ(At(page, 1224 + (size + cell) / 2, 1224 + size / 2, 20), QColor(Qt::white));
            }
        }
    }
}

class Printing : public PrintingFixture {
protected:
    // Windows 0 to 3 show images 1 to 4 and are captured into frames 0 to 3.
    std::vector<QColor> CaptureFourWindows() {
        return PrintingFixture::CaptureFourWindows([this](int w) { Open(w, w); });
    }

    void ExpectTwoByTwoPage(int widthPoints, int heightPoints, const std::vector<QColor>& centres) {
        if (!printtest::ExpectTwoByTwoPage(PdfPath(), widthPoints, heightPoints, centres)) {
            GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: pixels not checked";
        }
    }
};

TEST_F(Printing, ATwoByTwoPageAsksOnceAndPrintsEachFrameInItsCell) {
    const std::vector<QColor> centres = CaptureFourWindows();
    // The four images differ in grey, so each cell's colour tells its frame.
    for (int f = 1; f < 4; ++f) EXPECT_NE(centres[f], centres[f - 1]);
    ASSERT_TRUE(panel().PFButton[3]->isEnabled());
    EXPECT_EQ(PrintPanel.PrintPageWidth, 12240);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 15840);

    Print();
    ASSERT_EQ(messages_.seen.size(), 1u);
    EXPECT_EQ(messages_.seen[0].prompt, QStringLiteral("     Print selected images ?"));
    EXPECT_EQ(messages_.seen[0].title, QStringLiteral("Vantorel"));
    EXPECT_EQ(messages_.seen[0].buttons, MsgBox::Buttons::YesNo);
    // The pointer is the arrow everywhere afterwards, not the hourglass.
    EXPECT_EQ(ScreenPointer::Current(), ScreenPointer::Pointer::Arrow);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    ExpectTwoByTwoPage(612, 792, centres);
    // The job is named after the program, never after the patient.
    if (!printtest::Pdfinfo().isEmpty()) EXPECT_EQ(printtest::PdfTitle(PdfPath()), QStringLiteral("Vantorel"));
}

TEST_F(Printing, AnswerNoPrintsNothing) {
    Open(0, 0);
    GetImage();
    messages_.answer = MsgBox::Answer::No;
    Print();
    EXPECT_EQ(messages_.seen.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}

TEST_F(Printing, NoShownFrameFilledAsksNothingAndPrintsNothing) {
    Open(0, 0);
    ClickLayout(3);
    ClickFrame(4);
    for (int i = 0; i < 5; ++i) GetImage();  // frames 4 to 8
    ClickLayout(2);
    Print();
    EXPECT_TRUE(messages_.seen.empty());
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
    EXPECT_TRUE(form().Slika[CurWindow]->hasFocus());
}

TEST_F(Printing, AFrameWhoseBitmapIsGoneEndsTheJobWithThePointerBack) {
    Open(0, 0);
    GetImage();
    GetImage();
    ASSERT_TRUE(QFile::remove(TempFile(1)));

    Print();
    // Asked once, then told once which printer did not print and why.
    ASSERT_EQ(messages_.seen.size(), 2u);
    const QString told = messages_.seen[1].prompt;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(PdfPath()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("frame 2"))) << told.toStdString();
    EXPECT_EQ(messages_.seen[1].buttons, MsgBox::Buttons::OkOnly);
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
    EXPECT_EQ(ScreenPointer::Current(), ScreenPointer::Pointer::Arrow);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // The panel goes on working: a new snapshot of frame 1 prints, silently.
    ClickFrame(1);
    GetImage();
    Print();
    EXPECT_TRUE(QFileInfo::exists(PdfPath()));
    EXPECT_EQ(messages_.seen.size(), 3u);
}

// Print Setup on the shared printer, answered by turning the page: the
// panel keeps the turned page through a relayout and a tab switch, and the
// page printed is turned, with the cells where the shorter side puts them.
// The dialog offers the printer, its paper and the turn, and nothing the
// printed page would ignore (margins, pages per sheet).
TEST_F(Printing, PrintSetupTurnsThePageForGood) {
    bool turned = false;
    QStringList offered;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("PrintSetupDialog")) return;
        auto* printer = dialog->findChild<QComboBox*>(QStringLiteral("printer"));
        for (int i = 0; printer && i < printer->count(); ++i) offered << printer->itemText(i);
        EXPECT_TRUE(dialog->findChildren<QAbstractSpinBox*>().isEmpty());
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        if (landscape) {
            landscape->click();
            turned = true;
        }
        static_cast<QDialog*>(dialog)->accept();
    });
    PrintSetup(&form());
    EXPECT_EQ(offered, QStringList{QStringLiteral("Test printer")});
    ASSERT_TRUE(turned) << "no page setup dialog with a landscape choice";
    EXPECT_EQ(PrintPanel.PrintPageWidth, 15840);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 12240);

    form().resize(form().width() + 30, form().height());
    QCoreApplication::processEvents();
    ClickTab(1);
    ClickTab(3);
    EXPECT_EQ(PrintPanel.PrintPageWidth, 15840);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 12240);

    const std::vector<QColor> centres = CaptureFourWindows();
    Print();
    ExpectTwoByTwoPage(792, 612, centres);
}

TEST_F(PrintPanelFixture, PrintSetupWithoutAPrinterDoesNothing) {
    PrintPanel.PrintPageWidth = 1;
    PrintSetup(&form());  // would block on a dialog if it opened one
    EXPECT_EQ(PrintPanel.PrintPageWidth, 1);
}

}  // namespace
