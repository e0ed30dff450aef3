// Printing through a real print system: a private cupsd with a US Letter
// queue as the default and an A4 queue, whose jobs land in files the test
// reads back; and a print server that takes the connection and never
// answers. The program finds its printers by itself, as it does for the
// user (CUPS_SERVER points it at the server of the test).
#include "platform/ScreenPointer.h"
#include "tests/annotate/PrintPanelFixture.h"
#include "tests/annotate/PrintedPage.h"
#include "tests/support/PrivateCupsd.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPrinter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

using printtest::PrintPanelFixture;

class RealPrintSystem : public PrintPanelFixture {
protected:
    static void SetUpTestSuite() {
        PrintPanelFixture::SetUpTestSuite();
        cupsd_ = new fixtures::PrivateCupsd;
        if (!cupsd_->Started()) return;
        // Before anything in this process asks the print system.
        qputenv("CUPS_SERVER", cupsd_->Server().toLocal8Bit());
        queuesReady_ = cupsd_->AddQueue(QStringLiteral("Letterq"), QStringLiteral("Letter")) &&
                       cupsd_->AddQueue(QStringLiteral("A4q"), QStringLiteral("A4")) &&
                       cupsd_->SetDefault(QStringLiteral("Letterq"));
    }
    static void TearDownTestSuite() {
        delete cupsd_;  // stops the server
        cupsd_ = nullptr;
        qunsetenv("CUPS_SERVER");
        PrintPanelFixture::TearDownTestSuite();
    }

    void SetUp() override {
        if (!cupsd_->Started()) GTEST_SKIP() << "no private print server: " << cupsd_->WhyNot().toStdString();
        ASSERT_TRUE(queuesReady_);
        PrintPanelFixture::SetUp();
        ASSERT_TRUE(PrinterExists);
    }
    void TearDown() override {
        if (cupsd_->Started()) PrintPanelFixture::TearDown();
    }
    // The program's own question to the print system.
    std::function<PrintSystem::Printers()> PrinterQuery() override { return {}; }

    void SnapshotAndPrint() {
        Open(0, 0);
        GetImage();
        Print();
    }

    static fixtures::PrivateCupsd* cupsd_;
    static bool queuesReady_;
};
fixtures::PrivateCupsd* RealPrintSystem::cupsd_ = nullptr;
bool RealPrintSystem::queuesReady_ = false;

TEST_F(RealPrintSystem, TheDefaultQueuesOwnPaperFromTheStartAndJobsNamedAfterTheProgram) {
    EXPECT_TRUE(panel().PFButton[3]->isEnabled());
    EXPECT_EQ(SharedPrinter::Printer().printerName(), QStringLiteral("Letterq"));
    EXPECT_EQ(PrintPanel.PrintPageWidth, 12240);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 15840);

    SnapshotAndPrint();
    EXPECT_EQ(messages_.seen.size(), 1u);  // the question only
    EXPECT_EQ(cupsd_->FinishedJobTitles(QStringLiteral("Letterq")), QStringList{QStringLiteral("Vantorel")});
    printtest::ExpectOnePage(cupsd_->OutputOf(QStringLiteral("Letterq")), 612, 792);
}

// The default queue prints its pages turned unless told otherwise.
class LandscapeDefault : public RealPrintSystem {
protected:
    void SetUp() override {
        if (cupsd_->Started()) {
            ASSERT_TRUE(cupsd_->SetQueueDefault(QStringLiteral("Letterq"), QStringLiteral("orientation-requested-default=4")));
        }
        RealPrintSystem::SetUp();
    }
};

TEST_F(LandscapeDefault, ThePageStartsTurnedAsTheQueuesIs) {
    EXPECT_EQ(SharedPrinter::Printer().pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(PrintPanel.PrintPageWidth, 15840);
    EXPECT_EQ(PrintPanel.PrintPageHeight, 12240);
}

TEST_F(RealPrintSystem, PrintSetupMovesPrintingToTheChosenQueueWithItsPaper) {
    QString paperOffered;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QStringLiteral("PrintSetupDialog")) return;
        if (auto* printer = dialog->findChild<QComboBox*>(QStringLiteral("printer"))) {
            printer->setCurrentText(QStringLiteral("A4q"));
        }
        if (auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paper"))) paperOffered = paper->currentText();
        static_cast<QDialog*>(dialog)->accept();
    });
    form().findChild<QAction*>(QStringLiteral("mnuFile_4"))->trigger();  // File > Print Setup
    EXPECT_EQ(paperOffered, QStringLiteral("A4"));
    EXPECT_EQ(SharedPrinter::Printer().printerName(), QStringLiteral("A4q"));
    const QSize a4 = QPageSize(QPageSize::A4).sizePoints();
    EXPECT_EQ(PrintPanel.PrintPageWidth, a4.width() * 20);
    EXPECT_EQ(PrintPanel.PrintPageHeight, a4.height() * 20);
    // A tab switch keeps the choice.
    ClickTab(1);
    ClickTab(3);
    EXPECT_EQ(PrintPanel.PrintPageWidth, a4.width() * 20);

    SnapshotAndPrint();
    EXPECT_EQ(cupsd_->FinishedJobTitles(QStringLiteral("A4q")), QStringList{QStringLiteral("Vantorel")});
    printtest::ExpectOnePage(cupsd_->OutputOf(QStringLiteral("A4q")), a4.width(), a4.height());
    EXPECT_TRUE(cupsd_->AllJobTitles(QStringLiteral("Letterq")).isEmpty());
}

TEST_F(RealPrintSystem, AJobTheQueueRefusesIsToldOnceWithThePrinterAndTheReason) {
    ASSERT_TRUE(cupsd_->Reject(QStringLiteral("Letterq"), QStringLiteral("Out of paper")));
    SnapshotAndPrint();
    ASSERT_EQ(messages_.seen.size(), 2u);
    const QString told = messages_.seen[1].prompt;
    EXPECT_TRUE(told.contains(QStringLiteral("Letterq"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("not accepting"))) << told.toStdString();
    EXPECT_EQ(messages_.seen[1].icon, MsgBox::Icon::Exclamation);
    EXPECT_TRUE(cupsd_->AllJobTitles(QStringLiteral("Letterq")).isEmpty());
    EXPECT_EQ(ScreenPointer::Current(), ScreenPointer::Pointer::Arrow);
}

// A print server that takes every connection and never says a word.
class SilentPrintServer : public PrintPanelFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(server_.serverPort()));
        waitForAnswer_ = false;
        PrintPanelFixture::SetUp();
    }
    void TearDown() override {
        PrintPanelFixture::TearDown();
        server_.close();
        qunsetenv("CUPS_SERVER");
    }
    std::function<PrintSystem::Printers()> PrinterQuery() override { return {}; }

    QTcpServer server_;
};

TEST_F(SilentPrintServer, TheWindowComesUpAndWorksWhileTheQuestionWaits) {
    // Start-up (load, the panels' Init, showing) is over, and the program
    // did ask: the server holds its connection.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_.hasPendingConnections(); }, 10000));
    QTcpSocket* question = server_.nextPendingConnection();

    // Relayouts, tab switches and Print Setup go on without the answer.
    form().resize(form().width() + 40, form().height());
    ClickTab(1);
    ClickTab(3);
    bool setupOpened = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        setupOpened = dialog != nullptr;
        if (dialog) dialog->close();
    });
    form().findChild<QAction*>(QStringLiteral("mnuFile_4"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(setupOpened);

    // All the while the question was still open, unanswered (a client that
    // had given up would have closed it by now).
    EXPECT_FALSE(QTest::qWaitFor([&] { return question->state() != QAbstractSocket::ConnectedState; }, 500));
    EXPECT_FALSE(SharedPrinter::Answered());
    EXPECT_FALSE(PrinterExists);
    EXPECT_FALSE(panel().PFButton[3]->isEnabled());
}

}  // namespace
