/*
 * Computes the lines where another image's slice crosses an image window, and whether such lines
 * are shown at all. RuleFor maps the pair of planes to a line direction, signs and the own slice's
 * position. ComputeSliceLines turns the other slice's position and thickness into three window
 * segments. SliceLinesInWindow checks a record's study and image indices before calling it, and
 * CrossReferenceFor decides from both records whether the lines apply.
 */
#include "viewer/SliceLines.h"

#include "platform/Numbers.h"
#include "viewer/ViewerState.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// "Contains" as the orientation tests mean it: an empty text contains
// nothing, and any other text contains the empty text.
bool TextContains(const QString& text, const QString& part) { return !text.isEmpty() && text.contains(part); }

// How the other slice's depth maps onto the window of a slice in plane
// `own`: line direction, sign of the depth, sign of a negative tilt, and the
// own slice's position along (offset) and across (across) the depth axis.
struct PlaneRule {
    bool Vertical = false;
    double DepthSign = 1;
    double TiltSign = 1;
    double Offset = 0;
    double Across = 0;
};

// An own plane other than COR, SAG or TRA gets the default rule: horizontal lines, positive signs,
// no offset.
PlaneRule RuleFor(const QString& ownPlane, const QString& otherPlane, const ImageGeometry& own,
                  const QString& patientPositionText) {
    const bool otherIsSagittal = otherPlane == QLatin1String("SAG");
    if (ownPlane == QLatin1String("COR")) {
        if (otherIsSagittal) return {true, 1, -1, -own.PosX, own.PosZ};
        return {false, 1, -1, -own.PosZ, own.PosX};
    }
    if (ownPlane == QLatin1String("SAG")) {
        if (otherPlane == QLatin1String("COR")) return {true, -1, 1, own.PosY, own.PosZ};
        return {false, 1, 1, -own.PosZ, own.PosY};
    }
    if (ownPlane == QLatin1String("TRA")) {
        // Same "CR" test as the orientation letters, so a mirrored transverse image tilts the
        // other way.
        const double mirror = patientPositionText.contains(QLatin1String("CR")) ? -1 : 1;
        if (otherIsSagittal) return {true, 1, mirror, -own.PosX, own.PosY};
        return {false, -1, mirror, own.PosY, own.PosX};
    }
    // Every case returns before this line when the own plane is one of the three names.
    return {};
}

// Tilt in degrees of the other slice about the own plane's axis; the
// second orientation text wins over the first.
int TiltAbout(const QString& ownPlane, const ImageGeometry& other) {
    int tilt = 0;
    if (TextContains(other.TiltAxis1.toUpper(), ownPlane)) tilt = other.TiltAngle1;
    if (TextContains(other.TiltAxis2.toUpper(), ownPlane)) tilt = other.TiltAngle2;
    return tilt;
}

// nullptr when CurPatient is outside the patient slots, so the caller never indexes out of range.
const QString* CurrentPatientKey(const WindowRec& rec) {
    return InRange(rec.CurPatient, WindowRecLimits::kPatientSlots) ? &rec.PatientKeys[rec.CurPatient] : nullptr;
}

bool IsFinite(const OverlaySegment& s) {
    return std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2);
}

}  // namespace

std::optional<SliceLineSet> ComputeSliceLines(const ImageGeometry& own, const ImageGeometry& other, int centre,
                                              double pixPerMmX, double pixPerMmY,
                                              const QString& patientPositionText) {
    // Slices thicker than kThickestTrackedSlice get no lines at all.
    if (other.SliceThickness > kThickestTrackedSlice) return std::nullopt;
    const QString ownPlane = own.Orientation.toUpper();
    const QString otherPlane = other.Orientation.toUpper();
    // This also rejects an empty other plane whenever the own plane is not empty, since any text
    // contains the empty text.
    if (TextContains(ownPlane, otherPlane)) return std::nullopt;  // parallel slices never cross
    if (!std::isfinite(own.PosX) || !std::isfinite(own.PosY) || !std::isfinite(own.PosZ)) return std::nullopt;

    PlaneRule rule = RuleFor(ownPlane, otherPlane, own, patientPositionText);
    const double c = centre;
    double shift = 0;
    const int tilt = TiltAbout(ownPlane, other);
    // The shift tilts the line about the window's centre. For example, with a 30° tilt and c =
    // 256, shift = 0.5 × 256 = 128, so the ends move 128 pixels in opposite directions.
    if (tilt != 0) {
        const double angle = tilt * kPi / 180;
        shift = std::sin(angle) * c;
        if (tilt < 0) shift *= rule.TiltSign;
        // The offset is rotated only when there is a cross position and the second tilt is 0.
        if (rule.Across != 0 && other.TiltAngle2 == 0) {
            rule.Offset = std::cos(angle) * rule.Offset - std::sin(angle) * rule.Across;
        }
    }

    const double depthScale = rule.Vertical ? pixPerMmX : pixPerMmY;
    auto lineAt = [&](double depth) -> OverlaySegment {
        // Example: SAG in COR with pixPerMm 2, depth 10, PosX 5 and c 256 gives q = 20 + 256 − 10
        // = 266. The offset always uses pixPerMmY, which ComputeScaleBar makes equal to pixPerMmX.
        const double q = rule.DepthSign * depth * depthScale + c + rule.Offset * pixPerMmY;
        // Lines run from 0 to 2c, which spans the window's width taken as both sides.
        if (rule.Vertical) return {q + shift, 0, q - shift, 2 * c};
        return {0, q + shift, 2 * c, q - shift};
    };
    const double position = other.SlicePosition;
    const double thickness = other.SliceThickness;
    // The three lines are the front face, the back face, and the middle at half the thickness.
    SliceLineSet lines{lineAt(position), lineAt(position + thickness), lineAt(position + thickness / 2)};
    // A non-finite coordinate, for example from an infinite slice position, drops all three lines
    // rather than drawing part of the set.
    if (!IsFinite(lines.FrontFace) || !IsFinite(lines.BackFace) || !IsFinite(lines.Middle)) return std::nullopt;
    return lines;
}

int SliceLineCentre(double scaleWidth) { return Numbers::RoundToInt32(scaleWidth / 2); }

SliceLinesForWindow SliceLinesInWindow(const WindowRec& rec, int ownStudy, int ownImage, int otherStudy,
                                       int otherImage, double scaleWidth, const QString& patientPositionText) {
    SliceLinesForWindow out;
    // Without loaded geometry, Update keeps its default rather than Hide.
    if (!rec.GeometryLoaded) return out;
    out.Update = SliceLinesUpdate::Hide;
    using namespace WindowRecLimits;
    if (!InRange(ownStudy, kStudySlots) || !InRange(otherStudy, kStudySlots) || !InRange(ownImage, kImageSlots) ||
        !InRange(otherImage, kImageSlots)) {
        return out;
    }
    const std::optional<SliceLineSet> lines =
        ComputeSliceLines(rec.Geometry[ownStudy][ownImage], rec.Geometry[otherStudy][otherImage],
                          SliceLineCentre(scaleWidth), rec.PixPerMmX, rec.PixPerMmY, patientPositionText);
    if (!lines) return out;
    out.Update = SliceLinesUpdate::Show;
    out.Lines = *lines;
    return out;
}

CrossReference CrossReferenceFor(const WindowRec& active, const WindowRec& other, bool trackSlices) {
    if (!active.GeometryLoaded) return CrossReference::Hide;
    // Lines apply only to another window whose Content is 1, with tracking on and geometry loaded.
    if (other.Content != 1 || !trackSlices || !other.GeometryLoaded) return CrossReference::Hide;
    const QString* activeKey = CurrentPatientKey(active);
    const QString* otherKey = CurrentPatientKey(other);
    if (!activeKey || !otherKey || *activeKey != *otherKey) return CrossReference::Hide;
    constexpr int kDateText = 4;  // the examination date
    // Both windows must show the same patient and the same examination date text.
    if (active.HeaderText[kDateText] != other.HeaderText[kDateText]) return CrossReference::Hide;
    return CrossReference::Show;
}
