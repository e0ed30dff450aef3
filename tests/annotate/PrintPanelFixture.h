// A started main window (Form_Load and the panels' start-up stage) on the
// print tab, shown, with a fixture patient folder of four images whose
// pictures differ in grey; the message box answers what the test says and
// records what was asked. PrintingFixture also has a printer installed: the
// shared printer, which the test points at a PDF file before start-up.
#pragma once

#include "annotate/PrintLayout.h"
#include "annotate/PrintPanel.h"
#include "annotate/SharedPrinter.h"
#include "platform/PictureBox.h"
#include "platform/TabStrip.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/NavigationFixture.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <vector>

namespace printtest {

// Image k (1 to 4) of patient "PR12" is one even grey, brighter with k; one
// bright pixel in the corner gives all four the same largest value, so their
// greys stay apart on the screen.
inline fixtures::ImageFileSpec GreyImage(int image) {
    fixtures::ImageFileSpec spec = fixtures::TypicalImage("Print Patient", "PR12", 0, image);
    spec.pixel = [image](int x, int y) { return static_cast<uint16_t>(x == 0 && y == 0 ? 4000 : 400 * image); };
    return spec;
}

class PrintPanelFixture : public viewertest::MainWindowTest {
protected:
    void SetUp() override {
        SharedPrinter::SetPrinterQuery(PrinterQuery());
        MainWindowTest::SetUp();
        StartForm(testsupport::kPanelsReady);
        if (waitForAnswer_) ASSERT_TRUE(QTest::qWaitFor([] { return SharedPrinter::Answered(); }, 10000));
        ASSERT_TRUE(panel().isVisible());  // the tab of a first start
    }

    // How the print system is asked; the question runs on its own thread, so
    // what it answers is fixed before it starts.
    virtual std::function<PrintSystem::Printers()> PrinterQuery() {
        const PrintSystem::Printers answer = printerInstalled_ ? TestPrinters() : PrintSystem::Printers();
        return [answer] { return answer; };
    }
    static PrintSystem::Printers TestPrinters() {
        return {{QStringLiteral("Test printer")}, QStringLiteral("Test printer")};
    }


    void TearDown() override {
        // Closing deletes this run's snapshots, as it does for the user.
        form_->close();
        SharedPrinter::SetPrinterQuery({});
        MainWindowTest::TearDown();
    }

    static void SetUpTestSuite() {
        std::vector<fixtures::FolderImage> images;
        for (int image = 1; image <= 4; ++image) images.push_back({"PR12", 0, image, ".ima", GreyImage(image)});
        ASSERT_TRUE(folder_.Write(images));
    }
    static void TearDownTestSuite() { folder_.Remove(); }

    ctlPrint& panel() { return *form_->ctlPrint1; }

    // Window w shows image `image` (0-based) of the fixture patient and is
    // the active window.
    void Open(int w, int image) { OpenPatient(w, folder_.path(), 0, 0, image); }

    static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ClickLayout(int n) { Click(panel().cmdPSize[n - 1]); }
    void ClickFrame(int f, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(panel().PTxt[f], button, {}, QPoint(4, 4));
    }
    void GetImage() { Click(panel().PFButton[0]); }
    void ClearAll() { Click(panel().PFButton[1]); }
    void ClearFrame() { Click(panel().PFButton[2]); }
    void Print() { Click(panel().PFButton[3]); }
    void ClickTab(int index) {
        QTabBar* bar = form_->TabStrip1->Bar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
    }

    // Frames the layout shows (visible), by number.
    std::vector<int> ShownFrames() {
        std::vector<int> shown;
        for (int f = 0; f < kPrintFrames; ++f) {
            if (panel().PTxt[f]->isVisible()) shown.push_back(f);
        }
        return shown;
    }

    // The shared printer writes a letter-sized PDF file at path.
    static void PrintToPdf(const QString& path) {
        QPrinter& printer = SharedPrinter::Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
    }

    QColor FrameColor(int f) { return panel().PTxt[f]->BackColor(); }
    bool FrameSelected(int f) { return FrameColor(f) == QColor(255, 255, 200); }

    static QString TempFile(int f) { return PrintTempFilePath(TempFolder, f); }

    bool printerInstalled_ = false;
    bool waitForAnswer_ = true;  // SetUp waits for the print system's answer
    MessageRecorder messages_{MsgBox::Answer::Yes};  // answers and records every message box
    static inline fixtures::SuiteFolder folder_;
};

// The shared printer writes a letter-sized PDF file of the test's own.
class PrintingFixture : public PrintPanelFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(output_.isValid());
        printerInstalled_ = true;
        PrintToPdf(PdfPath());
        PrintPanelFixture::SetUp();
    }

    QString PdfPath() const { return output_.path() + QStringLiteral("/page.pdf"); }

    // Windows 0 to 3, each given its image by show(w), are captured into
    // frames 0 to 3; returns the centre colour of each saved bitmap.
    std::vector<QColor> CaptureFourWindows(const std::function<void(int)>& show) {
        std::vector<QColor> centres;
        for (int w = 0; w < 4; ++w) {
            show(w);
            GetImage();
            const QImage saved(TempFile(w), "BMP");
            centres.push_back(saved.pixelColor(saved.width() / 2, saved.height() / 2));
        }
        return centres;
    }

    QTemporaryDir output_;
};

}  // namespace printtest
