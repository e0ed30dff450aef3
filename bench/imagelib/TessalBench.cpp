// Time of the library's hot functions relative to copying their output: the
// 512 x 512 functions against a memcpy of one 512 x 512 display image, the
// 256 x 256 rendering against a memcpy of its own 196,608 bytes. The
// rendering runs on every mouse move of a brightness or contrast drag, so it
// should stay within a few copies of its output.
#include "imagelib/tessal.h"

#include "bench/support/BaselineRatio.h"
#include "tests/support/ImageFileWriter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

constexpr size_t kOutput512 = 512 * 512 * 3;
constexpr size_t kOutput256 = 256 * 256 * 3;

// Smooth anatomy-like values with noise, in the range of real scans.
uint16_t ScanLikePixel(int x, int y, std::mt19937& random) {
    const int dx = x - 256, dy = y - 256;
    const int body = dx * dx + dy * dy < 200 * 200 ? 900 + (x * 3 + y * 5) % 700 : 20;
    return static_cast<uint16_t>(body + static_cast<int>(random() % 60));
}

// Image files on disk, slots 0 and 1 loaded with 512 x 512 images and slot 3
// with a 256 x 256 one, made once for the whole run.
class Fixture {
public:
    static Fixture& Get() {
        static Fixture fixture;
        return fixture;
    }

    std::string file512;
    static constexpr int16_t kSlot256 = 3;

private:
    Fixture() {
        folder_ = std::filesystem::temp_directory_path() / ("tessal-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        for (int slot = 0; slot < 2; ++slot) {
            std::mt19937 random(static_cast<unsigned>(slot + 1));
            fixtures::ImageFileSpec spec;
            spec.matrix = 512;
            spec.pixel = [&random](int x, int y) { return ScanLikePixel(x, y, random); };
            const std::string path = (folder_ / ("image" + std::to_string(slot) + ".ima")).string();
            fixtures::WriteImageFile(path, spec);
            LoadIMAFile(static_cast<int16_t>(slot), path.c_str());
            if (slot == 0) file512 = path;
        }
        std::mt19937 random(3);
        fixtures::ImageFileSpec spec;
        spec.matrix = 256;
        spec.pixel = [&random](int x, int y) { return ScanLikePixel(2 * x, 2 * y, random); };
        const std::string path = (folder_ / "image256.ima").string();
        fixtures::WriteImageFile(path, spec);
        if (LoadIMAFile(kSlot256, path.c_str()) != 256) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            std::exit(1);
        }
    }
    ~Fixture() {
        CloseAllIMA();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

void Memcpy(benchmark::State& state, size_t bytes) {
    std::vector<uint8_t> source(bytes, 0x42), target(bytes);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

void BM_Memcpy786432(benchmark::State& state) { Memcpy(state, kOutput512); }
BENCHMARK(BM_Memcpy786432);

void BM_Memcpy196608(benchmark::State& state) { Memcpy(state, kOutput256); }
BENCHMARK(BM_Memcpy196608);

void BM_DispIMA512(benchmark::State& state) {
    Fixture::Get();
    std::vector<uint8_t> out(kOutput512);
    int16_t offset = 0;
    for (auto _ : state) {
        // A brightness drag: the offset changes on every call.
        benchmark::DoNotOptimize(DispIMA512(0, out.data(), offset, 40, 100, 100, 100));
        offset = static_cast<int16_t>((offset + 7) % 200 - 100);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DispIMA512);

void BM_SubIMA512(benchmark::State& state) {
    Fixture::Get();
    std::vector<uint8_t> out(kOutput512);
    int16_t divisor = 10;
    for (auto _ : state) {
        // A contrast drag: the divisor changes on every call.
        benchmark::DoNotOptimize(SubIMA512(0, 1, out.data(), 0, divisor, 100, 100, 100));
        divisor = static_cast<int16_t>(divisor % 60 + 3);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SubIMA512);

void BM_DispIMA256(benchmark::State& state) {
    Fixture::Get();
    std::vector<uint8_t> out(kOutput256);
    int16_t offset = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DispIMA(Fixture::kSlot256, out.data(), offset, 40, 100, 100, 100));
        offset = static_cast<int16_t>((offset + 7) % 200 - 100);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DispIMA256);

void BM_LoadIMAFile512(benchmark::State& state) {
    const std::string& path = Fixture::Get().file512;
    for (auto _ : state) benchmark::DoNotOptimize(LoadIMAFile(2, path.c_str()));
}
BENCHMARK(BM_LoadIMAFile512);

void BM_GetMAX512(benchmark::State& state) {
    Fixture::Get();
    for (auto _ : state) benchmark::DoNotOptimize(GetMAX(0));
}
BENCHMARK(BM_GetMAX512);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithBaselines(argc, argv, "BM_Memcpy786432", {{"BM_DispIMA256", "BM_Memcpy196608"}});
}
