// Printing the print panel's frames: the page composed onto an image, then
// printed through the shared printer to a PDF file and read back as pixels
// (with pdftoppm, when poppler-utils is installed); the confirmation, the
// pointer, Print Setup's page kept across relayouts, and a frame whose
// bitmap is gone.
#include "annotate/PrintJob.h"
#include "platform/ScreenPointer.h"
#include "tests/annotate/PrintPanelFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <array>

namespace {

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

QColor At(const QImage& image, double xTwips, double yTwips, double twipsPerPixel) {
    return image.pixelColor(static_cast<int>(xTwips / twipsPerPixel), static_cast<int>(yTwips / twipsPerPixel));
}

bool Near(const QColor& a, const QColor& b, int tolerance = 6) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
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

QString Pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }

// The first page of pdf rendered at 72 dots per inch (20 twips a pixel);
// a null image without pdftoppm.
QImage RenderFirstPage(const QString& pdf) {
    const QString tool = Pdftoppm();
    if (tool.isEmpty()) return {};
    const QString prefix = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    QProcess process;
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                         QStringLiteral("-singlefile"), pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    const QImage page(prefix + QStringLiteral(".png"));
    if (qEnvironmentVariableIsSet("VANTOREL_KEEP_PRINT")) {
        QFile::copy(pdf, qEnvironmentVariable("VANTOREL_KEEP_PRINT") + QStringLiteral(".pdf"));
        page.save(qEnvironmentVariable("VANTOREL_KEEP_PRINT") + QStringLiteral(".png"));
    }
    return page;
}

// The PDF has exactly one page, of the given size in points.
void ExpectOnePage(const QString& pdf, int widthPoints, int heightPoints) {
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf.toStdString();
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF")));
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
    const QRegularExpression mediaBox(
        QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+%1(\\.0*)?\\s+%2(\\.0*)?\\s*\\]").arg(widthPoints).arg(heightPoints));
    EXPECT_TRUE(text.contains(mediaBox)) << mediaBox.pattern().toStdString();
}

class Printing : public PrintingFixture {
protected:
    // Windows 0 to 3 show images 1 to 4 and are captured into frames 0 to 3;
    // returns the centre colour of each saved bitmap.
    std::vector<QColor> CaptureFourWindows() {
        std::vector<QColor> centres;
        for (int w = 0; w < 4; ++w) {
            Open(w, w);
            GetImage();
            const QImage saved(TempFile(w), "BMP");
            centres.push_back(saved.pixelColor(saved.width() / 2, saved.height() / 2));
        }
        return centres;
    }

    // The PDF holds one page of the given size in points with each frame's
    // picture in its cell, white margins and white gaps between the cells.
    void ExpectTwoByTwoPage(int widthPoints, int heightPoints, const std::vector<QColor>& centres) {
        ExpectOnePage(PdfPath(), widthPoints, heightPoints);
        if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed: pixels not checked";
        const QImage page = RenderFirstPage(PdfPath());
        ASSERT_EQ(page.size(), QSize(widthPoints, heightPoints));
        for (int f = 0; f < 4; ++f) {
            const double x = 1224 + (f % 2) * 4896 + 4590 / 2;
            const double y = 1224 + (f / 2) * 4896 + 4590 / 2;
            EXPECT_TRUE(Near(At(page, x, y, 20), centres[f]))
                << "frame " << f << ": " << At(page, x, y, 20).name().toStdString() << " instead of "
                << centres[f].name().toStdString();
            // Just inside the cell's left edge the picture shows, not the page.
            EXPECT_NE(At(page, 1224 + (f % 2) * 4896 + 60, y, 20), QColor(Qt::white)) << f;
        }
        EXPECT_EQ(At(page, 600, 600, 20), QColor(Qt::white));
        EXPECT_EQ(At(page, 1224 + 4590 + 150, 3500, 20), QColor(Qt::white));  // between the columns
        EXPECT_EQ(At(page, 3500, 1224 + 4590 + 150, 20), QColor(Qt::white));  // between the rows
        EXPECT_EQ(At(page, 1224 + 9792 + 100, 3500, 20), QColor(Qt::white));  // right of the square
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
    EXPECT_EQ(messages_.seen.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
    EXPECT_EQ(ScreenPointer::Current(), ScreenPointer::Pointer::Arrow);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    // The panel goes on working: a new snapshot of frame 1 prints.
    ClickFrame(1);
    GetImage();
    Print();
    EXPECT_TRUE(QFileInfo::exists(PdfPath()));
}

// Print Setup on the shared printer, answered by turning the page: the
// panel keeps the turned page through a relayout and a tab switch, and the
// page printed is turned, with the cells where the shorter side puts them.
TEST_F(Printing, PrintSetupTurnsThePageForGood) {
    bool turned = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPageSetupDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        if (landscape) {
            landscape->click();
            turned = true;
        }
        dialog->accept();
    });
    PrintSetup(&form());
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
