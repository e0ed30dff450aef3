#include "samples/PhantomSlice.h"

#include <algorithm>
#include <cmath>

namespace samples {

double SliceGeometry::SpacingMm() const { return static_cast<double>(fieldOfViewMm) / matrix; }

Vec3 SliceGeometry::PixelCentre(int i, int j) const {
    const double half = matrix / 2.0;
    const double spacing = SpacingMm();
    return centre + ((i + 0.5 - half) * spacing) * right + ((j + 0.5 - half) * spacing) * down;
}

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

namespace {

// Near-normal number with mean 0 and spread 1: the sum of the four 16-bit
// quarters of a hash, centred and scaled.
double Gaussian(uint64_t hash) {
    double sum = 0;
    for (int quarter = 0; quarter < 4; ++quarter) sum += static_cast<double>((hash >> (16 * quarter)) & 0xFFFF) / 65535.0;
    return (sum - 2.0) * std::sqrt(3.0);
}

}  // namespace

std::vector<uint16_t> RenderSlice(const HeadPhantom& head, const SliceGeometry& geometry, Weighting weighting,
                                  uint64_t seed) {
    const int n = geometry.matrix;
    std::vector<uint16_t> pixels(static_cast<size_t>(n) * n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double signal = head.Signal(geometry.PixelCentre(i, j), weighting);
            // A magnitude image of a noisy complex signal: slight grain in
            // the tissue and the faint, never-zero floor of real scans.
            const uint64_t h1 = Mix(seed ^ Mix(static_cast<uint64_t>(j) * 4099 + static_cast<uint64_t>(i)));
            const uint64_t h2 = Mix(h1);
            const uint64_t h3 = Mix(h2);
            const double real = signal * (1 + 0.02 * Gaussian(h1)) + 15 * Gaussian(h2);
            const double imaginary = 15 * Gaussian(h3);
            const double magnitude = std::sqrt(real * real + imaginary * imaginary);
            pixels[static_cast<size_t>(j) * n + i] = static_cast<uint16_t>(std::lround(std::clamp(magnitude, 0.0, 4095.0)));
        }
    }
    return pixels;
}

}  // namespace samples
