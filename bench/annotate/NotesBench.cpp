// The Notes box with a note of one long line without blanks, the kind of
// line whose wrapped layout grows with the square of its length. Each is a
// ratio to the same work on a note of one short line, in the same run.
//
//   BM_ShowNote/line:N    the patient's note read into the box and painted
//   BM_TypeLetter/line:N  one letter typed at the end of that note, painted
//
// A note whose line the box will not show is read as no note: its figures
// are those of an empty box.
#include "annotate/NotesPanel.h"
#include "bench/support/BaselineRatio.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kShortLine = 100;

// A shown panel and two notes files: one of a line of the given length and
// one that does not exist, so that every load reads the file again.
struct Scene {
    QTemporaryDir folder;
    std::unique_ptr<ctlNotes> panel;
    QString longNote, noNote;

    explicit Scene(int lineLength) {
        if (!folder.isValid()) Fail("no temporary folder");
        longNote = folder.filePath("LONG.txt");
        noNote = folder.filePath("NONE.txt");
        QFile file(longNote);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(lineLength, 'a')) != lineLength) {
            Fail("cannot write the note");
        }
        file.close();
        CurWindow = 0;
        WinRecs[0].Content = 1;  // the active window holds an image
        panel = std::make_unique<ctlNotes>(nullptr);  // alone: no image windows to focus
        panel->resize(300, 400);
        panel->show();
        if (!QTest::qWaitForWindowExposed(panel.get())) Fail("the panel is not shown");
    }

    static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    void Paint() {
        panel->Text1->viewport()->repaint();
        QApplication::processEvents();
    }
};

void ShowNote(benchmark::State& state, int lineLength) {
    Scene scene(lineLength);
    for (auto _ : state) {
        scene.panel->LoadNotes(scene.longNote);
        scene.Paint();
        state.PauseTiming();
        scene.panel->LoadNotes(scene.noNote);
        scene.Paint();
        state.ResumeTiming();
    }
}

void TypeLetter(benchmark::State& state, int lineLength) {
    Scene scene(lineLength);
    scene.panel->LoadNotes(scene.longNote);
    scene.panel->Text1->moveCursor(QTextCursor::End);
    scene.Paint();
    for (auto _ : state) {
        QTest::keyClick(scene.panel->Text1, Qt::Key_B);
        scene.Paint();
    }
    // Typing is not saved: the file stays as the scene wrote it.
    scene.panel->LoadNotes(QString());
}

void BM_ShowShortNote(benchmark::State& state) { ShowNote(state, kShortLine); }
void BM_ShowNote(benchmark::State& state) { ShowNote(state, static_cast<int>(state.range(0))); }
void BM_TypeInShortNote(benchmark::State& state) { TypeLetter(state, kShortLine); }
void BM_TypeLetter(benchmark::State& state) { TypeLetter(state, static_cast<int>(state.range(0))); }

BENCHMARK(BM_ShowShortNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowNote)->ArgName("line")->Arg(10000)->Arg(20000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeInShortNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeLetter)->ArgName("line")->Arg(10000)->Arg(20000)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 0);
    QApplication app(argc, argv);
    return bench_support::RunWithBaselines(argc, argv, "BM_ShowShortNote",
                                           {{"BM_ShowNote", "BM_ShowShortNote"}, {"BM_TypeLetter", "BM_TypeInShortNote"}});
}
