// What the slice-coordinates window shows: the three position values of each
// image window's current slice, one frame per window. Qt Core only; the
// window itself is frmReadout (shell/Readout.h).
#pragma once

#include "viewer/ViewerState.h"

#include <QString>

#include <array>
#include <optional>

// The texts of one frame's three labels, top to bottom.
struct ReadoutFrameText {
    QString X;
    QString Y;
    QString Z;
    bool operator==(const ReadoutFrameText&) const = default;
};

// The labels as the window shows them before any value: "x:", "y:", "z:".
ReadoutFrameText ReadoutCaptions();

// The frame of one window: "x: 12.50" and so on with the given decimal
// separator, or the bare captions when the window has no slice geometry for
// its current image (empty, geometry not read, or an image whose header was
// not read), so that no value of an earlier image stays on show.
ReadoutFrameText ReadoutFrameFor(const WindowRec& rec, const QString& decimalSeparator);

// The frames a refresh writes: windows 0 to windowCount - 1 get their text;
// the frames of windows that are not shown (nullopt) keep what they show.
std::array<std::optional<ReadoutFrameText>, kImageWindows> ReadoutFrames(
    const std::array<WindowRec, kWindowRecCount>& records, int windowCount, const QString& decimalSeparator);

// The user's decimal separator (the default QLocale's).
QString UserDecimalSeparator();
