#include "samples/HeadPhantom.h"

#include <algorithm>
#include <cmath>

namespace samples {

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(double factor, const Vec3& v) { return {factor * v.x, factor * v.y, factor * v.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

namespace {

// Half the width of the blurred band at every tissue boundary, so edges do
// not alias into stairs at either matrix size.
constexpr double kEdgeMm = 0.8;

}  // namespace

HeadPhantom::HeadPhantom(double scale, Vec3 offset) : scale_(scale > 0 ? scale : 1.0), offset_(offset) {
    // Signal levels {T1, T2} on the scanner's 12-bit scale. The viewer's
    // default contrast shows an image's largest value / 1.57 and above as
    // white, so, as in a real head, the brain lies well below the brightest
    // tissue: on T1 the fat of scalp and orbits, on T2 the fluid.
    const Tissue fat{3600, 1900};
    const Tissue muscle{750, 750};
    const Tissue bone{110, 90};
    const Tissue marrow{2400, 1300};
    const Tissue fluid{250, 3700};
    const Tissue grey{1050, 2150};
    const Tissue white{1450, 1550};
    const Tissue brainstem{1300, 1700};
    const Tissue cerebellum{1150, 2000};
    const Tissue air{25, 25};
    const Tissue vitreous{220, 3500};
    const Tissue lens{950, 500};

    // Painted in this order: outer layers first, each inner one over them.
    const Vec3 cranium{0, 0, -20};
    parts_ = {
        {{0, -12, 110}, {55, 60, 72}, fat, 0},            // neck, fat under the skin
        {{0, -12, 110}, {50, 55, 70}, muscle, 0},         // neck muscles
        {{0, 0, -14}, {77, 97, 94}, fat, 0},              // scalp and face
        {{0, 10, 45}, {60, 80, 45}, muscle, 0},           // face and jaw
        {{0, 95, 40}, {10, 15, 22}, muscle, 0},           // nose
        {{-22, 55, 55}, {11, 14, 13}, air, 0},            // right maxillary sinus
        {{22, 55, 55}, {11, 14, 13}, air, 0},             // left maxillary sinus
        {cranium, {72, 92, 82}, bone, 0},                 // outer table of the skull
        {cranium, {69.5, 89.5, 79.5}, marrow, 0},         // diploe
        {cranium, {67, 87, 77}, bone, 0},                 // inner table
        {cranium, {65, 85, 75}, fluid, 0},                // fluid around the brain
        {cranium, {62.5, 82, 72}, grey, 0.03},            // cortex
        {{0, -2, -26}, {52, 70, 58}, white, 0.07},        // white matter
        {{-9, 2, -28}, {6, 24, 10}, fluid, 0},            // right lateral ventricle
        {{9, 2, -28}, {6, 24, 10}, fluid, 0},             // left lateral ventricle
        {{0, -2, -12}, {1.5, 10, 8}, fluid, 0},           // third ventricle
        {{0, -48, 25}, {42, 22, 16}, cerebellum, 0.04},   // cerebellum
        {{0, -18, 35}, {11, 12, 35}, brainstem, 0},       // brainstem and cord
        {{-32, 58, 22}, {17, 20, 15}, fat, 0},            // right orbit
        {{32, 58, 22}, {17, 20, 15}, fat, 0},             // left orbit
        {{-32, 64, 22}, {12, 12, 12}, vitreous, 0},       // right eye
        {{32, 64, 22}, {12, 12, 12}, vitreous, 0},        // left eye
        {{-32, 75, 22}, {4.5, 2, 4.5}, lens, 0},          // right lens
        {{32, 75, 22}, {4.5, 2, 4.5}, lens, 0},           // left lens
    };
}

double HeadPhantom::Coverage(const Part& part, const Vec3& local) {
    const Vec3 d = local - part.centre;
    const Vec3& a = part.semiAxes;
    const double reach = 1.0 + part.folding;
    if (std::abs(d.x) > a.x * reach + kEdgeMm || std::abs(d.y) > a.y * reach + kEdgeMm ||
        std::abs(d.z) > a.z * reach + kEdgeMm) {
        return 0;
    }
    const Vec3 n{d.x / a.x, d.y / a.y, d.z / a.z};
    const double radius = std::sqrt(Dot(n, n));  // 1 on the surface
    if (radius < 1e-9) return 1;
    // The radius's gradient turns its distance from 1 into millimetres, which
    // keeps the blurred band equally wide on flat and curved sides.
    const Vec3 g{n.x / a.x, n.y / a.y, n.z / a.z};
    const double gradient = std::sqrt(Dot(g, g)) / radius;
    double level = radius;
    if (part.folding > 0) {
        // Two ripples of unrelated wavelengths, so the folds do not repeat.
        const double coarse = std::sin(0.31 * d.x + 0.4) * std::sin(0.27 * d.y + 1.1) * std::sin(0.29 * d.z + 2.3);
        const double fine = std::sin(0.53 * d.y + 0.7) * std::sin(0.47 * d.z + 1.9) * std::sin(0.61 * d.x + 2.9);
        level += part.folding * (0.65 * coarse + 0.35 * fine);
    }
    const double depthMm = (1.0 - level) / gradient;
    const double t = std::clamp((depthMm + kEdgeMm) / (2 * kEdgeMm), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double HeadPhantom::Signal(const Vec3& world, Weighting weighting) const {
    const Vec3 local = (1.0 / scale_) * (world - offset_);
    double value = 0;
    for (const Part& part : parts_) {
        const double cover = Coverage(part, local);
        if (cover <= 0) continue;
        const double tissue = weighting == Weighting::T1 ? part.tissue.t1 : part.tissue.t2;
        value += (tissue - value) * cover;
    }
    // A head coil sees the neck less well than the brain.
    const double fade = std::clamp((local.z - 40) / 120, 0.0, 1.0);
    return value * (1 - 0.35 * fade);
}

}  // namespace samples
