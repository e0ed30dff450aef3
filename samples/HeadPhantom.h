// A synthetic head made of overlapping ellipsoids, for sample images that
// look like MR slices of a head without coming from anybody.
//
// World coordinates are millimetres in the scanner's frame:
//   x grows toward the patient's left,
//   y grows toward the patient's front (anterior),
//   z grows toward the feet.
// The head sits around the origin, the top of the skull near z = -100 and
// the neck below z = +60.
#pragma once

#include <vector>

namespace samples {

struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(double factor, const Vec3& v);
double Dot(const Vec3& a, const Vec3& b);

// Which tissue contrast an acquisition shows: T1 has dark fluid and bright
// fat, T2 bright fluid.
enum class Weighting { T1, T2 };

class HeadPhantom {
public:
    // scale enlarges the head about its own origin, which is then placed at
    // offset in the world, so two patients can differ in size and position.
    explicit HeadPhantom(double scale = 1.0, Vec3 offset = {});

    // Noise-free signal (about 0 to 3700) of the tissue at a world point.
    double Signal(const Vec3& world, Weighting weighting) const;

private:
    struct Tissue {
        double t1 = 0;
        double t2 = 0;
    };
    // An ellipsoid of one tissue; later parts are painted over earlier ones.
    struct Part {
        Vec3 centre;
        Vec3 semiAxes;
        Tissue tissue;
        // Relative depth of a wavy surface (folds of the brain), 0 for none.
        double folding = 0;
    };

    // How much of the part covers a point in the head's own frame: 1 inside,
    // 0 outside, a smooth ramp across about a millimetre at the surface.
    static double Coverage(const Part& part, const Vec3& local);

    std::vector<Part> parts_;
    double scale_;
    Vec3 offset_;
};

}  // namespace samples
