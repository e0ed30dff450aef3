// The layout switch: a round trip from four image windows to one enlarged
// window and back, every window showing a 512 x 512 image, on a shown main
// window. The baseline is the render benchmark's redraw of one 512 image
// into a 520-pixel window (BM_Promeni 512/520, plain), measured here in the
// same run. Two 60 Hz frames are 33.3 ms.
//
//   BM_ToggleLayoutRoundTrip      the two switches themselves (records,
//                                 reloads, layout)
//   BM_ToggleLayoutRoundTripFull  the same, then the staged redraw pass the
//                                 layout starts and the paint of the window:
//                                 what the user waits for
//   BM_ToggleLayoutHalf           one half of the round trip (enlarging or
//                                 going back) on a 1920 x 1080 main window,
//                                 to its first frame: the switch and the
//                                 paint that follows it; the other half and
//                                 the redraw pass are not timed
//
// Each round trip enlarges the next window in turn (0, 1, 2, 3, 0, ...), so
// none finds the enlarged picture of the round trip before it ready: every
// round trip costs what the first one after opening the images costs.
#include "bench/support/BaselineRatio.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/ProgramState.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/FolderScan.h"
#include "viewer/ImaInit.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kMatrix = 512;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// One patient of four 512 images, opened into windows 0 to 3 (image i in
// window i, with its header texts on), window 2 active.
struct Scene {
    QTemporaryDir folder;
    std::unique_ptr<MForm> form;

    Scene() {
        std::vector<fixtures::FolderImage> images;
        for (int image = 1; image <= 4; ++image) {
            fixtures::FolderImage file{"BEN", 0, image, ".ima",
                                       fixtures::TypicalImage("Patient Name", "4272", 0, image, kMatrix)};
            file.spec.pixel = [image](int x, int y) {
                const int dx = x - kMatrix / 2, dy = y - kMatrix / 2;
                return static_cast<uint16_t>(dx * dx + dy * dy < kMatrix * kMatrix / 7 ? 900 + (x * image + y) % 700
                                                                                      : 20);
            };
            images.push_back(file);
        }
        if (!fixtures::WritePatientFolder(folder.path().toStdString(), images)) Fail("cannot write the images");

        ResetProgramState();
        form = std::make_unique<MForm>();
        form->InitDCSlika();
        form->InitAll();
        TextOnImages = true;
        form->resize(1000, 760);
        form->show();
        QApplication::processEvents();
        form->LoadState = 5;
        for (int window = 0; window < 4; ++window) Open(window);
        CurWindow = 2;
        Drain();
    }

    void Open(int window) {
        CurWindow = static_cast<int16_t>(window);
        WindowRec& rec = WinRecs[window];
        if (ScanPatientFolder(folder.path()).isEmpty() || !TakeScannedPatient(rec, 0)) Fail("cannot scan the folder");
        ImaInit::FillStudyList(0, false);
        rec.CurStudy = 0;
        if (!ImaInit::LoadStudyImages(0)) Fail("cannot list the study");
        rec.CurImage = static_cast<int16_t>(window);
        form->LoadSlika(static_cast<int16_t>(window), true);
        if (rec.Content != 1 || rec.MatrixSize != kMatrix) Fail("cannot load a 512 image");
    }

    // Runs the staged redraw pass to its end and paints what changed.
    void Drain() {
        while (form->Timer1->isActive()) form->Timer1_Timer();
        QApplication::processEvents();
    }
};

// Made on first use and destroyed before the application object: a main
// window must not outlive QApplication.
std::unique_ptr<Scene>& SceneHolder() {
    static std::unique_ptr<Scene> scene;
    return scene;
}

Scene& TheScene() {
    if (!SceneHolder()) SceneHolder() = std::make_unique<Scene>();
    return *SceneHolder();
}

// The baseline: window 1 drawn again at 520 pixels, the offset changing on
// every call as during a drag.
void BM_Promeni(benchmark::State& state) {
    Scene& scene = TheScene();
    PictureBox& window = *scene.form->Slika[1];
    const QSize size = window.size();
    window.resize(520, 520);
    SoftImages = false;
    int step = 0;
    for (auto _ : state) {
        WinRecs[1].DispOffset = static_cast<float>(step++ % 64);
        benchmark::DoNotOptimize(scene.form->Promeni(1, true));
    }
    window.resize(size);
}
BENCHMARK(BM_Promeni)->Unit(benchmark::kMicrosecond);

// The window enlarged by the next round trip.
int16_t NextWindow() {
    static int16_t window = 0;
    window = static_cast<int16_t>((window + 1) % 4);
    return window;
}

// Arg: soft images (0/1).
void BM_ToggleLayoutRoundTrip(benchmark::State& state) {
    Scene& scene = TheScene();
    SoftImages = state.range(0) != 0;
    for (auto _ : state) {
        const int16_t enlarged = NextWindow();
        CurWindow = enlarged;
        scene.form->ToggleLayout();
        scene.form->ToggleLayout();
        if (WindowCount != 4 || CurWindow != enlarged) Fail("the round trip did not come back to the same window");
    }
    scene.Drain();
    SoftImages = false;
}
BENCHMARK(BM_ToggleLayoutRoundTrip)->ArgName("soft")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ToggleLayoutRoundTripFull(benchmark::State& state) {
    Scene& scene = TheScene();
    SoftImages = state.range(0) != 0;
    for (auto _ : state) {
        CurWindow = NextWindow();
        scene.form->ToggleLayout();
        scene.Drain();
        scene.form->ToggleLayout();
        scene.Drain();
    }
    SoftImages = false;
}
BENCHMARK(BM_ToggleLayoutRoundTripFull)->ArgName("soft")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Args: soft images (0/1), half (0 enlarging, 1 going back).
void BM_ToggleLayoutHalf(benchmark::State& state) {
    Scene& scene = TheScene();
    const QSize size = scene.form->size();
    scene.form->resize(1920, 1080);
    scene.Drain();
    SoftImages = state.range(0) != 0;
    const bool goingBack = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        CurWindow = NextWindow();
        if (goingBack) {
            scene.form->ToggleLayout();
            scene.Drain();
        }
        state.ResumeTiming();
        scene.form->ToggleLayout();
        QApplication::processEvents();
        state.PauseTiming();
        scene.Drain();
        if (!goingBack) {
            scene.form->ToggleLayout();
            scene.Drain();
        }
        state.ResumeTiming();
    }
    SoftImages = false;
    scene.form->resize(size);
    scene.Drain();
}
BENCHMARK(BM_ToggleLayoutHalf)
    ->ArgNames({"soft", "back"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 0);
    QApplication app(argc, argv);
    const int result = bench_support::RunWithBaseline(argc, argv, "BM_Promeni");
    SceneHolder().reset();
    return result;
}
