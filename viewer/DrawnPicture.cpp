/*
 * Decides whether an image window's draw or a library slot's load can be left out, by comparing
 * what was stored after the last one with what would be used now. Record and RememberLoad store,
 * per window and per slot, the inputs drawn from or the file loaded, together with the picture
 * box's image key or the slot's stamp. StillShows and StillLoaded compare those records against
 * the present state and refuse on any difference. On a match StillShows also reapplies the font
 * and pixel spacing that the draw would have set. IdentityOf takes a file's identity from stat,
 * and a load's record is kept only when that identity was available.
 */
#include "viewer/DrawnPicture.h"

#include "platform/PictureBox.h"
#include "viewer/TessalLibrary.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <bit>

namespace {

// Numbers compare by their bits: a NaN is then equal to itself, and -0 is
// not taken for 0; either way no draw is left out that could differ.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Every field a draw reads from a shape is compared; floats go through SameBits, so a NaN
// coordinate still matches itself.
bool SameShape(const clsLine& a, const clsLine& b) {
    return a.objType == b.objType && a.FontColor == b.FontColor && a.FontName == b.FontName &&
           SameBits(a.FontSize, b.FontSize) && a.FontBold == b.FontBold && a.FontItalic == b.FontItalic &&
           a.FontUnderline == b.FontUnderline && a.Transparent == b.Transparent && a.LineWidth == b.LineWidth &&
           SameBits(a.X1, b.X1) && SameBits(a.Y1, b.Y1) && SameBits(a.X2, b.X2) && SameBits(a.Y2, b.Y2) &&
           a.txt == b.txt && SameBits(a.TxtX, b.TxtX) && SameBits(a.TxtY, b.TxtY) && a.OrgScala == b.OrgScala;
}

bool SameShapes(const ShapeList& a, const ShapeList& b) {
    // The four-iterator form makes lists of different lengths unequal; the order of shapes matters
    // too.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameShape);
}

// Windows and slots share this range; an index outside it makes lookups report no match and makes
// stores do nothing.
bool InWindowRange(int window) { return window >= 0 && window < DrawnPictures::kWindows; }

}  // namespace

// Field-by-field equality; the shape lists go through SameShapes so their float fields compare by
// bits.
bool operator==(const DrawnInputs& a, const DrawnInputs& b) {
    return a.Source == b.Source && a.Difference == b.Difference && a.SlotA == b.SlotA && a.SlotB == b.SlotB &&
           a.StampA == b.StampA && a.StampB == b.StampB && a.BitmapUsable == b.BitmapUsable &&
           a.DifferencePossible == b.DifferencePossible && a.MatrixSize == b.MatrixSize && a.Offset == b.Offset &&
           a.Divisor == b.Divisor && a.PercentR == b.PercentR && a.PercentG == b.PercentG &&
           a.PercentB == b.PercentB && a.Soft == b.Soft && a.SourceRect == b.SourceRect &&
           a.WindowSize == b.WindowSize && a.ImageSize == b.ImageSize && a.UnitsPerPixel == b.UnitsPerPixel &&
           a.BackColor == b.BackColor && a.TextOnImages == b.TextOnImages && a.HeaderText == b.HeaderText &&
           a.HeaderLine == b.HeaderLine && a.HeaderSide == b.HeaderSide && SameShapes(a.Shapes, b.Shapes) &&
           a.Font == b.Font && a.ForeColor == b.ForeColor && a.DrawWidth == b.DrawWidth;
}

bool DrawnPictures::StillShows(int window, const DrawnInputs& inputs, PictureBox& box, WindowRec& drawnInto) const {
    if (!InWindowRange(window) || !windows_[window]) return false;
    const Drawn& drawn = *windows_[window];
    // Any paint, resize or clear since the recorded draw changes the image key, and a picture set
    // or removed changes HasPicture; either forces a real draw.
    if (box.Image().cacheKey() != drawn.ImageKey || box.HasPicture() != drawn.HasPicture) return false;
    if (!(drawn.Inputs == inputs)) return false;
    // The draw prints in this font; the pixel spacing is a function of the
    // window's size and the field of view, both among the inputs. (Every
    // print on an image window places itself, so its print position is
    // never read and is left as it is.)
    box.SetFont(inputs.Font);
    // Only a draw that is not a difference gets its recorded pixel spacing copied back into the
    // record; for a difference, drawnInto is left untouched.
    if (!inputs.Difference) {
        drawnInto.PixPerMmX = drawn.PixPerMmX;
        drawnInto.PixPerMmY = drawn.PixPerMmY;
    }
    return true;
}

void DrawnPictures::Record(int window, DrawnInputs inputs, const PictureBox& box, const WindowRec& drawnInto) {
    if (!InWindowRange(window)) return;
    // Takes the image key as it stands after the draw, so the next StillShows catches any change
    // made to the picture later.
    windows_[window] = Drawn{std::move(inputs), box.Image().cacheKey(), box.HasPicture(), drawnInto.PixPerMmX,
                             drawnInto.PixPerMmY};
}

std::optional<DrawnPictures::FileIdentity> DrawnPictures::IdentityOf(const QString& path) {
    struct stat status {};
    // A path that stat cannot read gives nullopt, which makes StillLoaded fail and RememberLoad
    // leave the slot unrecorded.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    FileIdentity identity;
    identity.Device = static_cast<uint64_t>(status.st_dev);
    identity.Inode = static_cast<uint64_t>(status.st_ino);
    identity.Size = static_cast<int64_t>(status.st_size);
    // Seconds and nanoseconds become one count, e.g. 2 s and 5 ns give 2000000005.
    identity.ModifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity.ChangedNs = static_cast<int64_t>(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return identity;
}

const DrawnPictures::LoadedFile* DrawnPictures::StillLoaded(int slot, const QString& path) const {
    if (!InWindowRange(slot) || !slots_[slot]) return nullptr;
    const Loaded& loaded = *slots_[slot];
    // A different path, or a stamp changed by a later load into this slot, means the slot no
    // longer holds this file.
    if (loaded.Path != path || loaded.SlotStamp != TessalLibrary::SlotStamp(static_cast<int16_t>(slot))) {
        return nullptr;
    }
    const std::optional<FileIdentity> now = IdentityOf(path);
    // A file that is gone or whose size, times, device or inode differ is loaded again.
    if (!now || !(*now == loaded.Identity)) return nullptr;
    return &loaded.File;
}

// The slot's stamp names the load just made.
void DrawnPictures::RememberLoad(int slot, const QString& path, const std::optional<FileIdentity>& identity,
                                 const LoadedFile& loaded) {
    if (!InWindowRange(slot)) return;
    // Cleared first, so a load without an identity leaves no record and the next load of this slot
    // always happens.
    slots_[slot].reset();
    if (!identity) return;
    slots_[slot] = Loaded{path, *identity, TessalLibrary::SlotStamp(static_cast<int16_t>(slot)), loaded};
}
