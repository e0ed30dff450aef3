// What each image window's picture was drawn from, and what each library
// slot was loaded with, so that the layout switch and the staged redraw
// pass can leave out a load or a draw that would only repeat itself.
//
// A draw is left out only when everything it reads is equal to what the
// window's picture was drawn from, and the window's image is untouched since
// (its pixel key unchanged: any paint on it, a resize or a clear changes
// the key). A load is left out only when the slot was loaded with the same
// file, nothing has been loaded into the slot since, and the file on disc is
// the one that was read (same size, times and identity).
#pragma once

#include "annotate/Shapes.h"
#include "viewer/ImageWindowCount.h"
#include "viewer/ViewerState.h"
#include "viewer/WindowRec.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class PictureBox;

// Everything one draw of an image window reads, taken just before it draws.
struct DrawnInputs {
    int16_t Source = 0;  // the window whose record is drawn
    bool Difference = false;
    int16_t SlotA = 0;  // the slot rendered (or subtracted from) ...
    int16_t SlotB = 0;  // ... and the one subtracted
    uint64_t StampA = 0;
    uint64_t StampB = 0;
    bool BitmapUsable = false;
    bool DifferencePossible = false;
    int16_t MatrixSize = 0;
    int16_t Offset = 0;
    int16_t Divisor = 0;
    int16_t PercentR = 0;
    int16_t PercentG = 0;
    int16_t PercentB = 0;
    bool Soft = false;
    QRect SourceRect;  // of the window drawn into; read only without smoothing
    QSize WindowSize;
    QSize ImageSize;
    double UnitsPerPixel = 1;
    QColor BackColor;
    // The overlays; a difference has none, and these stay empty for it.
    bool TextOnImages = false;
    std::array<QString, WindowRecLimits::kHeaderTexts> HeaderText;
    std::array<int16_t, kHeaderRows> HeaderLine{};
    std::array<int16_t, kHeaderRows> HeaderSide{};
    ShapeList Shapes;
    QFont Font;  // the font texts are measured and printed in
    QColor ForeColor;
    int DrawWidth = 1;
};
bool operator==(const DrawnInputs& a, const DrawnInputs& b);

// The per-window drawn inputs and the per-slot loaded files of one main
// window.
class DrawnPictures {
public:
    static constexpr int kWindows = kImageWindows;

    // While one lives, a draw or load that would repeat itself may be left
    // out; everywhere else every draw and load happens as asked.
    class SkipScope {
    public:
        explicit SkipScope(DrawnPictures& pictures) : pictures_(pictures) { ++pictures_.skipDepth_; }
        ~SkipScope() { --pictures_.skipDepth_; }
        SkipScope(const SkipScope&) = delete;
        SkipScope& operator=(const SkipScope&) = delete;

    private:
        DrawnPictures& pictures_;
    };
    bool MaySkip() const { return skipDepth_ > 0; }

    // True when window still shows what a draw from inputs would draw; the
    // state that draw would leave behind (the window's font, the record's
    // pixel spacing) is then set as it would set it.
    bool StillShows(int window, const DrawnInputs& inputs, PictureBox& box, WindowRec& drawnInto) const;
    // Called after every draw of window, with what it was drawn from.
    void Record(int window, DrawnInputs inputs, const PictureBox& box, const WindowRec& drawnInto);

    // What a load of a file into a slot gave: the matrix size and the
    // header texts read right after it.
    struct LoadedFile {
        int16_t Result = -1;
        std::array<QString, WindowRecLimits::kHeaderTexts> HeaderText;
    };
    // Which file a path names and its state on disc: taken before a load,
    // so a file replaced during the load is read again next time.
    struct FileIdentity {
        uint64_t Device = 0, Inode = 0;
        int64_t Size = -1, ModifiedNs = 0, ChangedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> IdentityOf(const QString& path);
    // The load of path into slot, when the slot still holds that file.
    const LoadedFile* StillLoaded(int slot, const QString& path) const;
    // Called right after a load of path, identified before it, into slot.
    void RememberLoad(int slot, const QString& path, const std::optional<FileIdentity>& identity,
                      const LoadedFile& loaded);

private:
    struct Drawn {
        DrawnInputs Inputs;
        qint64 ImageKey = 0;
        bool HasPicture = false;
        double PixPerMmX = 0;
        double PixPerMmY = 0;
    };
    struct Loaded {
        QString Path;
        FileIdentity Identity;
        uint64_t SlotStamp = 0;
        LoadedFile File;
    };

    std::array<std::optional<Drawn>, kWindows> windows_;
    std::array<std::optional<Loaded>, kWindows> slots_;
    int skipDepth_ = 0;
};
