#include "texts/DemoFrames.h"

#include "platform/Numbers.h"
#include "samples/HeadPhantom.h"
#include "samples/ImageFileWriter.h"
#include "samples/PhantomSlice.h"
#include "viewer/TessalLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace {

using samples::SliceGeometry;
using samples::Vec3;
using samples::Weighting;

constexpr int kMatrix = 256;
// The image windows use slots 0 to 3; the frames pass through the last one.
constexpr int16_t kFrameSlot = 9;

// The library's display setting: gray = (pixel + offset) * 10 / divisor.
struct DisplaySetting {
    int16_t Offset = 0;
    int16_t Divisor = 1;
};

// The whole range of pixel values 0 .. largest spread over the gray levels.
DisplaySetting PlainSetting(int largest) {
    return {0, Numbers::SaturateToInt16(std::max(1, largest * 10 / 255))};
}

// Brighter by about 18 gray levels a step.
DisplaySetting BrightnessSetting(int step, int largest) {
    DisplaySetting setting = PlainSetting(largest);
    setting.Offset = Numbers::RoundToInt16(step * largest * 0.07);
    return setting;
}

// Steeper by a quarter a step about the middle of the brain's levels, which
// keep their gray.
DisplaySetting ContrastSetting(int step, int largest) {
    const double factor = 1 + 0.25 * step;
    const double centre = 0.40 * largest;
    return {Numbers::RoundToInt16(centre / factor - centre),
            Numbers::SaturateToInt16(std::max(1.0, Numbers::RoundHalfEven(largest * 10 / 255.0 / factor)))};
}

SliceGeometry Slice(Vec3 centre, Vec3 right, Vec3 down, Vec3 normal) {
    SliceGeometry geometry;
    geometry.centre = centre;
    geometry.right = right;
    geometry.down = down;
    geometry.normal = normal;
    geometry.matrix = kMatrix;
    geometry.fieldOfViewMm = 220;
    return geometry;
}

SliceGeometry Axial(double z) { return Slice({0, 0, z}, {1, 0, 0}, {0, -1, 0}, {0, 0, 1}); }
SliceGeometry Sagittal() { return Slice({0, 0, -10}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}); }
SliceGeometry Coronal() { return Slice({0, -5, -10}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}); }

using Pixels = std::vector<uint16_t>;

int Largest(const Pixels& pixels) { return pixels.empty() ? 0 : *std::max_element(pixels.begin(), pixels.end()); }

// Renders pixels through the library: written as an image file into folder,
// loaded into the frame slot and drawn with setting. Black when any step
// fails.
class LibraryRenderer {
public:
    QImage Render(const Pixels& pixels, DisplaySetting setting) {
        QImage frame(kMatrix, kMatrix, QImage::Format_RGB888);
        frame.fill(Qt::black);
        if (folder_.isValid() && Load(pixels)) {
            TessalLibrary::DispIMA(kFrameSlot, frame.bits(), setting.Offset, setting.Divisor, 100, 100, 100);
        }
        // Every channel holds the same gray, which the one byte keeps whole.
        return frame.convertToFormat(QImage::Format_Grayscale8);
    }

private:
    bool Load(const Pixels& pixels) {
        if (&pixels == loaded_) return true;
        samples::ImageFileSpec spec;
        spec.matrix = kMatrix;
        spec.pixel = [&pixels](int x, int y) { return pixels[static_cast<size_t>(y) * kMatrix + x]; };
        const QString path = QDir(folder_.path()).filePath(QStringLiteral("frame.ima"));
        if (!samples::WriteImageFile(QFile::encodeName(path).toStdString(), spec)) return false;
        if (TessalLibrary::LoadIMAFile(kFrameSlot, QFile::encodeName(path).constData()) != kMatrix) return false;
        loaded_ = &pixels;
        return true;
    }

    QTemporaryDir folder_;
    const Pixels* loaded_ = nullptr;
};

// The slices the frames show, each with its weighting.
struct SlicePlan {
    SliceGeometry Geometry;
    Weighting Contrast;
};

constexpr int kMiddleSlice = 0;                               // the brightness and contrast frames
constexpr int kFirstStackSlice = 1;                           // the twenty slices
constexpr int kFirstStudySlice = 1 + DemoTicks::kSliceFrames;  // the three studies

std::vector<SlicePlan> SlicePlans() {
    // Through the ventricles, T1.
    std::vector<SlicePlan> plans{{Axial(-28), Weighting::T1}};
    // From the crown (z -96) down to the jaw, T2.
    for (int k = 0; k < DemoTicks::kSliceFrames; ++k) plans.push_back({Axial(-96 + 8.5 * k), Weighting::T2});
    plans.push_back({Sagittal(), Weighting::T1});
    plans.push_back({Axial(-20), Weighting::T2});
    plans.push_back({Coronal(), Weighting::T1});
    return plans;
}

// The phantom's pixels of every planned slice. Sampling the phantom is the
// slow part, so a few workers share the slices.
std::vector<Pixels> SampleSlices(const std::vector<SlicePlan>& plans) {
    const samples::HeadPhantom head;
    std::vector<Pixels> slices(plans.size());
    const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    std::vector<std::future<void>> running;
    for (size_t w = 0; w < workers; ++w) {
        running.push_back(std::async(std::launch::async, [&, w] {
            for (size_t k = w; k < plans.size(); k += workers) {
                slices[k] = samples::RenderSlice(head, plans[k].Geometry, plans[k].Contrast, 7 + k);
            }
        }));
    }
    for (std::future<void>& worker : running) worker.get();
    return slices;
}

DemoFrameSet MakeFrames() {
    const std::vector<Pixels> slices = SampleSlices(SlicePlans());
    LibraryRenderer renderer;
    DemoFrameSet frames;

    const Pixels& middle = slices[kMiddleSlice];
    const int middleLargest = Largest(middle);
    for (int k = 0; k < DemoTicks::kBrightnessFrames; ++k) {
        frames.Brightness[static_cast<size_t>(k)] = renderer.Render(middle, BrightnessSetting(k, middleLargest));
        frames.Contrast[static_cast<size_t>(k)] = renderer.Render(middle, ContrastSetting(k, middleLargest));
    }

    // The stack on one setting, so that it does not flicker.
    int stackLargest = 0;
    for (int k = 0; k < DemoTicks::kSliceFrames; ++k) {
        stackLargest = std::max(stackLargest, Largest(slices[static_cast<size_t>(kFirstStackSlice + k)]));
    }
    for (int k = 0; k < DemoTicks::kSliceFrames; ++k) {
        frames.Slices[static_cast<size_t>(k)] =
            renderer.Render(slices[static_cast<size_t>(kFirstStackSlice + k)], PlainSetting(stackLargest));
    }

    for (int k = 0; k < DemoTicks::kStudyFrames; ++k) {
        const Pixels& study = slices[static_cast<size_t>(kFirstStudySlice + k)];
        frames.Studies[static_cast<size_t>(k)] = renderer.Render(study, PlainSetting(Largest(study)));
    }
    return frames;
}

}  // namespace

std::shared_ptr<const DemoFrameSet> DemoFrames() {
    static std::weak_ptr<const DemoFrameSet> shared;
    std::shared_ptr<const DemoFrameSet> frames = shared.lock();
    if (!frames) {
        frames = std::make_shared<const DemoFrameSet>(MakeFrames());
        shared = frames;
    }
    return frames;
}
