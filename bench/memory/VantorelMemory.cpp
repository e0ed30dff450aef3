// memory_vantorel WIDTH HEIGHT FOLDER WORKDIR: the program's own start (as
// app/main.cpp does it) on FOLDER, its main window at WIDTH x HEIGHT, then a
// session that uses every feature as a user does, with real keys, mouse
// events, menu entries and the windows' own buttons. After each step it
// reports its memory (ProcessMemory.h); windows that were closed should
// leave little behind. Printing goes to a PDF file in WORKDIR, the BMP
// export too.
#include "annotate/PrintPanel.h"
#include "annotate/SharedPrinter.h"
#include "bench/memory/ProcessMemory.h"
#include "platform/FreedMemory.h"
#include "platform/MsgBox.h"
#include "platform/PictureBox.h"
#include "shell/CommandLine.h"
#include "shell/MForm.h"
#include "shell/MenuServices.h"
#include "tests/support/MouseEvents.h"
#include "viewer/ViewerState.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace {

bool g_missed = false;

// A step that did not happen makes the run fail: its figures would not be
// those of a whole session.
void Expect(bool happened, const char* what) {
    if (happened) return;
    std::fprintf(stderr, "memory_vantorel: %s did not happen\n", what);
    g_missed = true;
}

void Trigger(MForm& window, const char* entry) {
    if (auto* action = window.findChild<QAction*>(QLatin1String(entry))) action->trigger();
}

// Runs `open`, which shows a modal window of class `expected`; `use` runs on
// that window from its own event loop after `afterMs`, then the window is
// closed as its close box would.
void UseModal(const char* expected, const std::function<void()>& open, int afterMs,
              const std::function<void(QWidget&)>& use = {}) {
    bool seen = false;
    QTimer::singleShot(afterMs, [use, expected, &seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->inherits(expected)) return;
        seen = true;
        if (use) use(*modal);
        QTest::qWait(200);
        modal->close();
    });
    open();
    Expect(seen, expected);
}

// A left drag over an image window: brightness and contrast.
void DragBrightness(PictureBox* image) {
    const QPoint middle = image->rect().center();
    mouse::Press(image, Qt::LeftButton, middle);
    for (int step = 1; step <= 20; ++step) mouse::Drag(image, middle + QPoint(4 * step, 3 * step));
    mouse::Release(image, Qt::LeftButton, middle + QPoint(80, 60));
    QTest::qWait(30);
}

// A right drag with the chosen tool: one shape.
void DrawShape(PictureBox* image, QPoint from, QPoint to) {
    mouse::Press(image, Qt::RightButton, from);
    for (int step = 1; step <= 10; ++step) mouse::Drag(image, from + (to - from) * step / 10);
    mouse::Release(image, Qt::RightButton, to);
}

// Keys reach the main window's platform window, as the keyboard's do.
void Keys(MForm& window, Qt::Key key, int times) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(window.windowHandle(), key);
        QTest::qWait(30);
    }
}

void Type(MForm& window, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(window.windowHandle(), *c);
}

void Session(MForm& window, const QString& workFolder) {
    memory_probe::Report("first image");
    for (PictureBox* image : window.Slika) DragBrightness(image);
    memory_probe::Report("brightness drags");
    Keys(window, Qt::Key_Right, 5);
    Keys(window, Qt::Key_Down, 2);
    Keys(window, Qt::Key_Up, 2);
    memory_probe::Report("stepping images and studies");
    for (int round = 0; round < 3; ++round) Keys(window, Qt::Key_F1, 2);
    Keys(window, Qt::Key_F1, 1);
    Expect(WindowCount == 1, "the enlarged window");
    Keys(window, Qt::Key_F1, 1);
    Trigger(window, "mnuView_1");  // Soft Image switched over
    for (PictureBox* image : window.Slika) DragBrightness(image);
    for (int round = 0; round < 3; ++round) Keys(window, Qt::Key_F1, 2);
    Trigger(window, "mnuView_1");
    memory_probe::Report("layout switches, both smoothings");
    Trigger(window, "mnuTools_15");  // Line
    for (int i = 0; i < 10; ++i) DrawShape(window.Slika[0], QPoint(20 + 10 * i, 30), QPoint(120 + 10 * i, 160));
    Trigger(window, "mnuTools_16");  // Circle
    DrawShape(window.Slika[0], QPoint(150, 150), QPoint(200, 190));
    Trigger(window, "mnuTools_10");  // Save Measurement
    memory_probe::Report("shapes and a measurement file");

    UseModal("AboutForm", [&] { Trigger(window, "mnuHelp_6"); }, 300, [](QWidget& about) {
        if (auto* credits = about.findChild<QPushButton*>(QStringLiteral("Command2"))) credits->click();
    });
    QTest::qWait(300);
    memory_probe::Report("about box closed");
    UseModal("frmIntro", [&] { Trigger(window, "mnuHelp_1"); }, 2500, [](QWidget& guide) {
        for (QPushButton* button : guide.findChildren<QPushButton*>()) {
            if (button->objectName() == QLatin1String("Command2")) {
                button->click();
                QTest::qWait(1500);
                button->click();
                QTest::qWait(300);
            }
        }
    });
    QTest::qWait(300);
    memory_probe::Report("quick guide closed");
    Type(window, "hazem");  // the readout
    QTest::qWait(300);
    Keys(window, Qt::Key_Right, 2);
    bool readout = false;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("frmReadout") || !top->isVisible()) continue;
        readout = true;
        top->close();
    }
    Expect(readout, "the readout");
    QTest::qWait(300);
    memory_probe::Report("readout closed");
    UseModal("frmGame7", [&] { Type(window, "womplaxter"); }, 5500);
    QTest::qWait(300);
    memory_probe::Report("credits closed");

    // Four frames of the print page, then the page printed.
    window.ctlPrint1->cmdPSize_Click(1);
    for (int i = 0; i < 4; ++i) {
        Keys(window, static_cast<Qt::Key>(Qt::Key_1 + i), 1);  // the active window
        Trigger(window, "mnuTools_9");  // Send Image to Print Form
    }
    Expect(window.ctlPrint1->PFButton[3]->isEnabled(), "the print button");
    window.ctlPrint1->PFButton[3]->click();
    QTest::qWait(300);
    memory_probe::Report("printed");
    MenuServices::Current().ChooseBmpFile = [workFolder](QWidget*, const QString&) {
        return workFolder + QStringLiteral("/export.bmp");
    };
    Trigger(window, "mnuFile_2");  // Save Image as BMP
    memory_probe::Report("saved as BMP");
    window.LangLoadFile(QCoreApplication::applicationDirPath() + QStringLiteral("/Lang/srpski.txt"));
    window.LangInitTextEng();
    memory_probe::Report("languages switched");
    QTest::qWait(1000);
    memory_probe::Report("end");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 5) return 2;
    FreedMemory::KeepOneHeap();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    const QString workFolder = QString::fromLocal8Bit(argv[4]);
    SetProgramCommandLine(QString::fromLocal8Bit(argv[3]));
    // A printer that prints to a file; every question is answered Yes.
    SharedPrinter::SetPrinterQuery([] {
        return PrintSystem::Printers{{QStringLiteral("Memory bench")}, QStringLiteral("Memory bench")};
    });
    SharedPrinter::Printer().setOutputFileName(workFolder + QStringLiteral("/page.pdf"));
    MsgBox::SetFunction([](const MsgBox::Request&) { return MsgBox::Answer::Yes; });

    MForm window;
    window.Form_Load();
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, &window, [&] {
        if (window.LoadState < 5 || WinRecs[0].Content != 1) return;
        started.stop();
        Session(window, workFolder);
        window.close();
    });
    started.start(50);
    const int result = QApplication::exec();
    memory_probe::Report("closed");
    return g_missed ? 3 : result;
}
