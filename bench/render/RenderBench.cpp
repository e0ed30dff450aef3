// Redrawing one image window (Promeni) and painting it onto the screen, for
// both matrix sizes into windows of 256, 520 and 1040 pixels, plain and
// smoothed, beside the library's 512 x 512 render alone (the baseline). A
// brightness drag redraws on every mouse move, so a 512 image in a
// 1040-pixel window should stay well within one 60 Hz frame (16.7 ms).
//
// The main window is shown on Qt's offscreen platform, and every iteration
// repaints the image window at once (the paint a drag's mouse move would
// otherwise schedule), so the time counts the paint into the window's
// backing store with the line and shape overlays.
//
// BM_BareScaleAndPaint is what a redraw of the picture cannot do without:
// the rendered 32-bit picture resized to the window (smoothly or plainly)
// and painted once onto a plain widget of that size. Each BM_Promeni is
// also given as a ratio to the BM_BareScaleAndPaint of its arguments.
//
// BM_PromeniShapes redraws the 512 image smoothed in a 1042-pixel window
// carrying 0, 100 or 1000 stored shapes (lines with length labels,
// circles, texts and arrows, in runs of one font with a few others between):
// the difference to shapes:0 is what the shapes add to a redraw.
//
// The BM_Resize lines time the candidate ways of resizing the rendered
// bitmap onto a window by themselves: from the 24-bit bitmap directly, or
// through a 32-bit copy, which Qt stretches and smooths several times
// faster even with the copy counted.
#include "annotate/Shapes.h"
#include "bench/support/BaselineRatio.h"
#include "platform/PictureBox.h"
#include "shell/MForm.h"
#include "shell/ShellState.h"
#include "tests/support/ImageFileWriter.h"
#include "viewer/TessalLibrary.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"

#include <QApplication>
#include <QPainter>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Window 0 shows a 256 image (slot 0), window 1 a 512 image (slot 1), both
// with their header texts, scale bar and orientation letters on.
struct Scene {
    QTemporaryDir folder;
    std::unique_ptr<MForm> form;

    Scene() {
        ResetViewerState();
        ResetShellState();
        InitViewerState();
        TextOnImages = true;
        form = std::make_unique<MForm>();
        form->InitDCSlika();
        Load(0, 256);
        Load(1, 512);
        // Large enough for the largest image window to be seen whole.
        form->resize(1200, 1200);
        form->show();
        QDeadlineTimer deadline(5000);
        while (!(form->windowHandle() && form->windowHandle()->isExposed()) && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        if (!form->windowHandle()->isExposed()) {
            std::fprintf(stderr, "the main window was not shown\n");
            std::exit(1);
        }
    }

    // Places the image window at the top left corner, above its siblings,
    // and checks that all of it can be painted.
    void Place(int window, int size) {
        PictureBox* box = form->Slika[window];
        box->setGeometry(0, 0, size, size);
        box->raise();
        box->show();
        if (box->visibleRegion() != QRegion(box->rect())) {
            std::fprintf(stderr, "image window %d is not seen whole at %d pixels\n", window, size);
            std::exit(1);
        }
    }

    void Load(int window, int matrix) {
        fixtures::ImageFileSpec spec = fixtures::TypicalImage("Patient Name", "4272", 1, 1, matrix);
        spec.pixel = [matrix](int x, int y) {
            const int dx = x - matrix / 2, dy = y - matrix / 2;
            return static_cast<uint16_t>(dx * dx + dy * dy < matrix * matrix / 7 ? 900 + (x * 3 + y * 5) % 700 : 20);
        };
        const std::string path = folder.filePath(QStringLiteral("w%1.ima").arg(window)).toStdString();
        if (!fixtures::WriteImageFile(path, spec) ||
            TessalLibrary::LoadIMAFile(static_cast<int16_t>(window), path.c_str()) != matrix) {
            std::fprintf(stderr, "cannot load %s through the image library\n", path.c_str());
            std::exit(1);
        }
        WindowRec& rec = WinRecs[window];
        rec.Content = 1;
        rec.MatrixSize = static_cast<int16_t>(matrix);
        rec.SrcWidth = rec.SrcHeight = static_cast<int16_t>(matrix);
        rec.DispOffset = 0;
        rec.DispScale = 60;
        rec.MaxPixel = 1600;
        for (const auto& [row, text] : spec.texts) rec.HeaderText[row] = QString::fromStdString(text);
    }
};

// Made at the first use; main destroys it while the application still
// exists, as a shown window must be.
std::unique_ptr<Scene> g_scene;

Scene& TheScene() {
    if (!g_scene) g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void BM_DispIMA512(benchmark::State& state) {
    TheScene();
    std::vector<uint8_t> out(512 * 512 * 3);
    for (auto _ : state) {
        TessalLibrary::DispIMA512(1, out.data(), 0, 60, 100, 100, 100);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_DispIMA512);

// Args: matrix size, window size, smoothed (0/1). The offset changes on
// every call, as it does during a drag.
void BM_Promeni(benchmark::State& state) {
    Scene& scene = TheScene();
    const int window = state.range(0) == 512 ? 1 : 0;
    const int size = static_cast<int>(state.range(1));
    scene.Place(window, size);
    SoftImages = state.range(2) != 0;
    CurWindow = static_cast<int16_t>(window);
    int step = 0;
    for (auto _ : state) {
        WinRecs[window].DispOffset = static_cast<float>(step++ % 64);
        benchmark::DoNotOptimize(scene.form->Promeni(static_cast<int16_t>(window), true));
        scene.form->Slika[window]->repaint();
    }
    SoftImages = false;
}
BENCHMARK(BM_Promeni)
    ->ArgNames({"matrix", "window", "soft"})
    ->ArgsProduct({{256, 512}, {256, 520, 1040}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// A plain widget that paints one picture: the least a window can do to
// show a resized picture.
class BarePictureWindow : public QWidget {
public:
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture);
    }
};

// Args as BM_Promeni's. The picture is the one Promeni renders.
void BM_BareScaleAndPaint(benchmark::State& state) {
    Scene& scene = TheScene();
    const bool large = state.range(0) == 512;
    const int size = static_cast<int>(state.range(1));
    const bool smooth = state.range(2) != 0;
    scene.form->Promeni(large ? 1 : 0, false);
    const QImage picture = (large ? scene.form->Offscreen512 : scene.form->Offscreen256).Pixels32.copy();
    BarePictureWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(size, size);
    window.show();
    QDeadlineTimer deadline(5000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    for (auto _ : state) {
        window.picture = picture.scaled(size, size, Qt::IgnoreAspectRatio,
                                        smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        window.repaint();
    }
}
BENCHMARK(BM_BareScaleAndPaint)
    ->ArgNames({"matrix", "window", "soft"})
    ->ArgsProduct({{256, 512}, {256, 520, 1040}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Stored shapes as a user leaves them on a 512 window: mostly measured
// lines (a length label each), some circles, texts and arrows; labels in
// the tools panel's font, every tenth in another one.
ShapeList BenchShapes(int count) {
    ShapeList shapes;
    for (int i = 0; i < count; ++i) {
        clsLine shape;
        const int16_t kinds[] = {ShapeKind::Line, ShapeKind::Line, ShapeKind::Circle, ShapeKind::Text,
                                 ShapeKind::Arrow};
        shape.objType = kinds[i % 5];
        shape.FontColor = 0x00FFFF;
        shape.FontName = i % 10 == 9 ? QStringLiteral("Courier") : QStringLiteral("Arial");
        shape.FontSize = i % 10 == 9 ? 12 : 8;
        shape.FontBold = i % 10 == 9;
        shape.LineWidth = static_cast<int16_t>(shape.objType == ShapeKind::Arrow ? i % 8 : 1 + i % 3);
        const float x = static_cast<float>(20 + (i * 37) % 460), y = static_cast<float>(20 + (i * 53) % 460);
        shape.X1 = x;
        shape.Y1 = y;
        shape.X2 = x + 30;
        shape.Y2 = y + 20;
        shape.txt = shape.objType == ShapeKind::Text ? QStringLiteral("Lesion %1").arg(i)
                                                     : QStringLiteral("%1.%2 mm").arg(i % 90).arg(i % 10);
        shape.TxtX = x + 15;
        shape.TxtY = y + 10;
        shape.Transparent = static_cast<int16_t>(i % 7 == 0);
        shape.OrgScala = 512;
        shapes.push_back(shape);
    }
    return shapes;
}

// Arg: the number of shapes on the window.
void BM_PromeniShapes(benchmark::State& state) {
    Scene& scene = TheScene();
    WindowLines[1] = BenchShapes(static_cast<int>(state.range(0)));
    scene.Place(1, 1042);
    SoftImages = true;
    CurWindow = 1;
    int step = 0;
    for (auto _ : state) {
        WinRecs[1].DispOffset = static_cast<float>(step++ % 64);
        benchmark::DoNotOptimize(scene.form->Promeni(1, true));
        scene.form->Slika[1]->repaint();
    }
    SoftImages = false;
    WindowLines[1].clear();
}
BENCHMARK(BM_PromeniShapes)->ArgName("shapes")->Arg(0)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The resize candidates alone: a 512 bitmap onto a window image of the
// given size.
QImage Bitmap512() {
    Scene& scene = TheScene();
    scene.form->Promeni(1, false);
    return scene.form->Offscreen512.Pixels.copy();
}

// Draws source over the whole of target, resized by the painter.
void Paint(QImage& target, const QImage& source, bool painterSmoothing) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, painterSmoothing);
    painter.drawImage(QRectF(target.rect()), source);
}

// Args: way (0 from the 24-bit bitmap, 1 through a 32-bit copy made in
// place as Promeni does, 2 the painter's bilinear smoothing), smoothed
// (0/1; smoothing other than the painter's is QImage::scaled), window size.
void BM_Resize(benchmark::State& state) {
    const QImage bitmap = Bitmap512();
    QImage wide(bitmap.size(), QImage::Format_RGB32);
    const int way = static_cast<int>(state.range(0));
    const bool smooth = state.range(1) != 0;
    const int size = static_cast<int>(state.range(2));
    QImage window(size, size, QImage::Format_RGB32);
    for (auto _ : state) {
        const QImage* source = &bitmap;
        if (way == 1) {
            Paint(wide, bitmap, false);
            source = &wide;
        }
        if (way == 2) Paint(window, *source, true);
        else if (smooth) Paint(window, source->scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), false);
        else Paint(window, *source, false);
    }
}
BENCHMARK(BM_Resize)
    ->ArgNames({"way", "soft", "window"})
    ->ArgsProduct({{0, 1}, {0, 1}, {256, 520, 1040}})
    ->ArgsProduct({{2}, {1}, {256, 520, 1040}})
    ->Unit(benchmark::kMicrosecond);

void BM_PromeniWithoutTexts(benchmark::State& state) {
    TextOnImages = false;
    BM_Promeni(state);
    TextOnImages = true;
}
BENCHMARK(BM_PromeniWithoutTexts)
    ->ArgNames({"matrix", "window", "soft"})
    ->ArgsProduct({{512}, {256, 1040}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_FONT_DPI", "96", 0);
    QApplication app(argc, argv);
    const int result = bench_support::RunWithBaselines(
        argc, argv, "BM_DispIMA512",
        {{"BM_Promeni/", "BM_DispIMA512"}, {"BM_Promeni/", "BM_BareScaleAndPaint"},
         {"BM_PromeniShapes", "BM_PromeniShapes/shapes:0"}});
    g_scene.reset();
    return result;
}
