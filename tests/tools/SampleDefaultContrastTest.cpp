// The sample folder's images as the viewer first shows them: through the
// image library with its default brightness and contrast, a scout and the
// middle slice of every study look like an MR head (a mid-grey brain, only
// the brightest tissue white), not a white blot.
#include "imagelib/tessal.h"
#include "tools/sample_folder/SampleFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace sample_folder;

// Pixel values at or below this are the empty surroundings' noise.
constexpr uint16_t kNoiseFloor = 150;

std::string FileNameOf(const PatientPlan& patient, const StudyPlan& study, const SlicePlan& slice) {
    return patient.key + "-" + std::to_string(study.number) + "-" + std::to_string(slice.imageNumber) + ".ima";
}

// The head's pixels of one image at the viewer's defaults: offset 0 and the
// divisor it derives from the largest pixel value (largest x 10 / 400).
struct DefaultView {
    std::vector<uint8_t> headGreys;  // sorted
    double WhiteShare() const {
        return static_cast<double>(std::count(headGreys.begin(), headGreys.end(), 255)) / headGreys.size();
    }
    int MedianGrey() const { return headGreys[headGreys.size() / 2]; }
};

DefaultView ShowAtDefaults(const std::string& path) {
    DefaultView view;
    const int16_t matrix = LoadIMAFile(0, path.c_str());
    EXPECT_TRUE(matrix == 256 || matrix == 512) << path;
    if (matrix != 256 && matrix != 512) return view;
    const auto largest = static_cast<uint16_t>(GetMAX(0));
    const auto divisor = static_cast<int16_t>(largest * 10 / 400);
    const size_t count = static_cast<size_t>(matrix) * matrix;
    std::vector<uint8_t> rgb(count * 3);
    if (matrix == 512) {
        DispIMA512(0, rgb.data(), 0, divisor, 100, 100, 100);
    } else {
        DispIMA(0, rgb.data(), 0, divisor, 100, 100, 100);
    }
    // The slot's pixels again, to tell the head from its surroundings.
    std::vector<uint8_t> file(static_cast<size_t>(std::filesystem::file_size(path)));
    FILE* in = std::fopen(path.c_str(), "rb");
    EXPECT_NE(in, nullptr) << path;
    if (!in) return view;
    EXPECT_EQ(std::fread(file.data(), 1, file.size(), in), file.size());
    std::fclose(in);
    const uint8_t* block = file.data() + file.size() - count * 2;
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<uint16_t>(block[2 * i] << 8 | block[2 * i + 1]);
        if (value > kNoiseFloor) view.headGreys.push_back(rgb[3 * i]);
    }
    std::sort(view.headGreys.begin(), view.headGreys.end());
    return view;
}

TEST(SampleDefaultContrast, ScoutsAndMiddleSlicesShowAGreyBrainAtTheDefaults) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sample-defaults-" + std::to_string(::getpid()));
    std::string error;
    ASSERT_GT(WriteSampleFolder(folder.string(), error), 0) << error;

    int looked = 0;
    for (const PatientPlan& patient : SamplePatients()) {
        for (const StudyPlan& study : patient.studies) {
            const bool scout = study.sequence.find("scout") != std::string::npos;
            std::vector<SlicePlan> shown = study.slices;
            if (!scout) shown = {study.slices[study.slices.size() / 2]};
            for (const SlicePlan& slice : shown) {
                const std::string name = FileNameOf(patient, study, slice);
                const DefaultView view = ShowAtDefaults((folder / name).string());
                ASSERT_FALSE(view.headGreys.empty()) << name;
                EXPECT_LT(view.WhiteShare(), 0.15) << name << ": only the brightest tissue is white";
                EXPECT_GE(view.MedianGrey(), 80) << name;
                EXPECT_LE(view.MedianGrey(), 200) << name << ": the head is mid-grey";
                ++looked;
            }
        }
    }
    EXPECT_GE(looked, 10);
    CloseAllIMA();
    std::filesystem::remove_all(folder);
}

}  // namespace
